#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {
class Engine;
}

namespace lumeqa::capture {

// Converts the text captured under the mouse for the tip window, with the options word of the
// last conversion: segmented when the word asks for it, through the pass the switches choose,
// without the simulated line wrap and without the front and end marks. The window's own texts
// are not touched, nor are the outputs the last pass left in the engine for the window.
class CaptureConverter {
  public:
    CaptureConverter(Engine& engine, bool kanaMode) : engine_(engine), kanaMode_(kanaMode) {}

    // The tip's text (TipReply): empty when the conversion fails.
    std::string Convert(std::string_view captured, std::uint32_t lastOptions) const;

  private:
    std::string Run(std::string_view captured, std::uint32_t lastOptions) const;

    Engine& engine_;
    bool kanaMode_;
};

} // namespace lumeqa::capture
