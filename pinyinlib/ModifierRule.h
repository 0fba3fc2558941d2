#pragma once

#include <cstdint>

namespace lumeqa::pinyinlib {

// The modifier keys down at a key press.
struct ModifierState {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// The modifier codes of the hotkeys, numbered as the shortcut-key dialog's radio buttons.
enum ModifierCode : std::int32_t {
    ModifierCtrl = 0,
    ModifierCtrlShift = 1,
    ModifierCtrlAlt = 2,
    ModifierAltShift = 3,
};

// Whether the modifiers satisfy a modifier code. Other modifiers held as well do not matter
// (Ctrl+Alt+Shift satisfies codes 1, 2 and 3); a code outside 0-3 is never satisfied.
bool ModifierSatisfied(std::int32_t code, const ModifierState& state);

} // namespace lumeqa::pinyinlib
