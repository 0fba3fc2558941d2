#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lumeqa {

// A word of a stretch of speech, in syllables. A word of three syllables is made of a word of
// two and one syllable: `rightBranching` when the one comes first (小+老虎), else the two come
// first (展览+馆).
struct SandhiWord {
    size_t length = 1;
    bool rightBranching = false;
};

// Third-tone sandhi over a stretch of syllables spoken without a pause: their tones (one tone
// digit each, '0' for none) and their words, whose lengths add up to the number of tones.
// Returns the syllables whose third tone becomes a second tone, in ascending order; `tones`
// is left with the tones after the change.
//
// The syllables are grouped into prosodic feet and the rule applies cyclically, from the inner
// groups outwards, a third tone becoming a second tone right before another third tone (as the
// following syllable reads at that step):
//  1. Each word of two or more syllables is a foot. Inside it: two syllables form one group;
//     three are two groups, 2+1 or 1+2 as the word is made (展览馆 [[zhǎn lǎn] guǎn] gives
//     zhán lán guǎn, 小老虎 [xiǎo [lǎo hǔ]] gives xiǎo láo hǔ); four and more are the first two
//     and the rest.
//  2. Monosyllabic words join their neighbours: a run of them is paired into two-syllable feet
//     from the right (我想 wó xiǎng, 很好 hén hǎo); one left over at the left of the run joins
//     the foot after it (我很好 [wǒ [hén hǎo]]), or, when the run is a single syllable, the
//     word after it (我喜欢 [wó [xǐ huan]]), or the word before it at the end of the stretch.
//  3. Then the rule applies at the boundaries between feet, from right to left.
std::vector<size_t> ThirdToneChanges(std::string& tones, const std::vector<SandhiWord>& words);

} // namespace lumeqa
