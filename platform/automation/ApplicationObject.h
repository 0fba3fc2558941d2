#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// The application object of an office server: Visible, Documents, Selection and Quit.
class ApplicationObject final : public OfficeObject {
  public:
    explicit ApplicationObject(std::shared_ptr<OfficeApplication> app)
        : OfficeObject(app, app->Members().application) {}

    // The server's state, for those who look at its documents (tests, the converter).
    OfficeApplication& State() const { return App(); }

  private:
    HRESULT Call(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                 ExceptionInfo* error) override;
};

} // namespace lumeqa::platform
