#include "SelectionObject.h"

#include "BstrText.h"
#include "FieldsObject.h"
#include "FontObject.h"
#include "HtmlPaste.h"
#include "PasteClipboard.h"
#include "RangeObject.h"

namespace lumeqa::platform {

namespace {

// Word's units of the cursor keys.
constexpr std::int32_t UnitCharacter = 1;
constexpr std::int32_t UnitLine = 5;
constexpr std::int32_t UnitStory = 6;

} // namespace

HRESULT SelectionObject::CallOpen(Member member, unsigned kind, std::span<Variant> args,
                                  Variant* result, ExceptionInfo* error) {
    WordDocument& model = Model();
    switch (member) {
    case Member::Text: {
        const std::u16string* text = StringArg(args, 0);
        if (!text)
            return DISP_E_TYPEMISMATCH;
        model.SetSelectionText(Utf16ToCodePoints(*text));
        return S_OK;
    }
    case Member::Font:
        if (kind == DISPATCH_PROPERTYGET)
            return Return(result,
                          Variant::Dispatch(std::make_shared<FontObject>(AppPtr(), DocumentPtr())));
        return PutFont(args);
    case Member::Fields:
        return Return(result, Variant::Dispatch(std::make_shared<FieldsObject>(
                                  AppPtr(), DocumentPtr(), FieldsObject::Scope::Selection)));
    case Member::Range:
        return Return(result, Variant::Dispatch(std::make_shared<RangeObject>(
                                  AppPtr(), DocumentPtr(),
                                  model.Track(model.SelectionStart(), model.SelectionEnd()))));
    case Member::Delete: {
        std::int32_t unit = 0;
        std::int32_t count = 0;
        if (!IntArg(args, 0, UnitCharacter, unit) || !IntArg(args, 1, 1, count))
            return DISP_E_TYPEMISMATCH;
        if (unit != UnitCharacter)
            return Fail(error, "Only characters can be deleted.");
        model.Delete(count);
        return S_OK;
    }
    case Member::TypeBackspace:
        model.TypeBackspace();
        return S_OK;
    case Member::TypeText: {
        const std::u16string* text = StringArg(args, 0);
        if (!text)
            return DISP_E_TYPEMISMATCH;
        model.TypeText(Utf16ToCodePoints(*text));
        return S_OK;
    }
    case Member::TypeParagraph:
        model.TypeParagraph();
        return S_OK;
    case Member::HomeKey:
    case Member::EndKey:
        return Move(member, args, error);
    case Member::WholeStory:
        model.WholeStory();
        return S_OK;
    case Member::Paste:
        Paste();
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT SelectionObject::Move(Member member, std::span<Variant> args, ExceptionInfo* error) {
    std::int32_t unit = 0;
    std::int32_t extend = 0;
    if (!IntArg(args, 0, UnitLine, unit) || !IntArg(args, 1, 0, extend))
        return DISP_E_TYPEMISMATCH;
    if (unit != UnitLine && unit != UnitStory)
        return Fail(error, "The cursor moves only by lines and to the ends of the document.");
    if (extend != 0 && extend != 1)
        return Fail(error, "The cursor either moves or extends the selection.");
    const WordDocument::Unit u =
        unit == UnitLine ? WordDocument::Unit::Line : WordDocument::Unit::Story;
    if (member == Member::HomeKey)
        Model().HomeKey(u, extend == 1);
    else
        Model().EndKey(u, extend == 1);
    return S_OK;
}

HRESULT SelectionObject::PutFont(std::span<Variant> args) {
    const DispatchPtr object = args.empty() ? nullptr : args[0].AsDispatch();
    const auto font = std::dynamic_pointer_cast<FontObject>(object);
    if (!font)
        return DISP_E_TYPEMISMATCH;
    Model().ApplyFont(font->Name(), font->Size());
    return S_OK;
}

void SelectionObject::Paste() {
    PasteClipboard* clipboard = App().Clipboard();
    if (!clipboard)
        return;
    const PasteClipboard::Content content = clipboard->Read();
    WordDocument& model = Model();
    const CharFormat format =
        model.InsertionFormat(model.SelectionStart(), model.SelectionEnd(), true);
    if (content.html)
        model.InsertAtSelection(HtmlPaste::Parse(*content.html, format));
    else if (content.text)
        model.InsertAtSelection(model.TextElements(Utf8ToCodePoints(*content.text), format));
}

} // namespace lumeqa::platform
