#pragma once

#include <cstdint>
#include <string>

// The vocabulary of the automation interface between the exports and the office servers: result
// codes, member identifiers, the kinds of call and the description of a failure.
namespace lumeqa::platform {

using HRESULT = std::int32_t;
using DISPID = std::int32_t;

constexpr HRESULT Code(std::uint32_t value) {
    return static_cast<HRESULT>(value);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOTIMPL = Code(0x80004001u);
constexpr HRESULT E_POINTER = Code(0x80004003u);
constexpr HRESULT E_FAIL = Code(0x80004005u);
constexpr HRESULT E_INVALIDARG = Code(0x80070057u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = Code(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = Code(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = Code(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = Code(0x80020006u);
constexpr HRESULT DISP_E_EXCEPTION = Code(0x80020009u);
constexpr HRESULT DISP_E_BADPARAMCOUNT = Code(0x8002000Eu);
constexpr HRESULT REGDB_E_CLASSNOTREG = Code(0x80040154u);
constexpr HRESULT CO_E_CLASSSTRING = Code(0x800401F3u);
constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = Code(0x80080005u);
constexpr HRESULT RPC_E_DISCONNECTED = Code(0x80010108u);

constexpr bool Succeeded(HRESULT hr) {
    return hr >= 0;
}
constexpr bool Failed(HRESULT hr) {
    return hr < 0;
}

// The member a property or method call without a name goes to (a property's value).
constexpr DISPID DISPID_VALUE = 0;

// How a member is called; a caller may combine kinds (a method or a property get), the server
// takes the first one the member has.
enum InvokeKind : unsigned {
    DISPATCH_METHOD = 0x1,
    DISPATCH_PROPERTYGET = 0x2,
    DISPATCH_PROPERTYPUT = 0x4,
    DISPATCH_PROPERTYPUTREF = 0x8,
};

// What a server says about a failed call (UTF-8).
struct ExceptionInfo {
    std::string source;
    std::string description;
};

} // namespace lumeqa::platform
