#include "SegmentedPhraseMatch.h"

#include "Gb18030.h"

#include <algorithm>

namespace lumeqa {

void SegmentedPhraseMatch::Build(std::string_view text) {
    joined_.clear();
    removed_.clear();
    joints_.clear();
    joined_.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == ' ' && k > 0 && k + 1 < text.size() &&
            gb::IsHigh(static_cast<unsigned char>(text[k - 1])) &&
            gb::IsHigh(static_cast<unsigned char>(text[k + 1]))) {
            removed_.push_back(k);
            joints_.push_back(joined_.size());
            continue;
        }
        joined_.push_back(text[k]);
    }
}

size_t SegmentedPhraseMatch::Joined(size_t pos) const {
    return pos - static_cast<size_t>(std::lower_bound(removed_.begin(), removed_.end(), pos) -
                                     removed_.begin());
}

bool SegmentedPhraseMatch::HasReading(size_t at) const {
    return at + 2 <= joined_.size() &&
           engine_.FindCharacter(Engine::Table::Reading, std::string_view(joined_).substr(at, 2)) !=
               Engine::NoPosition;
}

// Whether a word starts or ends at this offset of joined_: where a space was, at the ends of
// the text, and next to anything that is not a character with a reading.
bool SegmentedPhraseMatch::WordEdge(size_t at) const {
    if (std::binary_search(joints_.begin(), joints_.end(), at))
        return true;
    if (at < 2 || at + 2 > joined_.size())
        return true;
    if (!gb::IsHigh(static_cast<unsigned char>(joined_[at - 1])) ||
        !gb::IsHigh(static_cast<unsigned char>(joined_[at])))
        return true;
    return !HasReading(at - 2) || !HasReading(at);
}

bool SegmentedPhraseMatch::WholeWords(const Engine::PhraseWindow& window) const {
    const size_t end = window.start + window.length;
    const auto inside = std::upper_bound(joints_.begin(), joints_.end(), window.start);
    if (inside == joints_.end() || *inside >= end)
        return false; // within one word: the segmented text's own match
    return WordEdge(window.start) && WordEdge(end);
}

bool SegmentedPhraseMatch::MatchPhrase(std::string_view character, std::string_view text,
                                       size_t pos, std::string& reading, std::string& next) {
    if (!removed_.empty()) {
        const size_t polyphones = polyphones_.size();
        Engine::PhraseWindow window;
        reading_.clear();
        next_.clear();
        if (engine_.MatchPhrase(0, character, joined_, Joined(pos), reading_, next_, &polyphones_,
                                &window) &&
            WholeWords(window)) {
            reading.swap(reading_);
            // The reading written after a doubled phrase is the next character's only when
            // that character follows directly.
            if (pos + 4 <= text.size() && text.substr(pos + 2, 2) == character)
                next.swap(next_);
            else
                next.clear();
            return true;
        }
        polyphones_.resize(polyphones);
    }
    return engine_.MatchPhrase(0, character, text, pos, reading, next, &polyphones_);
}

uint32_t SegmentedPhraseMatch::MatchPhraseNumber(uint16_t code, std::string_view text, size_t pos) {
    if (!removed_.empty()) {
        const size_t polyphones = polyphones_.size();
        Engine::PhraseWindow window;
        const uint32_t number =
            engine_.MatchPhraseNumber(code, joined_, Joined(pos), window, polyphones_);
        if (number != Engine::NoReading && WholeWords(window))
            return number;
        polyphones_.resize(polyphones);
    }
    return engine_.MatchPhraseNumber(code, text, pos, polyphones_);
}

} // namespace lumeqa
