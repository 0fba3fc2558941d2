#include "LateBoundCalls.h"

namespace lumeqa::platform {

namespace {

HRESULT Call(const DispatchPtr& object, std::u16string_view name, unsigned kind,
             std::span<Variant> args, Variant* result) {
    if (!object)
        return E_POINTER;
    DISPID id = 0;
    if (const HRESULT hr = object->GetIDsOfNames(name, id); Failed(hr))
        return hr;
    return object->Invoke(id, kind, args, result, nullptr);
}

} // namespace

HRESULT LateBoundCalls::Method(const DispatchPtr& object, std::u16string_view name,
                               std::span<Variant> args, Variant* result) {
    return Call(object, name, DISPATCH_METHOD, args, result);
}

HRESULT LateBoundCalls::Get(const DispatchPtr& object, std::u16string_view name, Variant& result) {
    return Call(object, name, DISPATCH_PROPERTYGET, {}, &result);
}

HRESULT LateBoundCalls::Put(const DispatchPtr& object, std::u16string_view name, Variant value) {
    Variant args[1] = {std::move(value)};
    const VARTYPE type = args[0].Type();
    if (type == VT_DISPATCH || (type & VT_BYREF)) {
        const HRESULT hr = Call(object, name, DISPATCH_PROPERTYPUTREF, args, nullptr);
        if (Succeeded(hr) || !object)
            return hr;
    }
    return Call(object, name, DISPATCH_PROPERTYPUT, args, nullptr);
}

DispatchPtr LateBoundCalls::GetObject(const DispatchPtr& object, std::u16string_view name) {
    Variant value;
    if (Failed(Get(object, name, value)))
        return nullptr;
    return value.AsDispatch();
}

} // namespace lumeqa::platform
