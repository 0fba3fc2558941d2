#include "HotkeyTarget.h"

#include "KeySynthesizer.h"
#include "TextWindowClasses.h"

namespace lumeqa::capture {

HotkeyTarget::Target HotkeyTarget::CopySelection() {
    const std::optional<platform::PointedWindow> under = windows_.WindowUnderPointer();
    if (!under || under->window == 0 || under->ownProgram || !under->classKnown)
        return {};
    const TextWindowClasses::Kind kind =
        TextWindowClasses::KindOf(under->instanceName, under->className);
    if (kind == TextWindowClasses::Kind::None)
        return {};
    const bool terminal = kind == TextWindowClasses::Kind::Terminal;
    windows_.Activate(under->window);
    if (keys_.AltDown())
        keys_.ReleaseAlt();
    keys_.SendCopy(terminal);
    return {under->window, terminal};
}

} // namespace lumeqa::capture
