#include "CaptureConverter.h"

#include "Engine.h"
#include "TipReply.h"

#include <exception>

namespace lumeqa::capture {

std::string CaptureConverter::Convert(std::string_view captured) const {
    try {
        return TipReply::Make(engine_.Convert(request_, captured).Text);
    } catch (const std::exception&) {
        return std::string();
    }
}

} // namespace lumeqa::capture
