#include "OfficeObject.h"

namespace lumeqa::platform {

namespace {

char16_t Fold(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

} // namespace

HRESULT OfficeObject::GetIDsOfNames(std::u16string_view name, DISPID& id) {
    for (const MemberEntry& entry : table_) {
        if (SameName(entry.name, name)) {
            id = entry.id;
            return S_OK;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT OfficeObject::Invoke(DISPID id, unsigned kinds, std::span<Variant> args, Variant* result,
                             ExceptionInfo* error) {
    if (app_->HasQuit())
        return RPC_E_DISCONNECTED;
    for (const MemberEntry& entry : table_) {
        if (entry.id != id)
            continue;
        for (unsigned kind :
             {DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF})
            if ((kinds & kind) && (entry.kinds & kind))
                return Call(entry.member, kind, args, result, error);
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT OfficeObject::Fail(ExceptionInfo* error, const std::string& description) {
    if (error) {
        error->source = "Lumeqa";
        error->description = description;
    }
    return DISP_E_EXCEPTION;
}

HRESULT OfficeObject::Return(Variant* result, Variant value) {
    if (result)
        *result = std::move(value);
    return S_OK;
}

const Variant* OfficeObject::Arg(std::span<Variant> args, std::size_t i) {
    if (i >= args.size() || args[i].IsMissing())
        return nullptr;
    return &args[i].Deref();
}

bool OfficeObject::IntArg(std::span<Variant> args, std::size_t i, std::int32_t fallback,
                          std::int32_t& out) {
    const Variant* v = Arg(args, i);
    if (!v) {
        out = fallback;
        return true;
    }
    return v->ToInt(out);
}

const std::u16string* OfficeObject::StringArg(std::span<Variant> args, std::size_t i) {
    const Variant* v = Arg(args, i);
    return v ? v->AsString() : nullptr;
}

HRESULT DocumentObjectBase::Call(Member member, unsigned kind, std::span<Variant> args,
                                 Variant* result, ExceptionInfo* error) {
    if (!document_->open)
        return Fail(error, "The document has been closed.");
    return CallOpen(member, kind, args, result, error);
}

} // namespace lumeqa::platform
