#pragma once

#include "KeyRecord.h"
#include "ModifierRule.h"

#include <bitset>

namespace lumeqa::pinyinlib {

// Which keys are down, followed from the key events the hook sees (and seeded with the keys
// down when the hook starts). A key without sides is down while it is held; Control, Shift and
// Alt are down while either of their two keys is.
class KeyState {
  public:
    void Apply(const KeyRecord& record);
    void Clear() { down_.reset(); }

    bool IsDown(int key) const;
    ModifierState Modifiers() const;

  private:
    std::bitset<256> down_;
};

} // namespace lumeqa::pinyinlib
