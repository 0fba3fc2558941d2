#include "NotifyTarget.h"

#include "MessageLayer.h"

#include <QWidget>

namespace lumeqa::controls {

platform::HWND NotifyTarget(platform::HWND owner, const QWidget* control) {
    if (owner)
        return owner;
    for (const QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (platform::HWND h = platform::WindowFromWidget(w))
            return h;
    return 0;
}

} // namespace lumeqa::controls
