#pragma once

#include <QString>

namespace lumeqa::platform {

// Opens a file or an address with the desktop's handler for it (a saved document in its
// program, a web address in the browser). False when the desktop could not. Tests put a fake
// in its place.
class DesktopService {
  public:
    virtual ~DesktopService() = default;
    virtual bool Open(const QString& fileOrAddress) = 0;
};

} // namespace lumeqa::platform
