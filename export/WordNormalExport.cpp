#include "WordNormalExport.h"

#include "EqFieldCode.h"
#include "WordDispIds.h"
#include "WordDocumentSteps.h"

namespace lumeqa::exports {

using platform::AutomationRun;
using platform::DispatchDriver;
using platform::Variant;

AutomationRun WordNormalExport::Run(const platform::DispatchPtr& application,
                                    const RubyUnits& units, bool pinyinAbove,
                                    const HtmlStyle& style, bool addSpace) {
    AutomationRun run;
    DispatchDriver app(application, run);
    DispatchDriver document = WordDocumentSteps::AddVisibleDocument(app, run);

    DispatchDriver selection = app.GetObject(word::Selection);
    selection.Put(word::Text, DispatchDriver::Text(" "));
    WordDocumentSteps::SetBaseFont(selection, style, pinyinAbove);
    selection.Call(word::EndKey, {Variant::I4(word::Line), Variant::Missing()}, true);
    DispatchDriver fields = selection.GetObject(word::Fields);

    for (const RubyUnit& unit : units) {
        if (run.Failed())
            break;
        switch (unit.kind) {
        case RubyUnit::Kind::Ruby: {
            DispatchDriver range = selection.GetObject(word::Range);
            // The range goes by value, type, text and "preserve formatting" by reference.
            Variant type = Variant::Missing();
            Variant text = Variant::Missing();
            Variant preserve = Variant::Bool(false);
            fields.Call(word::FieldsAdd, {Variant::Dispatch(range.Object()), Variant::ByRef(type),
                                          Variant::ByRef(text), Variant::ByRef(preserve)});
            selection.Call(word::Delete, {Variant::I4(word::Character), Variant::I4(1)}, true);
            selection.Call(word::TypeBackspace);
            selection.Call(word::TypeText,
                           {DispatchDriver::Text(EqFieldCode(unit, pinyinAbove, style))});
            selection.Call(word::EndKey, {Variant::I4(word::Line), Variant::Missing()}, true);
            if (addSpace)
                selection.Call(word::TypeText, {DispatchDriver::Text(" ")});
            break;
        }
        case RubyUnit::Kind::Plain:
            selection.Call(word::TypeText, {DispatchDriver::Text(unit.text)});
            break;
        case RubyUnit::Kind::LineEnd:
            selection.Call(word::TypeParagraph);
            break;
        }
    }
    selection.Call(word::WholeStory);
    fields.Call(word::ToggleShowCodes);
    selection.Call(word::HomeKey, {Variant::I4(word::Story), Variant::Missing()}, true);
    return run;
}

} // namespace lumeqa::exports
