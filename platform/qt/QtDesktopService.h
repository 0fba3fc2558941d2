#pragma once

#include "DesktopService.h"

#include <QUrl>

namespace lumeqa::platform {

// Opens with QDesktopServices. A text with a scheme ("https://...", "mailto:...", "file:...")
// is an address; anything else is a path, relative to the current directory.
class QtDesktopService final : public DesktopService {
  public:
    bool Open(const QString& fileOrAddress) override;
    static QUrl UrlFor(const QString& fileOrAddress);
};

} // namespace lumeqa::platform
