#include "KanaLineSplitter.h"

#include "Gb18030.h"
#include "KanaText.h"
#include "LayoutEmitter.h"
#include "Services.h"

#include <algorithm>

namespace lumeqa {

void KanaLineSplitter::Close(KanaSegment& segment, std::vector<KanaSegment>& segments) {
    if (!segment.empty())
        segments.push_back(std::move(segment));
    segment.clear();
}

bool KanaLineSplitter::ReverseConvert(std::string_view run, size_t trailingKana,
                                      KanaSegment& segment) {
    const size_t tail = 2 * trailingKana;
    if (run.size() <= tail)
        return false;
    segment.emplace_back(run.substr(0, run.size() - tail));
    candidates_.clear();
    if (!service_ || !service_->Candidates(std::string(run), candidates_))
        candidates_.clear();
    for (const std::string& k : candidates_) {
        if (gb::EqualsIgnoreAsciiCase(k, run))
            break;
        if (k.size() <= tail)
            continue; // nothing of it reads the stem
        std::string s = k.substr(0, k.size() - tail);
        if (allReadings_) {
            if (std::find(segment.begin(), segment.end(), s) != segment.end())
                break;
        } else if (segment.size() >= 2) {
            break;
        }
        segment.push_back(std::move(s));
    }
    return true;
}

std::vector<KanaSegment> KanaLineSplitter::Split(std::string_view line) {
    std::vector<KanaSegment> segments;
    KanaSegment current;
    const size_t n = line.size();
    size_t start = 0; // the pending text begins here
    size_t i = 0;
    while (i < n) {
        const size_t length = gb::CharLength(line, i);
        if (length > 1) {
            const std::string_view ch = line.substr(i, length);
            if (LayoutEmitter::IsWordBreakPunctuation(ch)) {
                // The punctuation closes the pending text and stands on its own, also when
                // nothing is pending (after kana or other punctuation): it never becomes part
                // of the run that follows, whose reading it would otherwise begin.
                if (ReverseConvert(line.substr(start, i - start), 0, current))
                    Close(current, segments);
                segments.push_back({std::string(ch)});
                start = i + length;
                i += length;
            } else if (kana::IsKana(ch)) {
                size_t e = i;
                size_t k = 0;
                while (e < n && gb::CharLength(line, e) == 2 && kana::IsKana(line.substr(e, 2))) {
                    e += 2;
                    ++k;
                }
                if (ReverseConvert(line.substr(start, e - start), k, current))
                    Close(current, segments);
                current.emplace_back(line.substr(i, e - i));
                Close(current, segments);
                start = e;
                i = e;
            } else {
                i += length; // a kanji: pending
            }
            continue;
        }
        size_t runEnd = i;
        while (runEnd < n && gb::CharLength(line, runEnd) == 1)
            ++runEnd;
        if (i == 0) {
            segments.push_back({std::string(line.substr(0, runEnd))});
            start = i = runEnd;
        } else if (i == start) {
            ++i;
        } else {
            ReverseConvert(line.substr(start, i - start), 0, current);
            Close(current, segments);
            segments.push_back({std::string(line.substr(i, runEnd - i))});
            start = i = runEnd;
        }
    }
    if (start < n) {
        ReverseConvert(line.substr(start), 0, current);
        Close(current, segments);
    }
    return segments;
}

} // namespace lumeqa
