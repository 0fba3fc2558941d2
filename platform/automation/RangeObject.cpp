#include "RangeObject.h"

#include "BstrText.h"

namespace lumeqa::platform {

std::optional<TrackedSpan> RangeObject::Span() const {
    if (span_)
        return *span_;
    return Model().FieldCodeSpan(field_);
}

HRESULT RangeObject::CallOpen(Member member, unsigned, std::span<Variant> args, Variant*,
                              ExceptionInfo* error) {
    if (member != Member::Text)
        return DISP_E_MEMBERNOTFOUND;
    const std::u16string* text = StringArg(args, 0);
    if (!text)
        return DISP_E_TYPEMISMATCH;
    const std::u32string chars = Utf16ToCodePoints(*text);
    WordDocument& model = Model();
    if (!span_) {
        if (!model.FieldCodeSpan(field_))
            return Fail(error, "The field has been deleted.");
        model.SetFieldCode(field_, chars);
        return S_OK;
    }
    const std::size_t start = span_->start;
    const std::size_t end = span_->end;
    const std::size_t after = model.Replace(
        start, end, model.TextElements(chars, model.InsertionFormat(start, end, false)));
    span_->start = start;
    span_->end = after;
    return S_OK;
}

} // namespace lumeqa::platform
