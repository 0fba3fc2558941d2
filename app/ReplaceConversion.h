#pragma once

#include <string>

namespace lumeqa {
class Engine;
}

namespace lumeqa::app {

struct AppSettings;
struct ProgramState;

// The conversion of text that arrived on the clipboard: with the options word of the last
// conversion (not the controls'), segmented when the word asks for it (the text before kept
// for the undo), wrapped when line wrap is on (not in kana mode), through the pass the
// switches choose; in the side-by-side layouts, outside kana mode, the result stands between
// the front and end marks. The options word itself does not change.
class ReplaceConversion {
  public:
    ReplaceConversion(Engine& engine, const AppSettings& settings, ProgramState& state)
        : engine_(engine), settings_(settings), state_(state) {}

    // Converts the input text (which segmentation may change) into the result text.
    void Run(std::string& input, std::string& result) const;

  private:
    Engine& engine_;
    const AppSettings& settings_;
    ProgramState& state_;
};

} // namespace lumeqa::app
