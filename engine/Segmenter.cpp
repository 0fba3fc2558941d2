#include "Segmenter.h"

#include "DataFileAccess.h"
#include "Engine.h"
#include "Gb18030.h"
#include "WordLists.h"

#include <string_view>

namespace lumeqa {

namespace {

constexpr std::string_view AsciiPunctuation = "!\\*()-_+={}[]:;'\",<>.?/|@#$%^&";
constexpr std::string_view FullWidthSpace = "\xA1\xA1"; // "　"

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool Segmenter::IsAsciiSeparator(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
           (c != 0 && AsciiPunctuation.find(static_cast<char>(c)) != std::string_view::npos);
}

bool Segmenter::Listed(int n, const char* word) const {
    const std::string_view w(word, 2 * static_cast<size_t>(n));
    return literal_ ? lists_.ContainsLiteral(n, w) : lists_.Contains(n, w);
}

void Segmenter::SegmentText(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size() + text.size() / 2);
    run_.clear();
    lastChinese_ = false;
    separator_ = false;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!gb::IsHigh(c)) {
            AsciiByte(c, out);
            ++i;
            continue;
        }
        if (!lastChinese_ && !separator_ && !run_.empty()) {
            out.append(run_);
            run_.clear();
        }
        const size_t length = gb::CharLength(text, i);
        if (length == 1)
            break; // a lead byte with nothing after it
        DoubleByte(text.substr(i, length), out);
        i += length;
    }
    if (!run_.empty())
        SegmentRun(run_, lastChinese_, out);
    run_.clear();
}

void Segmenter::AsciiByte(unsigned char c, std::string& out) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        if (!((c == '\r' || c == '\n') && lastChinese_))
            separator_ = true;
    } else if (IsAsciiSeparator(c)) {
        separator_ = true;
    } else {
        separator_ = false;
        if (!lastChinese_) {
            run_.push_back(static_cast<char>(c));
            return;
        }
    }
    if (!run_.empty()) {
        SegmentRun(run_, lastChinese_, out);
        run_.clear();
        if (IsAsciiLetter(c))
            out.push_back(' ');
    }
    if (separator_)
        out.push_back(static_cast<char>(c));
    else
        run_.push_back(static_cast<char>(c));
    lastChinese_ = false;
}

void Segmenter::DoubleByte(std::string_view character, std::string& out) {
    lastChinese_ = true;
    const unsigned char lead = static_cast<unsigned char>(character[0]);
    // Hanzi are the two-byte characters from lead byte 0xB0 on; a four-byte sequence is a
    // character of its own and, like all other symbols, a separator.
    if (character.size() == 2 && lead >= 0xB0) {
        separator_ = false;
        run_.append(character);
        return;
    }
    if (character == FullWidthSpace) {
        if (!separator_) {
            run_.append(character);
            return;
        }
    } else {
        separator_ = true;
    }
    if (!run_.empty()) {
        SegmentRun(run_, true, out);
        run_.clear();
    }
    if (!out.empty() && out.back() != ' ')
        out.push_back(' ');
    out.append(character);
}

void Segmenter::SegmentRun(std::string_view run, bool chinese, std::string& out) {
    if (!chinese) {
        out.append(run);
        return;
    }
    starts_.clear();
    const char* base = run.data();
    size_t n = run.size();
    while (n > 1) {
        const char* end = base + n;
        size_t take = 0;  // bytes consumed
        size_t split = 0; // a second word start inside them, from their start
        if (!literal_) {
            // The lookups below that may come, fetched together.
            if (n >= 10)
                lists_.Prefetch(5, std::string_view(end - 10, 10));
            if (n >= 8) {
                lists_.Prefetch(2, std::string_view(end - 8, 4));
                lists_.Prefetch(3, std::string_view(end - 8, 6));
                lists_.Prefetch(4, std::string_view(end - 8, 8));
            }
            if (n >= 6)
                lists_.Prefetch(3, std::string_view(end - 6, 6));
            if (n >= 4)
                lists_.Prefetch(2, std::string_view(end - 4, 4));
        }
        if (n >= 10 && Listed(5, end - 10)) {
            take = 10;
        } else if (n >= 8) {
            const char* w = end - 8;
            if (Listed(2, w)) {
                if (Listed(2, w + 4))
                    take = 8, split = 4;
                else if (Listed(4, w))
                    take = 8;
            } else if (Listed(3, w)) {
                take = 8, split = 6;
            } else if (Listed(4, w)) {
                take = 8;
            }
        }
        if (take == 0 && n >= 6 && Listed(3, end - 6))
            take = 6;
        if (take == 0 && n >= 4 && Listed(2, end - 4))
            take = 4;
        if (take == 0)
            take = 2;
        n -= take;
        if (split)
            starts_.push_back(n + split);
        starts_.push_back(n);
    }
    if (n == 1)
        starts_.push_back(0); // an odd byte left at the front stays, as a word of its own
    // starts_ runs from the last word to the first; the first word starts at 0.
    size_t from = 0;
    for (size_t k = starts_.size(); k-- > 0;) {
        const size_t start = starts_[k];
        if (start > from) {
            out.append(run.substr(from, start - from));
            out.push_back(' ');
        }
        from = start;
    }
    out.append(run.substr(from));
}

// The engine's segmentation operations.

bool Engine::LoadWordLists() {
    return wordLists_.Load([this](const std::string& name, std::string& bytes) {
        return ReadFileBytes(files_, JoinDataPath(dataFolder_, name), bytes);
    });
}

bool Engine::SegmentText(std::string_view text, std::string& out) {
    if (!wordLists_.Loaded() && !LoadWordLists())
        return false;
    std::string segmented;
    Segmenter(wordLists_, literal_).SegmentText(text, segmented);
    out.swap(segmented);
    return true;
}

bool Engine::IsWord(std::string_view word, int n) const {
    if (n < lumeqa::WordLists::Shortest || n > lumeqa::WordLists::Longest ||
        word.size() < 2 * static_cast<size_t>(n))
        return false;
    return literal_ ? wordLists_.ContainsLiteral(n, word) : wordLists_.Contains(n, word);
}

void Engine::SegmentRun(std::string_view run, bool chinese, std::string& out) const {
    Segmenter(wordLists_, literal_).SegmentRun(run, chinese, out);
}

} // namespace lumeqa
