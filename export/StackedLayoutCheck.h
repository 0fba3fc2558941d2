#pragma once

#include <cstdint>
#include <string_view>

namespace lumeqa::exports {

// The rich exports read the result as pairs of a reading line and a character line, the
// syllables separated by spaces: they need a stacked layout and the option "加上空格".
class StackedLayoutCheck {
  public:
    // The messages (UTF-8).
    static constexpr std::string_view NeedStackedLayout =
        "请选择\"上拼音下汉字\"或者\"上汉字下拼音\"!\n\tTovrik";
    static constexpr std::string_view NeedAddSpaces = "请选择\"加上空格\"!\n\tTovrik";

    // The message for an options word the exports cannot work with, empty when they can.
    static std::string_view Problem(std::uint32_t options);
};

} // namespace lumeqa::exports
