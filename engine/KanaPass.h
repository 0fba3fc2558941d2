#pragma once

#include "ConversionRequest.h"
#include "ConversionResult.h"
#include "KanaLineSplitter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class Engine;
class KanaTransliterator;

// The kana pass: Japanese text with the kana readings of its kanji (or their romaji) in one of
// the five layouts, line by line. It writes the text of its conversion's result.
class KanaPass {
  public:
    KanaPass(Engine& engine, const ConversionRequest& request, ConversionResult& out)
        : engine_(engine), request_(request), conversion_(out), options_(request.Options) {}

    void Run(std::string_view text);

  private:
    std::string ConvertLine(std::string_view line, KanaTransliterator& romaji);
    // The reading written for a segment: its first reading, all of them joined by "|", or its
    // text when it has none.
    std::string ChosenReading(const KanaSegment& segment) const;

    Engine& engine_;
    const ConversionRequest& request_;
    ConversionResult& conversion_;
    const uint32_t options_;
};

} // namespace lumeqa
