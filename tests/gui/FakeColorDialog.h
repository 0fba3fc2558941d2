#pragma once

// A colour dialog that answers with `answer` (nothing: cancelled) and records the colour it
// was started with each time.
#include "ColorDialogService.h"

#include <optional>
#include <vector>

namespace lumeqa::test {

class FakeColorDialog : public platform::ColorDialogService {
  public:
    std::optional<platform::ColorRef> ChooseColor(QWidget*, platform::ColorRef initial) override {
        initials.push_back(initial);
        return answer;
    }
    std::optional<platform::ColorRef> answer;
    std::vector<platform::ColorRef> initials;
};

} // namespace lumeqa::test
