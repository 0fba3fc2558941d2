#pragma once

namespace lumeqa::pinyinlib {

// One key event of the whole desktop as the keyboard hook sees it: the Windows virtual-key code
// of the key (17 for either Control key) and its side-specific code (162 and 163 for the left
// and right Control key; the same as `key` for keys without sides).
struct KeyRecord {
    bool down = false;
    int key = 0;
    int sidedKey = 0;
};

// Virtual-key codes the hook reads.
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_MENU = 18;
inline constexpr int VK_LSHIFT = 160;
inline constexpr int VK_RSHIFT = 161;
inline constexpr int VK_LCONTROL = 162;
inline constexpr int VK_RCONTROL = 163;
inline constexpr int VK_LMENU = 164;
inline constexpr int VK_RMENU = 165;

} // namespace lumeqa::pinyinlib
