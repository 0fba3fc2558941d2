#pragma once

#include <cstdint>
#include <string>

namespace lumeqa {
class Engine;
}

namespace lumeqa::app {

// Runs the one conversion pass the switches ask for: the kana pass in kana mode, the Orvena
// pass when Orvena output is on and Wubi output is off, else the standard pass (which gives
// Wubi codes itself when Wubi output is on).
class PassRunner {
  public:
    enum class Pass { Kana, Orvena, Standard };

    PassRunner(Engine& engine, bool kanaMode) : engine_(engine), kanaMode_(kanaMode) {}

    Pass Choice() const;
    // Converts a copy of `text` into `result` (emptied first).
    void Run(const std::string& text, std::uint32_t options, std::string& result) const;

  private:
    Engine& engine_;
    bool kanaMode_;
};

} // namespace lumeqa::app
