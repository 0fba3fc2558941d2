#pragma once

#include "KanaLineSplitter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class Engine;
class KanaTransliterator;

// The kana pass: Japanese text with the kana readings of its kanji (or their romaji) in one of
// the five layouts, line by line.
class KanaPass {
  public:
    KanaPass(Engine& engine, uint32_t options) : engine_(engine), options_(options) {}

    void Run(const std::string& text, std::string& result);

  private:
    std::string ConvertLine(std::string_view line, KanaTransliterator& romaji);
    // The reading written for a segment: its first reading, all of them joined by "|", or its
    // text when it has none.
    std::string ChosenReading(const KanaSegment& segment) const;

    Engine& engine_;
    const uint32_t options_;
};

} // namespace lumeqa
