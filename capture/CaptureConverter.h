#pragma once

#include "ConversionRequest.h"

#include <string>
#include <string_view>
#include <utility>

namespace lumeqa {
class Engine;
}

namespace lumeqa::capture {

// Converts the text captured under the mouse for the tip window as the request asks (the
// window's switches with the options word of its last conversion: segmented when the word asks
// for it, through the pass the switches choose), without the simulated line wrap and without
// the front and end marks around the result. The conversion has a result of its own, so the
// window's texts and what its last conversion found are not touched.
class CaptureConverter {
  public:
    CaptureConverter(Engine& engine, ConversionRequest request)
        : engine_(engine), request_(std::move(request)) {}

    // The tip's text (TipReply): empty when the conversion fails.
    std::string Convert(std::string_view captured) const;

  private:
    Engine& engine_;
    const ConversionRequest request_;
};

} // namespace lumeqa::capture
