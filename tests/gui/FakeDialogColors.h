#pragma once

#include "DialogColorSink.h"

#include <utility>
#include <vector>

namespace lumeqa::test {

// Records the dialog colours it is given.
class FakeDialogColors : public platform::DialogColorSink {
  public:
    void SetDialogColors(platform::ColorRef background, platform::ColorRef text) override {
        calls.emplace_back(background, text);
    }
    std::vector<std::pair<platform::ColorRef, platform::ColorRef>> calls;
};

} // namespace lumeqa::test
