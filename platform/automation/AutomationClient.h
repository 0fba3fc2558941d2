#pragma once

#include "DispatchObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumeqa::platform {

// An automation object just created, or the code of the failure.
struct CreatedObject {
    HRESULT result = E_FAIL;
    DispatchPtr object;
};

// Finds automation servers by program identifier and starts them. The program uses its own
// office servers (LocalAutomationClient); tests put a fake in its place.
class AutomationClient {
  public:
    virtual ~AutomationClient() = default;
    // The class registered under a program identifier ("Word.Application"), compared
    // case-insensitively; nothing when no class is registered.
    virtual std::optional<std::string> ClassFromProgId(std::string_view progId) = 0;
    // A new instance of a class returned by ClassFromProgId.
    virtual CreatedObject CreateInstance(const std::string& classId) = 0;

    // Both steps: the object of a program identifier.
    CreatedObject CreateObject(std::string_view progId) {
        const std::optional<std::string> classId = ClassFromProgId(progId);
        if (!classId)
            return {CO_E_CLASSSTRING, nullptr};
        return CreateInstance(*classId);
    }
};

} // namespace lumeqa::platform
