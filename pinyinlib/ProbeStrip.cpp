#include "ProbeStrip.h"

namespace lumeqa::pinyinlib {

ProbeStrip ProbeStripFor(bool knownTextClass, int windowLeft, int windowRight, int cursorX) {
    if (!knownTextClass)
        return {cursorX, 1};
    ProbeStrip strip{windowLeft - 4, windowRight - windowLeft - 8};
    if (cursorX - strip.left > 200)
        strip.left = cursorX - 200;
    return strip;
}

} // namespace lumeqa::pinyinlib
