#include "RubyPairingWalk.h"

#include "Gb18030.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace lumeqa::exports {

namespace {

// The full-width marks that stand for themselves in both lines (set A).
constexpr std::array<std::string_view, 36> FullWidthMarks = {
    "\xA1\xA2", // 、
    "\xA1\xA3", // 。
    "\xA3\xA1", // ！
    "\xA3\xBB", // ；
    "\xA3\xAC", // ，
    "\xA3\xBA", // ：
    "\xA3\xBF", // ？
    "\xA3\xA2", // ＂
    "\xA1\xB0", // “
    "\xA1\xB1", // ”
    "\xA3\xA3", // ＃
    "\xA1\xE7", // ＄
    "\xA3\xA5", // ％
    "\xA3\xA6", // ＆
    "\xA3\xA7", // ＇
    "\xA3\xA8", // （
    "\xA3\xA9", // ）
    "\xA3\xAA", // ＊
    "\xA3\xAB", // ＋
    "\xA3\xAD", // －
    "\xA3\xAE", // ．
    "\xA3\xAF", // ／
    "\xA3\xBC", // ＜
    "\xA3\xBD", // ＝
    "\xA3\xBE", // ＞
    "\xA3\xC0", // ＠
    "\xA3\xDB", // ［
    "\xA3\xDC", // ＼
    "\xA3\xDD", // ］
    "\xA3\xDE", // ＾
    "\xA3\xDF", // ＿
    "\xA3\xE0", // ｀
    "\xA3\xFB", // ｛
    "\xA3\xFC", // ｜
    "\xA3\xFD", // ｝
    "\xA1\xAB", // ～
};

// The single-byte marks that end a reading glued to them (with set A, set B).
constexpr std::string_view AsciiMarks = ",.!;:?'\"#$()%<>[]{}~@";

bool IsLead(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

// True when the two bytes at `at` are a full-width mark.
bool IsFullWidthMark(std::string_view s, size_t at) {
    if (at + 2 > s.size())
        return false;
    const std::string_view two = s.substr(at, 2);
    return std::find(FullWidthMarks.begin(), FullWidthMarks.end(), two) != FullWidthMarks.end();
}

bool IsAsciiMark(char c) {
    return !IsLead(c) && c != '\0' && AsciiMarks.find(c) != std::string_view::npos;
}

// A byte of the reading line at which a reading ends.
bool EndsReading(char c) {
    return c == ' ' || c == ',' || c == '.' || c == '!' || c == '&';
}

// The offset of the first mark (either kind) of a word, whole characters only; npos when it
// has none.
size_t FindMark(std::string_view word) {
    for (size_t i = 0; i < word.size();) {
        if (!IsLead(word[i])) {
            if (IsAsciiMark(word[i]))
                return i;
            ++i;
        } else {
            if (IsFullWidthMark(word, i))
                return i;
            i += 2;
        }
    }
    return std::string_view::npos;
}

RubyUnit Plain(std::string text) {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::Plain;
    unit.text = std::move(text);
    return unit;
}

RubyUnit Ruby(std::string_view hanzi, std::string_view pinyin) {
    RubyUnit unit;
    unit.kind = RubyUnit::Kind::Ruby;
    unit.hanzi = std::string(hanzi);
    unit.pinyin = std::string(pinyin);
    return unit;
}

// One pair of lines: the reading line `pinyin` and the character line `hanzi`.
void WalkPair(std::string_view pinyin, std::string_view hanzi, RubyUnits& units) {
    const std::string_view P = gb::Trim(pinyin);
    const std::string_view H = gb::Trim(hanzi);
    if (P.empty())
        return;
    const auto lengthP = static_cast<std::ptrdiff_t>(P.size());
    size_t k = 0;
    // After a ruby the walk steps over one separating byte, so p may stand one past the end of
    // P; it is read only through `from` below.
    std::ptrdiff_t p = 0;
    while (k < H.size()) {
        const char c = H[k];
        if (!IsLead(c)) {
            if (p >= lengthP)
                break;
            if (P[static_cast<size_t>(p)] == c)
                ++p;
            if (c != ' ')
                units.push_back(Plain(std::string(1, c)));
            ++k;
            continue;
        }

        // The run of characters up to the next mark or single byte (a lead byte at the very end
        // of the line is a run of its own).
        size_t e = std::min(k + 2, H.size());
        if (!IsFullWidthMark(H, k)) {
            while (e < H.size() && IsLead(H[e]) && !IsFullWidthMark(H, e))
                e = std::min(e + 2, H.size());
        }
        const std::string_view run = H.substr(k, e - k);

        // The reading that stands over it.
        const size_t from = static_cast<size_t>(std::min(p, lengthP));
        size_t q = from;
        while (q < P.size() && P[q] == ' ')
            ++q;
        // The mark is looked for where the word begins, after the spaces skipped.
        if (IsFullWidthMark(P, q)) {
            q += 2;
        } else {
            while (q < P.size()) {
                if (!IsLead(P[q])) {
                    if (EndsReading(P[q]))
                        break;
                    ++q;
                } else {
                    if (IsFullWidthMark(P, q))
                        break;
                    q = std::min(q + 2, P.size());
                }
            }
        }
        std::string_view word = gb::Trim(P.substr(from, q - from));

        if (gb::EqualsIgnoreAsciiCase(word, run)) {
            // Text without a reading stands for itself in both lines.
            units.push_back(Plain(std::string(word)));
            p = static_cast<std::ptrdiff_t>(q);
            k = e;
            continue;
        }
        // A mark glued to the reading is left on the reading line for the next step. The word
        // has no white space at its end unless a tab or the like stood in it, so the new end
        // lies between one before the word's start and one before its end.
        auto end = static_cast<std::ptrdiff_t>(q);
        bool cut = false;
        if (const size_t mark = FindMark(word); mark != std::string_view::npos) {
            end = end + static_cast<std::ptrdiff_t>(mark) -
                  static_cast<std::ptrdiff_t>(word.size()) - 1;
            word = word.substr(0, mark);
            cut = true;
        }
        units.push_back(Ruby(run, word));
        // One separating byte is skipped on each line; a full-width mark that ends the word or
        // the run is kept whole for the next step.
        p = end + 1;
        if (!cut && q < P.size() && IsLead(P[q]))
            p = end;
        k = e < H.size() && IsLead(H[e]) ? e : e + 1;
    }
    RubyUnit lineEnd;
    lineEnd.kind = RubyUnit::Kind::LineEnd;
    units.push_back(std::move(lineEnd));
}

} // namespace

RubyUnits RubyPairingWalk(std::string_view resultText, bool pinyinAbove) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t lf = resultText.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(resultText.substr(start));
            break;
        }
        lines.push_back(resultText.substr(start, lf - start));
        start = lf + 1;
    }
    RubyUnits units;
    // A last line without its partner is left out.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string_view first = lines[i];
        const std::string_view second = lines[i + 1];
        if (pinyinAbove)
            WalkPair(first, second, units);
        else
            WalkPair(second, first, units);
    }
    return units;
}

} // namespace lumeqa::exports
