#pragma once

namespace lumeqa::pinyinlib {

// The horizontal strip the probe window covers for a moment while the capture engine is armed:
// it starts at `left` and is `width` pixels wide, on the cursor's row.
struct ProbeStrip {
    int left = 0;
    int width = 1;
};

// Over a known text class whose window spans `windowLeft` to `windowRight`, the strip starts 4
// pixels left of the window and is 8 pixels narrower than it, but starts at most 200 pixels left
// of the cursor (the width stays). Over any other window it is one pixel at the cursor.
ProbeStrip ProbeStripFor(bool knownTextClass, int windowLeft, int windowRight, int cursorX);

} // namespace lumeqa::pinyinlib
