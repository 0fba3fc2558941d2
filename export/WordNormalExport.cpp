#include "WordNormalExport.h"

#include "EqFieldCode.h"
#include "WordDispIds.h"

namespace lumeqa::exports {

using platform::AutomationRun;
using platform::DispatchDriver;
using platform::Variant;

namespace {

// Puts the base font (name GB18030, size in points) on the selection through its font object.
void SetBaseFont(DispatchDriver& selection, const std::string& name, float size) {
    DispatchDriver font = selection.GetObject(word::Font);
    font.Put(word::Name, DispatchDriver::Text(name));
    font.Put(word::Size, Variant::R4(size));
    selection.Put(word::Font, Variant::Dispatch(font.Object()));
}

} // namespace

AutomationRun WordNormalExport::Run(const platform::DispatchPtr& application,
                                    const RubyUnits& units, bool pinyinAbove,
                                    const HtmlStyle& style, bool addSpace) {
    AutomationRun run;
    DispatchDriver app(application, run);
    app.Put(word::Visible, Variant::Bool(true));
    DispatchDriver documents = app.GetObject(word::Documents);
    const Variant added = documents.Call(
        word::Add, {Variant::Missing(), Variant::Missing(), Variant::Missing(), Variant::I4(1)},
        true);
    DispatchDriver document(added.AsDispatch(), run);
    if (!run.Failed())
        document.PutIgnoringErrors(word::Property448, Variant::Bool(true));

    DispatchDriver selection = app.GetObject(word::Selection);
    selection.Put(word::Text, DispatchDriver::Text(" "));
    SetBaseFont(selection, pinyinAbove ? style.fontHanzi : style.fontPinyin,
                pinyinAbove ? style.sizeHanzi : style.sizePinyin);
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
