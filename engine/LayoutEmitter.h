#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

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
