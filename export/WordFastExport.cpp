#include "WordFastExport.h"

#include "BstrText.h"
#include "FastExportChunks.h"
#include "HtmlClipboardWriter.h"
#include "PasteClipboard.h"
#include "WordDispIds.h"
#include "WordDocumentSteps.h"

namespace lumeqa::exports {

using platform::AutomationRun;
using platform::DispatchDriver;
using platform::Variant;

AutomationRun WordFastExport::Run(const platform::DispatchPtr& application,
                                  const HtmlDocument& html, bool pinyinAbove,
                                  const HtmlStyle& style, HtmlClipboardWriter& writer,
                                  platform::PasteClipboard& clipboard, const std::string& path) {
    AutomationRun run;
    DispatchDriver app(application, run);
    DispatchDriver document = WordDocumentSteps::AddVisibleDocument(app, run);
    DispatchDriver selection = app.GetObject(word::Selection);

    for (const std::string& chunk : FastExportChunks::Split(html.body)) {
        if (run.Failed())
            break;
        writer.Write(chunk, html.style);
        selection.Call(word::Paste);
    }

    selection.Call(word::WholeStory);
    WordDocumentSteps::SetBaseFont(selection, style, pinyinAbove);
    selection.Call(word::HomeKey, {Variant::I4(word::Story), Variant::Missing()}, true);
    if (!run.Failed())
        clipboard.Clear();

    const Variant no = Variant::I2(0);
    const Variant yes = Variant::I2(1);
    document.Call(word::SaveAs,
                  {Variant::Bstr(platform::Utf8ToUtf16(path)), Variant::I4(0), no,
                   Variant::Bstr(u""), yes, Variant::Bstr(u""), no, no, no, no, no,
                   Variant::Missing(), Variant::Missing(), Variant::Missing(), Variant::Missing(),
                   Variant::Missing()},
                  true);
    document.Call(word::Close, {Variant::I4(0), Variant::Missing(), Variant::I4(0)}, true);
    app.Call(word::Quit, {Variant::I4(0), Variant::I4(1), Variant::I4(0)}, true);
    return run;
}

} // namespace lumeqa::exports
