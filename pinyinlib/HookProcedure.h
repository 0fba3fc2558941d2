#pragma once

#include "KeyRecord.h"
#include "ModifierRule.h"

#include <cstdint>

namespace lumeqa::pinyinlib {

// The two hotkeys: virtual-key code and modifier code of each. Until they are set, Ctrl with the
// digit key 0 and Ctrl with the digit key 8.
struct Hotkeys {
    std::int32_t key1 = 48;
    std::int32_t modifier1 = ModifierCtrl;
    std::int32_t key2 = 56;
    std::int32_t modifier2 = ModifierCtrl;
};

enum class HookAction {
    None,
    Hotkey1,      // WM_HOOK_HOTKEY with wParam 0
    Hotkey2,      // WM_HOOK_HOTKEY with wParam 1
    StartCapture, // capture the text at the cursor
};

// What the keyboard hook does with one key event. `before` holds the keys down before this
// event. Only key presses count. With the hotkeys on, key 1 is tried first and, when it is the
// pressed key, key 2 is not considered even if it is the same key; with the hotkeys off, a press
// of Control while Control was not down already starts a capture (a held Control repeats its
// presses, which start nothing).
HookAction HookProcedure(const KeyRecord& record, bool hotkeysOn, const Hotkeys& hotkeys,
                         const ModifierState& before);

} // namespace lumeqa::pinyinlib
