#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa {

// The list of two-character words whose first character turns from the third to the second
// tone, indexed: a four-byte window counts as listed when it occurs anywhere in the text at a
// character boundary.
class SandhiWordIndex {
  public:
    void Build(std::string_view words);
    bool Contains(std::string_view window) const;

  private:
    std::vector<uint32_t> keys_;
};

// Whether a four-byte window occurs in the word list (the search the index answers).
bool SandhiWordListedLiteral(std::string_view words, std::string_view window);

// Replaces every "3" of the reading by "2".
void ApplyThirdToneChange(std::string& reading);

// The reading the "一七八不" rule gives: `index` is the character's place in "一七八不",
// `tone` the last byte of the next character's default reading ("0" to "5"), `repeated` the
// pattern A一A / A不A.
std::string YiQiBaBuRule(int index, bool switchOn, char tone, bool repeated);

// Place of a two-byte character in "一七八不", or -1.
int YiQiBaBuIndex(std::string_view character);

} // namespace lumeqa
