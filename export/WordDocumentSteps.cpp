#include "WordDocumentSteps.h"

#include "WordDispIds.h"

namespace lumeqa::exports::WordDocumentSteps {

using platform::DispatchDriver;
using platform::Variant;

DispatchDriver AddVisibleDocument(DispatchDriver& application, platform::AutomationRun& run) {
    application.Put(word::Visible, Variant::Bool(true));
    DispatchDriver documents = application.GetObject(word::Documents);
    const Variant added = documents.Call(
        word::Add, {Variant::Missing(), Variant::Missing(), Variant::Missing(), Variant::I4(1)},
        true);
    DispatchDriver document(added.AsDispatch(), run);
    if (!run.Failed())
        document.PutIgnoringErrors(word::Property448, Variant::Bool(true));
    return document;
}

void SetBaseFont(DispatchDriver& selection, const HtmlStyle& style, bool pinyinAbove) {
    DispatchDriver font = selection.GetObject(word::Font);
    font.Put(word::Name, DispatchDriver::Text(pinyinAbove ? style.fontHanzi : style.fontPinyin));
    font.Put(word::Size, Variant::R4(pinyinAbove ? style.sizeHanzi : style.sizePinyin));
    selection.Put(word::Font, Variant::Dispatch(font.Object()));
}

} // namespace lumeqa::exports::WordDocumentSteps
