#include "DocumentsObject.h"

#include "DocumentObject.h"

namespace lumeqa::platform {

HRESULT DocumentsObject::Call(Member member, unsigned, std::span<Variant> args, Variant* result,
                              ExceptionInfo* error) {
    if (member != Member::Add)
        return DISP_E_MEMBERNOTFOUND;
    // Add(template, new template, document type, visible): a blank document only.
    if (const std::u16string* templateName = StringArg(args, 0);
        templateName && !templateName->empty())
        return Fail(error, "Documents can only be made without a template.");
    std::int32_t type = 0;
    if (!IntArg(args, 2, 0, type))
        return DISP_E_TYPEMISMATCH;
    if (type != 0)
        return Fail(error, "Only blank documents can be made.");
    bool visible = true;
    if (const Variant* v = Arg(args, 3); v && !v->ToBool(visible))
        return DISP_E_TYPEMISMATCH;
    const std::shared_ptr<OfficeDocument> document = App().AddDocument(visible);
    return Return(result, Variant::Dispatch(std::make_shared<DocumentObject>(AppPtr(), document)));
}

} // namespace lumeqa::platform
