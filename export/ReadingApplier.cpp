#include "ReadingApplier.h"

#include "Gb18030.h"
#include "Options.h"
#include "TextMetrics.h"

#include <cstdlib>

namespace lumeqa::exports {

namespace {

std::string Trimmed(std::string_view s) {
    return std::string(gb::Trim(s));
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The start of the line holding the byte position.
int LineStart(const std::string& text, int position) {
    int p = position;
    while (p > 0 && text[static_cast<size_t>(p) - 1] != '\n')
        --p;
    return p;
}

// The end of the line holding the byte position, before its line break.
int LineEnd(const std::string& text, int position) {
    int p = position;
    const int size = static_cast<int>(text.size());
    while (p < size && !IsLineBreak(text[static_cast<size_t>(p)]))
        ++p;
    return p;
}

// The start of the line after the one holding the position, or the end of the text.
int NextLineStart(const std::string& text, int position) {
    int p = position;
    const int size = static_cast<int>(text.size());
    while (p < size && text[static_cast<size_t>(p)] != '\n')
        ++p;
    return p < size ? p + 1 : size;
}

} // namespace

ReadingApplier::ReadingApplier(std::uint32_t options, std::string markRight)
    : options_(options), markRight_(std::move(markRight)) {}

ReadingApplier::Plan ReadingApplier::Make(const std::string& text, int position,
                                          std::string_view character,
                                          std::string_view reading) const {
    const std::string r = Trimmed(reading);
    Plan plan;
    if (r.empty())
        return plan;
    if ((options_ & OptAddSpaces) == 0) {
        plan.outcome = Outcome::NeedsSpaces;
        return plan;
    }
    if ((options_ & OptSegment) != 0) {
        plan.outcome = Outcome::Segmented;
        return plan;
    }
    const int size = static_cast<int>(text.size());
    if (position < 0 || position > size) {
        // A position outside the text: nothing to find, nothing changes.
        plan.outcome = Outcome::Applied;
        plan.caret = size;
        return plan;
    }
    if (options_ & LayoutHanziLeft)
        return CharacterLeft(text, position, r);
    if (options_ & LayoutPinyinLeft)
        return ReadingLeft(text, position, r);
    if (options_ & TwoLineLayouts)
        return TwoLine(text, position, character, r);
    plan.outcome = Outcome::Applied;
    plan.caret = position;
    return plan;
}

ReadingApplier::Plan ReadingApplier::CharacterLeft(const std::string& text, int position,
                                                   const std::string& reading) const {
    Plan plan;
    plan.outcome = Outcome::Applied;
    plan.caret = position;
    const std::string_view mark = markRight_.empty() ? std::string_view(")") : markRight_;
    const int start = position + (markRight_.empty() ? 2 : 3);
    const int size = static_cast<int>(text.size());
    int e = start;
    while (e < size) {
        const char c = text[static_cast<size_t>(e)];
        const size_t length = gb::CharLength(text, static_cast<size_t>(e));
        if (c == ' ' || IsLineBreak(c) ||
            std::string_view(text).substr(static_cast<size_t>(e), length) == mark)
            break;
        e += static_cast<int>(length);
    }
    if (e > start)
        plan.edits.push_back({start, e, reading});
    return plan;
}

ReadingApplier::Plan ReadingApplier::ReadingLeft(const std::string& text, int position,
                                                 const std::string& reading) const {
    Plan plan;
    plan.outcome = Outcome::Applied;
    plan.caret = position;
    const int last = position - 2;
    int s = last;
    while (s >= 0) {
        const char c = text[static_cast<size_t>(s)];
        if (c == ' ' || c == '\n')
            break;
        --s;
    }
    if (s < last) {
        const int start = s + 1;
        const int end = position - 1;
        plan.edits.push_back({start, end, reading});
        plan.caret = position + static_cast<int>(reading.size()) - (end - start);
    }
    return plan;
}

ReadingApplier::Plan ReadingApplier::TwoLine(const std::string& text, int position,
                                             std::string_view character,
                                             const std::string& reading) const {
    Plan plan;
    plan.outcome = Outcome::Applied;
    plan.caret = position;
    const bool readingAbove = (options_ & LayoutPinyinAbove) != 0;
    const int lineStart = LineStart(text, position);
    const int column = DisplayWidth(
        std::string_view(text).substr(static_cast<size_t>(lineStart), position - lineStart));

    int readingStart = 0;
    int readingEnd = 0;
    if (readingAbove) {
        // The line before the character's; none when the character stands on the first line.
        if (lineStart == 0)
            return plan;
        readingStart = LineStart(text, lineStart - 1);
        readingEnd = lineStart;
    } else {
        const int next = NextLineStart(text, position);
        if (next >= static_cast<int>(text.size()) || next == LineEnd(text, position))
            return plan;
        readingStart = next;
        readingEnd = NextLineStart(text, next);
    }
    // The reading line without its line break: a short line never has its break replaced.
    std::string_view line = std::string_view(text).substr(readingStart, readingEnd - readingStart);
    while (!line.empty() && IsLineBreak(line.back()))
        line.remove_suffix(1);
    const int oldStart = ColumnToOffset(line, column);
    int oldEnd = oldStart;
    while (oldEnd < static_cast<int>(line.size()) && line[oldEnd] != ' ' &&
           !IsLineBreak(line[oldEnd]))
        ++oldEnd;
    const int widthNew = DisplayWidth(reading);
    const int widthOld = DisplayWidth(line.substr(oldStart, oldEnd - oldStart));
    const int k = std::abs(widthNew - widthOld);

    Edit readingEdit{readingStart + oldStart, readingStart + oldEnd, reading};
    const int readingDelta = static_cast<int>(reading.size()) - (oldEnd - oldStart);

    // The character-line edit: k spaces more after the character, or up to k spaces fewer.
    std::vector<Edit> characterEdits;
    if (widthNew > widthOld) {
        characterEdits.push_back(
            {position, position + 2, std::string(character) + std::string(k, ' ')});
    } else if (widthNew < widthOld) {
        int removable = 0;
        const int size = static_cast<int>(text.size());
        while (removable < k && position + 2 + removable < size &&
               (text[position + 2 + removable] == ' ' || text[position + 2 + removable] == '\t'))
            ++removable;
        if (removable > 0)
            characterEdits.push_back({position + 2, position + 2 + removable, std::string()});
    }

    if (readingAbove) {
        // The character line lies below: its edit leaves the reading line's positions as they
        // are, and the reading edit moves the character.
        plan.edits = characterEdits;
        plan.edits.push_back(readingEdit);
        plan.caret = position + readingDelta;
    } else {
        // The reading line lies below: its edit first, at positions the character edit moves.
        plan.edits.push_back(readingEdit);
        plan.edits.insert(plan.edits.end(), characterEdits.begin(), characterEdits.end());
    }
    return plan;
}

void ReadingApplier::Apply(std::string& text, const std::vector<Edit>& edits) {
    for (const Edit& e : edits)
        text.replace(static_cast<size_t>(e.start), static_cast<size_t>(e.end - e.start), e.text);
}

} // namespace lumeqa::exports
