#pragma once

#include <QString>

namespace lumeqa::app {

// The display text of a Windows virtual-key code ("F5", "数字7", "箭头左", ...); the empty
// text for a code without a name.
QString KeyName(int virtualKey);

} // namespace lumeqa::app
