#pragma once

#include "KeyRecord.h"

#include <functional>
#include <vector>

namespace lumeqa::pinyinlib {

// The global key events the keyboard hook reads: every key press and release of the desktop,
// delivered on the user-interface thread. Installing may fail (no X server, no RECORD
// extension); the hook is then silent.
class KeySource {
  public:
    using Handler = std::function<void(const KeyRecord&)>;

    virtual ~KeySource() = default;
    virtual bool Install(Handler handler) = 0;
    // May be called from the handler.
    virtual void Remove() = 0;
    virtual bool Installed() const = 0;
    // The keys down right now (after a successful Install).
    virtual std::vector<KeyRecord> KeysDown() const = 0;
    // Ends the source at the end of the process, without calls into Qt.
    virtual void Abandon() { Remove(); }
};

} // namespace lumeqa::pinyinlib
