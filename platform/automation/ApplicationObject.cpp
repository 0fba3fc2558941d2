#include "ApplicationObject.h"

#include "DocumentsObject.h"
#include "SelectionObject.h"

namespace lumeqa::platform {

HRESULT ApplicationObject::Call(Member member, unsigned, std::span<Variant> args, Variant* result,
                                ExceptionInfo* error) {
    switch (member) {
    case Member::Visible: {
        bool visible = false;
        if (args.empty() || !args[0].ToBool(visible))
            return DISP_E_TYPEMISMATCH;
        App().SetVisible(visible);
        return S_OK;
    }
    case Member::Documents:
        return Return(result, Variant::Dispatch(std::make_shared<DocumentsObject>(AppPtr())));
    case Member::Selection: {
        const std::shared_ptr<OfficeDocument> active = App().ActiveDocument();
        if (!active)
            return Fail(error, "This command is not available because no document is open.");
        return Return(result,
                      Variant::Dispatch(std::make_shared<SelectionObject>(AppPtr(), active)));
    }
    case Member::Quit: {
        std::int32_t save = 0;
        if (!IntArg(args, 0, 0, save))
            return DISP_E_TYPEMISMATCH;
        if (save != 0)
            return Fail(error, "Documents can only be closed without saving when quitting.");
        App().Quit();
        return S_OK;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace lumeqa::platform
