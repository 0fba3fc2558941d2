#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

class WordLists;

// Dictionary-based word segmentation: separates the words of every run of Chinese characters
// by single ASCII spaces (backward maximum matching over the word lists), spaces Chinese
// punctuation from the word before it and copies ASCII text unchanged.
class Segmenter {
  public:
    // `literal`: look words up by binary search instead of the index.
    Segmenter(const WordLists& lists, bool literal) : lists_(lists), literal_(literal) {}

    // Writes the segmented form of text to out.
    void SegmentText(std::string_view text, std::string& out);
    // Appends a run to out: unchanged when it is not Chinese, else its words joined by spaces.
    void SegmentRun(std::string_view run, bool chinese, std::string& out);

    // The ASCII bytes that end a run: white space and 30 punctuation characters.
    static bool IsAsciiSeparator(unsigned char c);

  private:
    void AsciiByte(unsigned char c, std::string& out);
    void DoubleByte(std::string_view character, std::string& out);
    bool Listed(int n, const char* word) const;

    const WordLists& lists_;
    const bool literal_;
    // Scanner state.
    std::string run_;
    bool lastChinese_ = false;
    bool separator_ = false;
    // Word starts of the run being segmented, found from its end.
    std::vector<size_t> starts_;
};

} // namespace lumeqa
