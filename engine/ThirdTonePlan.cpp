#include "ThirdTonePlan.h"

#include "Engine.h"
#include "Gb18030.h"
#include "SegmentedPhraseMatch.h"
#include "ThirdToneGrouping.h"

#include <algorithm>

namespace lumeqa {

bool ThirdTonePlan::HasReading(std::string_view text, size_t pos) {
    if (pos + 1 >= text.size() || !gb::IsHigh(static_cast<unsigned char>(text[pos])) ||
        gb::CharLength(text, pos) != 2)
        return false;
    std::string_view line;
    return engine_.DefaultReading(Engine::Table::Reading, text.substr(pos, 2), line);
}

bool ThirdTonePlan::ChangesAt(std::string_view text, size_t pos) {
    if (pos < planStart_ || pos >= planEnd_) {
        if (!HasReading(text, pos))
            return false;
        Build(text, pos);
    }
    return std::binary_search(changes_.begin(), changes_.end(), pos);
}

static char ToneOf(std::string& reading) {
    gb::TrimInPlace(reading);
    const char t = reading.empty() ? '0' : reading.back();
    return t >= '0' && t <= '5' ? t : '0';
}

void ThirdTonePlan::Build(std::string_view text, size_t start) {
    syllables_.clear();
    wordStarts_.assign(1, 0);
    changes_.clear();
    // The lookups below are the pass's own; what they add to the polyphones is taken back.
    const size_t polyphones = polyphones_.size();
    std::string reading, next;
    size_t p = start;
    while (syllables_.size() < MaxSyllables && p < text.size()) {
        if (!HasReading(text, p)) {
            if (segmented_ && text[p] == ' ' && !syllables_.empty() && HasReading(text, p + 1)) {
                wordStarts_.push_back(syllables_.size());
                ++p;
                continue;
            }
            break;
        }
        const std::string_view character = text.substr(p, 2);
        std::string_view window;
        if (p + 4 <= text.size() && gb::IsHigh(static_cast<unsigned char>(text[p + 2])))
            window = text.substr(p, 4);
        reading.clear();
        next.clear();
        const bool matched =
            phrases_ ? phrases_->MatchPhrase(character, text, p, reading, next)
                     : engine_.MatchPhrase(0, character, text, p, reading, next, nullptr);
        if (!matched &&
            (window.empty() || !engine_.YiQiBaBuReading(yiQiBaBu_, window, reading, text,
                                                        static_cast<long>(p) - 2))) {
            std::string_view line;
            engine_.DefaultReading(Engine::Table::Reading, character, line);
            reading.assign(line);
        }
        // A listed word's first character has changed already.
        const bool listed = engine_.SandhiListed(window);
        char tone = ToneOf(reading);
        syllables_.push_back({p, listed && tone == '3' ? '2' : tone});
        p += 2;
        if (!next.empty() && p + 2 <= text.size()) {
            // The second of a doubled character takes the phrase's next reading, with the
            // window of the first.
            tone = ToneOf(next);
            syllables_.push_back({p, listed && tone == '3' ? '2' : tone});
            p += 2;
        }
    }
    planStart_ = start;
    planEnd_ = p;
    polyphones_.resize(polyphones);
    if (syllables_.size() < 2)
        return;

    if (!segmented_)
        Words(text);
    std::vector<SandhiWord> words;
    for (size_t w = 0; w < wordStarts_.size(); ++w) {
        const size_t begin = wordStarts_[w];
        const size_t end = w + 1 < wordStarts_.size() ? wordStarts_[w + 1] : syllables_.size();
        SandhiWord word{end - begin, false};
        if (word.length == 3) {
            // 1+2 when only the last two characters make a word.
            const size_t first = syllables_[begin].pos;
            const size_t second = syllables_[begin + 1].pos;
            word.rightBranching = !engine_.IsWord(text.substr(first, 4), 2) &&
                                  engine_.IsWord(text.substr(second, 4), 2);
        }
        words.push_back(word);
    }
    tones_.clear();
    for (const Syllable& s : syllables_)
        tones_.push_back(s.tone);
    for (size_t k : ThirdToneChanges(tones_, words))
        changes_.push_back(syllables_[k].pos);
}

void ThirdTonePlan::Words(std::string_view text) {
    if (!listsTried_) {
        listsTried_ = true;
        listsLoaded_ = engine_.EnsureWordLists();
    }
    if (!listsLoaded_) {
        // Without the word lists every character is a word of its own.
        for (size_t k = 1; k < syllables_.size(); ++k)
            wordStarts_.push_back(k);
        return;
    }
    // The stretch is one run of characters: its segmentation gives the words.
    run_.clear();
    engine_.SegmentRun(text.substr(planStart_, planEnd_ - planStart_), true, run_);
    size_t syllable = 0;
    for (size_t q = 0; q < run_.size();) {
        if (run_[q] == ' ') {
            wordStarts_.push_back(syllable);
            ++q;
            continue;
        }
        q += gb::CharLength(run_, q);
        ++syllable;
    }
}

} // namespace lumeqa
