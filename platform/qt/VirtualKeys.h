#pragma once

class QKeyEvent;

namespace lumeqa::platform {

// The Windows virtual-key code of a key event, as the settings and the hotkeys use them: the
// digit and letter keys 48-57 and 65-90 (whatever Shift makes of them), the keypad 96-111,
// F1-F24 112-135, the navigation keys 33-40, 45, 46, the punctuation keys 186-192 and
// 219-222, Shift 16, Control 17, Alt 18. 0 for a key without a code.
int VirtualKeyOf(const QKeyEvent& event);

} // namespace lumeqa::platform
