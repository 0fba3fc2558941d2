#pragma once

#include "Options.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

// Removes the last character of a text (one, two or four bytes).
void RemoveLastCharacter(std::string& s);

// Places readings and characters in the chosen layout, character by character or, in
// segmentation mode, word by word.
class LayoutEmitter {
  public:
    LayoutEmitter(std::string& wordPinyin, std::string& wordHanzi, bool& wordPending,
                  const std::string& markLeft, const std::string& markRight)
        : wordPinyin_(wordPinyin), wordHanzi_(wordHanzi), wordPending_(wordPending),
          markLeft_(markLeft), markRight_(markRight) {}

    void EmitCharacter(uint32_t options, std::string_view character, std::string_view reading,
                       std::string& result, std::string& secondLine);
    void FlushWord(uint32_t options, std::string& result, std::string& secondLine);
    // A character that continues the grapheme cluster of the character placed last, which was
    // placed as it stands: it goes right after that character, in the same places (`afterAscii`:
    // the character was ASCII text), and the space the pass put after a syllable moves behind
    // it.
    void GlueCharacter(uint32_t options, bool afterAscii, std::string_view character,
                       std::string& result, std::string& secondLine);

    // True for the full-width punctuation that starts a new word.
    static bool IsWordBreakPunctuation(std::string_view character);

    // The two-line layouts. At a line feed of the input (just appended to the result): the
    // collected character line goes below (readings above) or above (characters above) the
    // reading line.
    static void EndTwoLineRow(uint32_t options, std::string& result, std::string& secondLine);
    // At the end of a pass: the last row, which has no line feed of its own.
    static void EndTwoLineText(uint32_t options, std::string& result, std::string& secondLine);
    // Before ASCII punctuation right after a syllable: the space after the syllable goes, in
    // both lines.
    static void DropSpaceBeforePunctuation(uint32_t options, std::string& result,
                                           std::string& secondLine);
    // An ASCII byte of the input: the space rule before punctuation (when the byte follows a
    // syllable), then the byte in both lines (only line feeds with OptHanziOnly), ending the
    // row of the two-line layouts at a line feed.
    static void BeforeAsciiByte(uint32_t options, unsigned char c, bool afterSyllable,
                                std::string& result, std::string& secondLine);
    static void PlaceAsciiByte(uint32_t options, unsigned char c, std::string& result,
                               std::string& secondLine);
    // The spaces of OptAddSpaces around a syllable: one before it when it follows ASCII text
    // that does not end a line or with a space, one after it unless words are being collected.
    static void SpaceBeforeSyllable(uint32_t options, bool afterAscii, std::string& result,
                                    std::string& secondLine) {
        if ((options & OptAddSpaces) && afterAscii && !result.empty() && result.back() != '\n' &&
            result.back() != ' ')
            AppendSpace(options, result, secondLine);
    }
    static void SpaceAfterSyllable(uint32_t options, std::string& result, std::string& secondLine) {
        if ((options & OptAddSpaces) && !(options & OptSegment))
            AppendSpace(options, result, secondLine);
    }

  private:
    static void AppendSpace(uint32_t options, std::string& result, std::string& secondLine) {
        result.push_back(' ');
        if (IsTwoLineLayout(options))
            secondLine.push_back(' ');
    }
    void EmitPair(uint32_t options, std::string_view hanzi, std::string_view reading,
                  std::string& result, std::string& secondLine);

    std::string& wordPinyin_;
    std::string& wordHanzi_;
    bool& wordPending_;
    const std::string& markLeft_;
    const std::string& markRight_;
};

} // namespace lumeqa
