#pragma once

#include "KeySource.h"
#include "X11KeyRecorder.h"

namespace lumeqa::pinyinlib {

// The key events of the X display, through the X RECORD extension, as virtual-key codes.
class RecordKeySource final : public KeySource {
  public:
    RecordKeySource();

    bool Install(Handler handler) override;
    void Remove() override;
    bool Installed() const override { return recorder_.Running(); }
    std::vector<KeyRecord> KeysDown() const override;
    void Abandon() override { recorder_.Abandon(); }

    static KeyRecord RecordOf(const platform::X11KeyRecorder::Key& key);

  private:
    Handler handler_;
    platform::X11KeyRecorder recorder_;
};

} // namespace lumeqa::pinyinlib
