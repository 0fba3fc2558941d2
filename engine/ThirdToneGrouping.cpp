#include "ThirdToneGrouping.h"

#include <algorithm>

namespace lumeqa {

namespace {

// A foot: the syllables [begin, end), with a monosyllable joined in front of it or after it.
struct Foot {
    size_t begin = 0;
    size_t end = 0;
    SandhiWord word; // the core's structure when it is a word
    bool joinedBefore = false;
    bool joinedAfter = false;
};

class Grouping {
  public:
    explicit Grouping(std::string& tones) : tones_(tones) {}

    // The rule at the boundary before syllable m.
    void Junction(size_t m) {
        if (m == 0 || m >= tones_.size())
            return;
        if (tones_[m - 1] == '3' && tones_[m] == '3') {
            tones_[m - 1] = '2';
            changed_.push_back(m - 1);
        }
    }

    // The groups inside a word, inner ones first.
    void Word(size_t begin, size_t length, bool rightBranching) {
        if (length < 2)
            return;
        if (length == 2) {
            Junction(begin + 1);
        } else if (length == 3) {
            if (rightBranching) {
                Junction(begin + 2);
                Junction(begin + 1);
            } else {
                Junction(begin + 1);
                Junction(begin + 2);
            }
        } else {
            Word(begin, 2, false);
            Word(begin + 2, length - 2, false);
            Junction(begin + 2);
        }
    }

    std::vector<size_t> Changed() {
        std::sort(changed_.begin(), changed_.end());
        return changed_;
    }

  private:
    std::string& tones_;
    std::vector<size_t> changed_;
};

// The feet of the stretch, left to right (rule 1 and 2).
std::vector<Foot> Feet(const std::vector<SandhiWord>& words) {
    std::vector<Foot> feet;
    // Monosyllables waiting to be paired, and whether one at the front of the last run is
    // waiting for the word after it.
    size_t position = 0;
    size_t k = 0;
    bool pendingSingle = false; // a lone monosyllable before the next word
    size_t pendingAt = 0;
    while (k < words.size()) {
        if (words[k].length >= 2) {
            Foot f{position, position + words[k].length, words[k], false, false};
            if (pendingSingle) {
                f.begin = pendingAt;
                f.joinedBefore = true;
                pendingSingle = false;
            }
            feet.push_back(f);
            position += words[k].length;
            ++k;
            continue;
        }
        // A run of monosyllabic words.
        size_t r = 0;
        while (k + r < words.size() && words[k + r].length < 2)
            ++r;
        const size_t runStart = position;
        size_t from = runStart;
        if (r % 2 == 1) {
            if (r == 1) {
                // A lone monosyllable: with the word after it, else with the foot before it.
                if (k + r < words.size()) {
                    pendingSingle = true;
                    pendingAt = runStart;
                } else if (!feet.empty()) {
                    feet.back().end = runStart + 1;
                    feet.back().joinedAfter = true;
                } else {
                    feet.push_back(
                        Foot{runStart, runStart + 1, SandhiWord{1, false}, false, false});
                }
                position += r;
                k += r;
                continue;
            }
            // Joins the first pair of the run.
            feet.push_back(Foot{runStart, runStart + 3, SandhiWord{2, false}, true, false});
            from = runStart + 3;
        }
        for (; from + 2 <= runStart + r; from += 2)
            feet.push_back(Foot{from, from + 2, SandhiWord{2, false}, false, false});
        position += r;
        k += r;
    }
    return feet;
}

} // namespace

std::vector<size_t> ThirdToneChanges(std::string& tones, const std::vector<SandhiWord>& words) {
    Grouping grouping(tones);
    const std::vector<Foot> feet = Feet(words);
    for (const Foot& f : feet) {
        const size_t core = f.begin + (f.joinedBefore ? 1 : 0);
        const size_t coreEnd = f.end - (f.joinedAfter ? 1 : 0);
        grouping.Word(core, coreEnd - core, f.word.rightBranching);
        if (f.joinedBefore)
            grouping.Junction(core);
        if (f.joinedAfter)
            grouping.Junction(coreEnd);
    }
    for (size_t k = feet.size(); k-- > 1;)
        grouping.Junction(feet[k].begin);
    return grouping.Changed();
}

} // namespace lumeqa
