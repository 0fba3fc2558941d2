#include "WpsInstance.h"

#include "LateBoundCalls.h"

namespace lumeqa::exports {

void WpsInstance::QuitRunning() {
    if (!application_)
        return;
    platform::Variant no[3] = {platform::Variant::Bool(false), platform::Variant::Bool(false),
                               platform::Variant::Bool(false)};
    platform::LateBoundCalls::Method(application_, u"Quit", no);
    application_.reset();
}

} // namespace lumeqa::exports
