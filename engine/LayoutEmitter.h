#pragma once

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

  private:
    void EmitPair(uint32_t options, std::string_view hanzi, std::string_view reading,
                  std::string& result, std::string& secondLine);

    std::string& wordPinyin_;
    std::string& wordHanzi_;
    bool& wordPending_;
    const std::string& markLeft_;
    const std::string& markRight_;
};

} // namespace lumeqa
