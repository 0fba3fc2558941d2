#pragma once

#include "DispatchObject.h"

namespace lumeqa::exports {

// The WPS application object the main window keeps between WPS exports (at most one).
class WpsInstance {
  public:
    WpsInstance() = default;
    WpsInstance(const WpsInstance&) = delete;
    WpsInstance& operator=(const WpsInstance&) = delete;
    ~WpsInstance() { QuitRunning(); }

    const platform::DispatchPtr& Application() const { return application_; }
    void Keep(platform::DispatchPtr application) { application_ = std::move(application); }
    // Quits the kept instance without saving (Quit(false, false, false)) and lets it go;
    // nothing when none is kept.
    void QuitRunning();

  private:
    platform::DispatchPtr application_;
};

} // namespace lumeqa::exports
