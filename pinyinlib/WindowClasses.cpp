#include "WindowClasses.h"

namespace lumeqa::pinyinlib {

bool WindowClasses::Register(std::string_view name) {
    return names_.emplace(name).second;
}

bool WindowClasses::Unregister(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end())
        return false;
    names_.erase(it);
    return true;
}

bool WindowClasses::Registered(std::string_view name) const {
    return names_.find(name) != names_.end();
}

} // namespace lumeqa::pinyinlib
