#include "KeystrokeEcho.h"

#include <algorithm>

namespace lumeqa::capture {

namespace {

// The modifier codes a Control chord can satisfy: Ctrl, Ctrl+Shift (Shift may still be held),
// Ctrl+Alt (Alt may still be held). Alt+Shift asks for no Control.
bool ControlCanSatisfy(int modifier) {
    return modifier >= 0 && modifier <= 2;
}

} // namespace

void KeystrokeEcho::Sent(int key, Clock::time_point now) {
    pending_.push_back({key, now});
}

bool KeystrokeEcho::Absorb(int key, int modifier, Clock::time_point now) {
    std::erase_if(pending_, [now](const Chord& c) { return now - c.sent > Lifetime; });
    if (!ControlCanSatisfy(modifier))
        return false;
    auto echo = std::find_if(pending_.begin(), pending_.end(),
                             [key](const Chord& c) { return c.key == key; });
    if (echo == pending_.end())
        return false;
    pending_.erase(echo);
    return true;
}

} // namespace lumeqa::capture
