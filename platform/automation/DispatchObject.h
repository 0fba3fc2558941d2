#pragma once

#include "AutomationTypes.h"
#include "Variant.h"

#include <span>
#include <string_view>

namespace lumeqa::platform {

// An automation object: its members are found by name (case-insensitively) and called by their
// identifier. Arguments are positional, in the order of the member's parameters; a property put
// takes the new value as its one argument. An object is released when the last pointer to it
// goes.
class DispatchObject {
  public:
    virtual ~DispatchObject() = default;
    virtual HRESULT GetIDsOfNames(std::u16string_view name, DISPID& id) = 0;
    // `result` and `error` may be null. `error` is filled when the call fails with
    // DISP_E_EXCEPTION.
    virtual HRESULT Invoke(DISPID id, unsigned kinds, std::span<Variant> args, Variant* result,
                           ExceptionInfo* error) = 0;
};

} // namespace lumeqa::platform
