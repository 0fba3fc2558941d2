#pragma once

#include "Services.h"

class QProgressBar;

namespace lumeqa::app {

// The conversion pass's progress, shown on the main window's progress bar (range 0 to 10). The
// bar is drawn at once at every step, as the pass runs on the user-interface thread.
class ProgressBarLink final : public lumeqa::ProgressService {
  public:
    explicit ProgressBarLink(QProgressBar* bar) : bar_(bar) {}

    void Show() override;
    void SetPosition(int position) override;
    void Hide() override;

  private:
    QProgressBar* bar_;
};

} // namespace lumeqa::app
