#include "FieldsObject.h"

#include "BstrText.h"
#include "FieldObject.h"
#include "RangeObject.h"

namespace lumeqa::platform {

namespace {

constexpr std::int32_t EmptyField = -1; // Word's wdFieldEmpty

} // namespace

HRESULT FieldsObject::CallOpen(Member member, unsigned, std::span<Variant> args, Variant* result,
                               ExceptionInfo* error) {
    switch (member) {
    case Member::Add:
        return Add(args, result, error);
    case Member::ToggleShowCodes: {
        WordDocument& model = Model();
        model.ToggleShowCodes(scope_ == Scope::Document
                                  ? model.AllFields()
                                  : model.FieldsIn(model.SelectionStart(), model.SelectionEnd()));
        return S_OK;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT FieldsObject::Add(std::span<Variant> args, Variant* result, ExceptionInfo* error) {
    // Add(range, type, text, preserve formatting)
    const auto range =
        std::dynamic_pointer_cast<RangeObject>(args.empty() ? nullptr : args[0].AsDispatch());
    if (!range)
        return DISP_E_TYPEMISMATCH;
    if (range->DocumentPtr() != DocumentPtr())
        return Fail(error, "The range belongs to another document.");
    std::int32_t type = EmptyField;
    if (!IntArg(args, 1, EmptyField, type))
        return DISP_E_TYPEMISMATCH;
    if (type != EmptyField)
        return Fail(error, "Only empty fields can be added; their code says what they are.");
    std::optional<std::u32string> code;
    if (const Variant* text = Arg(args, 2)) {
        if (!text->AsString())
            return DISP_E_TYPEMISMATCH;
        if (!text->AsString()->empty())
            code = Utf16ToCodePoints(*text->AsString());
    }
    const std::optional<TrackedSpan> span = range->Span();
    if (!span)
        return Fail(error, "The range is gone.");
    const std::uint32_t field = Model().AddField(span->start, span->end, code);
    return Return(result,
                  Variant::Dispatch(std::make_shared<FieldObject>(AppPtr(), DocumentPtr(), field)));
}

} // namespace lumeqa::platform
