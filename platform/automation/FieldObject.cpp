#include "FieldObject.h"

#include "RangeObject.h"

namespace lumeqa::platform {

HRESULT FieldObject::CallOpen(Member member, unsigned, std::span<Variant>, Variant* result,
                              ExceptionInfo* error) {
    if (member != Member::Code)
        return DISP_E_MEMBERNOTFOUND;
    if (!Model().FieldCodeSpan(field_))
        return Fail(error, "The field has been deleted.");
    return Return(
        result, Variant::Dispatch(std::make_shared<RangeObject>(AppPtr(), DocumentPtr(), field_)));
}

} // namespace lumeqa::platform
