#pragma once

#include <QString>

namespace lumeqa::app::texts {

// Why a feature that needs the whole display stays off on a Wayland session.
QString CaptureNeedsX11();
QString ReplaceNeedsX11();

} // namespace lumeqa::app::texts
