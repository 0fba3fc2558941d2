#include "MessageNameRegistry.h"

namespace lumeqa::platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

UINT MessageNameRegistry::Register(std::string_view name) {
    if (name.empty())
        return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < names_.size(); ++i)
        if (SameName(names_[i], name))
            return FirstRegisteredMessage + static_cast<UINT>(i);
    if (names_.size() > LastRegisteredMessage - FirstRegisteredMessage)
        return 0;
    names_.emplace_back(name);
    return FirstRegisteredMessage + static_cast<UINT>(names_.size() - 1);
}

} // namespace lumeqa::platform
