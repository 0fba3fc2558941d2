#pragma once

#include <set>
#include <string>
#include <string_view>

namespace lumeqa::pinyinlib {

// The window classes the library has registered: a class can be registered once, until it is
// unregistered again.
class WindowClasses {
  public:
    // False when the class is registered already.
    bool Register(std::string_view name);
    // False when the class was not registered.
    bool Unregister(std::string_view name);
    bool Registered(std::string_view name) const;

  private:
    std::set<std::string, std::less<>> names_;
};

// The library's two window classes: the probe window and the tip window.
inline constexpr std::string_view ProbeClassName = "VantaleoSmall";
inline constexpr std::string_view TipClassName = "OrlinWndClass";

} // namespace lumeqa::pinyinlib
