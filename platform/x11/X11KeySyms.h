#pragma once

namespace lumeqa::platform {

// The Windows virtual-key code of an X keysym, as the settings and the hotkeys use them: the
// digit and letter keys 48-57 and 65-90 (whatever the case of the letter), the keypad 96-111
// (with Num Lock off its keys are the navigation keys), F1-F24 112-135, the navigation keys
// 33-40, 45, 46, the punctuation keys 186-192 and 219-222, Shift 16, Control 17 and Alt 18
// (either side), and the other keys of a standard keyboard. 0 for a keysym without a code.
int VirtualKeyOfKeysym(unsigned long keysym);

// The side-specific code of a modifier keysym: left and right Shift 160 and 161, Control 162 and
// 163, Alt 164 and 165 (AltGr counts as right Alt). For any other keysym its VirtualKeyOfKeysym.
int SidedVirtualKeyOfKeysym(unsigned long keysym);

} // namespace lumeqa::platform
