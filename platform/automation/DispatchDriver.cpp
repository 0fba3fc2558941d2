#include "DispatchDriver.h"

#include "BstrText.h"

#include <cstdio>

namespace lumeqa::platform {

void AutomationRun::Fail(HRESULT result, const ExceptionInfo& info) {
    if (Failed())
        return;
    result_ = result;
    description_ = info.description.empty() ? Describe(result) : info.description;
}

std::string AutomationRun::Describe(HRESULT result) {
    const char* text = "Unspecified error";
    switch (result) {
    case DISP_E_MEMBERNOTFOUND:
        text = "Member not found.";
        break;
    case DISP_E_UNKNOWNNAME:
        text = "Unknown name.";
        break;
    case DISP_E_TYPEMISMATCH:
        text = "Type mismatch.";
        break;
    case DISP_E_PARAMNOTFOUND:
        text = "Parameter not found.";
        break;
    case DISP_E_BADPARAMCOUNT:
        text = "Invalid number of parameters.";
        break;
    case DISP_E_EXCEPTION:
        text = "Exception occurred.";
        break;
    case RPC_E_DISCONNECTED:
        text = "The object invoked has disconnected from its clients.";
        break;
    case E_POINTER:
        text = "Invalid pointer.";
        break;
    case E_INVALIDARG:
        text = "The parameter is incorrect.";
        break;
    default:
        break;
    }
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    return std::string(text) + " (" + code + ")";
}

Variant DispatchDriver::Text(std::string_view gb18030) {
    return Variant::Bstr(Gb18030ToUtf16(gb18030));
}

HRESULT DispatchDriver::Invoke(DISPID id, unsigned kinds, std::vector<Variant>& args,
                               Variant* result, bool record) {
    if (run_.Failed())
        return E_FAIL;
    ExceptionInfo info;
    const HRESULT hr = object_ ? object_->Invoke(id, kinds, args, result, &info) : E_POINTER;
    if (Failed(hr) && record)
        run_.Fail(hr, info);
    return hr;
}

DispatchDriver DispatchDriver::GetObject(DISPID id) {
    std::vector<Variant> none;
    Variant value;
    if (Failed(Invoke(id, DISPATCH_PROPERTYGET, none, &value, true)))
        return DispatchDriver(nullptr, run_);
    DispatchPtr object = value.AsDispatch();
    if (!object)
        run_.Fail(DISP_E_TYPEMISMATCH, {});
    return DispatchDriver(std::move(object), run_);
}

void DispatchDriver::Put(DISPID id, Variant value) {
    const unsigned kind =
        value.Type() == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    std::vector<Variant> args{std::move(value)};
    Invoke(id, kind, args, nullptr, true);
}

void DispatchDriver::PutIgnoringErrors(DISPID id, Variant value) {
    std::vector<Variant> args{std::move(value)};
    Invoke(id, DISPATCH_PROPERTYPUT, args, nullptr, false);
}

Variant DispatchDriver::Call(DISPID id, std::vector<Variant> args, bool byRef) {
    std::vector<Variant> passed;
    if (byRef) {
        passed.reserve(args.size());
        for (Variant& value : args)
            passed.push_back(Variant::ByRef(value));
    } else {
        passed = std::move(args);
    }
    Variant result;
    Invoke(id, DISPATCH_METHOD, passed, &result, true);
    return result;
}

} // namespace lumeqa::platform
