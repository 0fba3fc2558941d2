#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

class ReverseConversion;

// A part of a line and its readings: element 0 is the text, elements 1 and on its readings.
using KanaSegment = std::vector<std::string>;

// Splits a line of Japanese text into segments: runs of kanji with the kana that follow them
// (the readings cover the kanji only), kana runs, full-width punctuation and runs of single
// bytes. The readings come from the reverse conversion; a conversion that fails counts as one
// without candidates.
class KanaLineSplitter {
  public:
    // `allReadings`: collect every distinct candidate, else only the first.
    KanaLineSplitter(ReverseConversion* service, bool allReadings)
        : service_(service), allReadings_(allReadings) {}

    std::vector<KanaSegment> Split(std::string_view line);

  private:
    // Puts the run without its last `trailingKana` characters into the segment, followed by the
    // readings of those characters. False, segment untouched, when that leaves nothing.
    bool ReverseConvert(std::string_view run, size_t trailingKana, KanaSegment& segment);
    void Close(KanaSegment& segment, std::vector<KanaSegment>& segments);

    ReverseConversion* service_;
    const bool allReadings_;
    std::vector<std::string> candidates_;
};

} // namespace lumeqa
