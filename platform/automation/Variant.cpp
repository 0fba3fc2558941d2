#include "Variant.h"

#include <cmath>
#include <limits>

namespace lumeqa::platform {

Variant Variant::Bool(bool value) {
    return Variant(Value(value));
}
Variant Variant::I2(std::int16_t value) {
    return Variant(Value(value));
}
Variant Variant::I4(std::int32_t value) {
    return Variant(Value(value));
}
Variant Variant::R4(float value) {
    return Variant(Value(value));
}
Variant Variant::Bstr(std::u16string value) {
    return Variant(Value(std::move(value)));
}
Variant Variant::Dispatch(DispatchPtr object) {
    return Variant(Value(std::move(object)));
}
Variant Variant::Error(HRESULT code) {
    return Variant(Value(ErrorCode{code}));
}
Variant Variant::ByRef(Variant& target) {
    return Variant(Value(Reference{&target}));
}

VARTYPE Variant::Type() const {
    switch (value_.index()) {
    case 1:
        return VT_BOOL;
    case 2:
        return VT_I2;
    case 3:
        return VT_I4;
    case 4:
        return VT_R4;
    case 5:
        return VT_BSTR;
    case 6:
        return VT_DISPATCH;
    case 7:
        return VT_ERROR;
    case 8:
        return static_cast<VARTYPE>(VT_BYREF | std::get<Reference>(value_).target->Type());
    default:
        return VT_EMPTY;
    }
}

const Variant& Variant::Deref() const {
    const Variant* v = this;
    // A reference to a reference is followed to its end.
    while (const Reference* ref = std::get_if<Reference>(&v->value_))
        v = ref->target;
    return *v;
}

bool Variant::IsMissing() const {
    const auto* error = std::get_if<ErrorCode>(&Deref().value_);
    return error && error->code == DISP_E_PARAMNOTFOUND;
}

bool Variant::ToReal(double& out) const {
    const Value& v = Deref().value_;
    if (const bool* b = std::get_if<bool>(&v))
        out = *b ? -1.0 : 0.0; // VARIANT_TRUE is -1
    else if (const auto* i2 = std::get_if<std::int16_t>(&v))
        out = *i2;
    else if (const auto* i4 = std::get_if<std::int32_t>(&v))
        out = *i4;
    else if (const auto* r4 = std::get_if<float>(&v))
        out = *r4;
    else
        return false;
    return true;
}

bool Variant::ToInt(std::int32_t& out) const {
    double real = 0;
    if (!ToReal(real) || !std::isfinite(real))
        return false;
    const double rounded = std::nearbyint(real);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(rounded);
    return true;
}

bool Variant::ToBool(bool& out) const {
    double real = 0;
    if (!ToReal(real))
        return false;
    out = real != 0;
    return true;
}

const std::u16string* Variant::AsString() const {
    return std::get_if<std::u16string>(&Deref().value_);
}

DispatchPtr Variant::AsDispatch() const {
    const DispatchPtr* p = std::get_if<DispatchPtr>(&Deref().value_);
    return p ? *p : nullptr;
}

} // namespace lumeqa::platform
