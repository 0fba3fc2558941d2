#pragma once

#include <chrono>
#include <vector>

namespace lumeqa::capture {

// The keyboard hook sees the keystrokes the program synthesizes like any the user types. When
// the replacement hotkey is itself Control with C (or V), the copy (or paste) keystroke that
// the hotkey's own work sends would report the hotkey again and start the copy over, without
// end. Each synthesized Control chord is remembered for a second; a hotkey report that it
// explains in that time is its echo, and is absorbed (once per chord).
class KeystrokeEcho {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Lifetime{1000};

    // The program sent Control with the key (a virtual-key code) at `now`.
    void Sent(int key, Clock::time_point now);
    // Whether a report of the hotkey (virtual-key code and modifier code) at `now` is the echo
    // of a chord sent; the echo is used up.
    bool Absorb(int key, int modifier, Clock::time_point now);

  private:
    struct Chord {
        int key;
        Clock::time_point sent;
    };
    std::vector<Chord> pending_;
};

} // namespace lumeqa::capture
