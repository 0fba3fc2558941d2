#pragma once

#include "AutomationTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace lumeqa::platform {

class DispatchObject;
using DispatchPtr = std::shared_ptr<DispatchObject>;

enum VARTYPE : std::uint16_t {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_BYREF = 0x4000,
};

// One argument or result of an automation call: empty, a Boolean, a 2- or 4-byte integer, a
// single-precision real, a string (UTF-16, as a BSTR), an object, an error code (a missing
// optional argument is the error DISP_E_PARAMNOTFOUND) or a reference to another variant.
class Variant {
  public:
    Variant() = default;
    static Variant Bool(bool value);
    static Variant I2(std::int16_t value);
    static Variant I4(std::int32_t value);
    static Variant R4(float value);
    static Variant Bstr(std::u16string value);
    static Variant Dispatch(DispatchPtr object);
    static Variant Error(HRESULT code);
    static Variant Missing() { return Error(DISP_E_PARAMNOTFOUND); }
    // A reference to `target`, which must outlive the call.
    static Variant ByRef(Variant& target);

    // The type; a reference gives VT_BYREF with the type of its target.
    VARTYPE Type() const;
    // The variant itself, or the one it refers to.
    const Variant& Deref() const;

    bool IsEmpty() const { return Deref().Type() == VT_EMPTY; }
    bool IsMissing() const;
    // A Boolean, an integer or a real as a whole number; false when it is none of these.
    bool ToInt(std::int32_t& out) const;
    // A Boolean, an integer or a real; false when it is none of these.
    bool ToReal(double& out) const;
    // A Boolean or a number as a Boolean (non-zero is true).
    bool ToBool(bool& out) const;
    const std::u16string* AsString() const;
    DispatchPtr AsDispatch() const;

  private:
    struct ErrorCode {
        HRESULT code;
    };
    struct Reference {
        Variant* target;
    };
    using Value = std::variant<std::monostate, bool, std::int16_t, std::int32_t, float,
                               std::u16string, DispatchPtr, ErrorCode, Reference>;
    explicit Variant(Value value) : value_(std::move(value)) {}
    Value value_;
};

} // namespace lumeqa::platform
