#include "KeyState.h"

namespace lumeqa::pinyinlib {

namespace {

bool InRange(int key) {
    return key > 0 && key < 256;
}

} // namespace

void KeyState::Apply(const KeyRecord& record) {
    // The side-specific code is the one that is tracked; the generic codes of Control, Shift and
    // Alt are answered from both sides.
    const int key = InRange(record.sidedKey) ? record.sidedKey : record.key;
    if (InRange(key))
        down_.set(static_cast<std::size_t>(key), record.down);
}

bool KeyState::IsDown(int key) const {
    switch (key) {
    case VK_CONTROL:
        return IsDown(VK_LCONTROL) || IsDown(VK_RCONTROL);
    case VK_SHIFT:
        return IsDown(VK_LSHIFT) || IsDown(VK_RSHIFT);
    case VK_MENU:
        return IsDown(VK_LMENU) || IsDown(VK_RMENU);
    default:
        return InRange(key) && down_.test(static_cast<std::size_t>(key));
    }
}

ModifierState KeyState::Modifiers() const {
    return {IsDown(VK_CONTROL), IsDown(VK_SHIFT), IsDown(VK_MENU)};
}

} // namespace lumeqa::pinyinlib
