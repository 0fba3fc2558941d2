#include "RecordKeySource.h"

#include "X11KeySyms.h"

namespace lumeqa::pinyinlib {

RecordKeySource::RecordKeySource()
    : recorder_([this](const platform::X11KeyRecorder::Key& key) {
          // A copy: the handler may install the source again, which replaces handler_.
          Handler handler = handler_;
          if (handler)
              handler(RecordOf(key));
      }) {}

KeyRecord RecordKeySource::RecordOf(const platform::X11KeyRecorder::Key& key) {
    return {key.press, platform::VirtualKeyOfKeysym(key.keysym),
            platform::SidedVirtualKeyOfKeysym(key.keysym)};
}

bool RecordKeySource::Install(Handler handler) {
    handler_ = std::move(handler);
    return recorder_.Start();
}

void RecordKeySource::Remove() {
    recorder_.Stop();
}

std::vector<KeyRecord> RecordKeySource::KeysDown() const {
    std::vector<KeyRecord> keys;
    for (const platform::X11KeyRecorder::Key& key : recorder_.KeysDown())
        keys.push_back(RecordOf(key));
    return keys;
}

} // namespace lumeqa::pinyinlib
