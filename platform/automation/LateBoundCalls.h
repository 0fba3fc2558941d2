#pragma once

#include "DispatchObject.h"

#include <span>
#include <string_view>

namespace lumeqa::platform {

// Calls by member name: the identifier is looked up, then the member invoked. Each returns the
// server's result code; a null object gives E_POINTER without any call.
class LateBoundCalls {
  public:
    static HRESULT Method(const DispatchPtr& object, std::u16string_view name,
                          std::span<Variant> args = {}, Variant* result = nullptr);
    static HRESULT Get(const DispatchPtr& object, std::u16string_view name, Variant& result);
    // A value that is an object or a reference is put by reference first, then, when that
    // fails, as a plain put.
    static HRESULT Put(const DispatchPtr& object, std::u16string_view name, Variant value);
    // A property whose value is an object; null when the call failed.
    static DispatchPtr GetObject(const DispatchPtr& object, std::u16string_view name);
};

} // namespace lumeqa::platform
