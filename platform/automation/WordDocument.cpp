#include "WordDocument.h"

#include <algorithm>
#include <set>

namespace lumeqa::platform {

using Kind = StoryElement::Kind;

WordDocument::WordDocument() {
    StoryElement mark;
    mark.kind = Kind::ParagraphMark;
    elements_.push_back(mark);
}

std::size_t WordDocument::Clamp(std::size_t pos) const {
    return std::min(pos, elements_.size());
}

void WordDocument::MoveCaret(std::size_t pos) {
    Select(pos, pos);
}

void WordDocument::Select(std::size_t start, std::size_t end) {
    selStart_ = Clamp(std::min(start, end));
    selEnd_ = Clamp(std::max(start, end));
    typingFormat_.reset();
}

std::vector<StoryElement> WordDocument::TextElements(std::u32string_view text,
                                                     const CharFormat& format) const {
    std::vector<StoryElement> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        StoryElement e;
        e.format = format;
        const char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            e.kind = Kind::ParagraphMark;
        } else if (c == U'\v') {
            e.kind = Kind::LineBreak;
        } else {
            e.ch = c;
        }
        out.push_back(std::move(e));
    }
    return out;
}

CharFormat WordDocument::InsertionFormat(std::size_t start, std::size_t end,
                                         bool atSelection) const {
    start = Clamp(start);
    end = Clamp(end);
    if (atSelection && typingFormat_ && start == selStart_ && end == selEnd_)
        return *typingFormat_;
    if (end > start && start < elements_.size())
        return elements_[start].format;
    if (start > 0)
        return elements_[start - 1].format;
    return elements_[std::min(start, elements_.size() - 1)].format;
}

std::size_t WordDocument::Replace(std::size_t start, std::size_t end,
                                  std::vector<StoryElement> inserted) {
    // The last paragraph mark is never replaced.
    end = std::min(Clamp(end), elements_.size() - 1);
    start = std::min(Clamp(start), end);

    // Field marks whose partner is outside the span stay, after the inserted elements.
    std::multiset<std::uint32_t> begins;
    std::multiset<std::uint32_t> ends;
    for (std::size_t i = start; i < end; ++i) {
        if (elements_[i].kind == Kind::FieldBegin)
            begins.insert(elements_[i].field);
        else if (elements_[i].kind == Kind::FieldEnd)
            ends.insert(elements_[i].field);
    }
    std::vector<StoryElement> replacement = std::move(inserted);
    const std::size_t insertedCount = replacement.size();
    for (std::size_t i = start; i < end; ++i) {
        const StoryElement& e = elements_[i];
        if (!e.IsFieldMark())
            continue;
        const bool whole =
            e.kind == Kind::FieldBegin ? ends.count(e.field) != 0 : begins.count(e.field) != 0;
        if (!whole)
            replacement.push_back(e);
    }
    for (std::uint32_t gone : begins)
        if (ends.count(gone))
            fields_.erase(gone);

    const std::ptrdiff_t delta =
        static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(end - start);
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(start),
                    elements_.begin() + static_cast<std::ptrdiff_t>(end));
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(start),
                     std::make_move_iterator(replacement.begin()),
                     std::make_move_iterator(replacement.end()));
    ++revision_;

    const std::size_t insertedEnd = start + insertedCount;
    auto adjust = [&](std::size_t& pos) {
        if (pos <= start)
            return;
        if (pos >= end)
            pos = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pos) + delta);
        else
            pos = insertedEnd;
    };
    adjust(selStart_);
    adjust(selEnd_);
    std::erase_if(tracked_, [](const std::weak_ptr<TrackedSpan>& w) { return w.expired(); });
    for (const std::weak_ptr<TrackedSpan>& weak : tracked_) {
        const std::shared_ptr<TrackedSpan> span = weak.lock();
        adjust(span->start);
        adjust(span->end);
    }
    return insertedEnd;
}

void WordDocument::SetSelectionText(std::u32string_view text) {
    const std::size_t start = selStart_;
    const std::size_t end =
        Replace(start, selEnd_, TextElements(text, InsertionFormat(start, selEnd_, true)));
    Select(start, end);
}

void WordDocument::InsertAtSelection(std::vector<StoryElement> elements) {
    MoveCaret(Replace(selStart_, selEnd_, std::move(elements)));
}

void WordDocument::TypeText(std::u32string_view text) {
    InsertAtSelection(TextElements(text, InsertionFormat(selStart_, selEnd_, true)));
}

void WordDocument::TypeParagraph() {
    TypeText(U"\r");
}

void WordDocument::Delete(int count) {
    if (selEnd_ > selStart_) {
        MoveCaret(Replace(selStart_, selEnd_, {}));
        return;
    }
    if (count < 0) {
        for (int i = 0; i < -count; ++i)
            TypeBackspace();
        return;
    }
    const CharFormat keep = InsertionFormat(selStart_, selEnd_, true);
    const bool hadTyping = typingFormat_.has_value();
    for (int i = 0; i < count; ++i) {
        const std::size_t p = selStart_;
        // A field's marks go only with the whole field; the last paragraph mark never.
        if (p + 1 >= elements_.size() || elements_[p].IsFieldMark())
            break;
        Replace(p, p + 1, {});
    }
    if (hadTyping)
        typingFormat_ = keep;
}

void WordDocument::TypeBackspace() {
    if (selEnd_ > selStart_) {
        MoveCaret(Replace(selStart_, selEnd_, {}));
        return;
    }
    const std::size_t p = selStart_;
    if (p == 0 || elements_[p - 1].IsFieldMark())
        return;
    MoveCaret(Replace(p - 1, p, {}));
}

std::size_t WordDocument::LineStart(std::size_t pos) const {
    while (pos > 0 && !elements_[pos - 1].EndsLine())
        --pos;
    return pos;
}

std::size_t WordDocument::LineEnd(std::size_t pos) const {
    while (pos + 1 < elements_.size() && !elements_[pos].EndsLine())
        ++pos;
    return std::min(pos, elements_.size() - 1);
}

void WordDocument::HomeKey(Unit unit, bool extend) {
    const std::size_t target = unit == Unit::Story ? 0 : LineStart(selStart_);
    if (extend)
        Select(target, selEnd_);
    else
        MoveCaret(target);
}

void WordDocument::EndKey(Unit unit, bool extend) {
    const std::size_t target = unit == Unit::Story ? elements_.size() - 1 : LineEnd(selEnd_);
    if (extend)
        Select(selStart_, target);
    else
        MoveCaret(target);
}

void WordDocument::WholeStory() {
    Select(0, elements_.size());
}

void WordDocument::ApplyFont(const std::optional<std::string>& font,
                             const std::optional<float>& size) {
    auto change = [&](CharFormat& f) {
        if (font)
            f.font = *font;
        if (size)
            f.size = *size;
    };
    if (selEnd_ > selStart_) {
        for (std::size_t i = selStart_; i < selEnd_; ++i)
            change(elements_[i].format);
        ++revision_;
        return;
    }
    CharFormat typing = InsertionFormat(selStart_, selEnd_, true);
    change(typing);
    typingFormat_ = typing;
    // The mark of an empty paragraph carries the paragraph's look.
    const std::size_t p = selStart_;
    if (p < elements_.size() && elements_[p].kind == Kind::ParagraphMark &&
        (p == 0 || elements_[p - 1].kind == Kind::ParagraphMark)) {
        change(elements_[p].format);
        ++revision_;
    }
}

std::uint32_t WordDocument::AddField(std::size_t start, std::size_t end,
                                     const std::optional<std::u32string>& code) {
    start = Clamp(start);
    end = Clamp(end);
    const bool atSelection = start == selStart_ && end == selEnd_;
    const CharFormat format = InsertionFormat(start, end, atSelection);
    const std::uint32_t id = nextField_++;
    std::vector<StoryElement> field;
    StoryElement begin;
    begin.kind = Kind::FieldBegin;
    begin.field = id;
    begin.format = format;
    field.push_back(begin);
    const std::vector<StoryElement> codeElements = TextElements(code ? *code : U"  ", format);
    field.insert(field.end(), codeElements.begin(), codeElements.end());
    StoryElement endMark = begin;
    endMark.kind = Kind::FieldEnd;
    field.push_back(endMark);
    const std::size_t after = Replace(start, end, std::move(field));
    fields_[id] = FieldState{!code.has_value(), start};
    if (code)
        MoveCaret(after);
    else
        MoveCaret(start + 2);
    return id;
}

std::optional<std::size_t> WordDocument::FindMark(std::uint32_t field, Kind kind) const {
    const auto it = fields_.find(field);
    if (it == fields_.end())
        return std::nullopt;
    auto is = [&](std::size_t i) {
        return i < elements_.size() && elements_[i].kind == kind && elements_[i].field == field;
    };
    if (kind == Kind::FieldBegin && is(it->second.hint))
        return it->second.hint;
    const std::size_t from = kind == Kind::FieldBegin ? 0 : it->second.hint;
    for (std::size_t i = from; i < elements_.size(); ++i) {
        if (is(i)) {
            if (kind == Kind::FieldBegin)
                it->second.hint = i;
            return i;
        }
    }
    return std::nullopt;
}

std::optional<TrackedSpan> WordDocument::FieldCodeSpan(std::uint32_t field) const {
    const std::optional<std::size_t> begin = FindMark(field, Kind::FieldBegin);
    if (!begin)
        return std::nullopt;
    const std::optional<std::size_t> end = FindMark(field, Kind::FieldEnd);
    if (!end)
        return std::nullopt;
    return TrackedSpan{*begin + 1, *end};
}

void WordDocument::SetFieldCode(std::uint32_t field, std::u32string_view code) {
    const std::optional<TrackedSpan> span = FieldCodeSpan(field);
    if (!span)
        return;
    Replace(span->start, span->end, TextElements(code, elements_[span->start - 1].format));
}

std::vector<std::uint32_t> WordDocument::FieldsIn(std::size_t start, std::size_t end) const {
    std::vector<std::uint32_t> out;
    if (start == end) {
        // The fields the caret stands in.
        for (std::size_t i = 0; i < start && i < elements_.size(); ++i) {
            const StoryElement& e = elements_[i];
            if (e.kind == Kind::FieldBegin)
                out.push_back(e.field);
            else if (e.kind == Kind::FieldEnd)
                std::erase(out, e.field);
        }
        return out;
    }
    for (std::size_t i = start; i < end && i < elements_.size(); ++i)
        if (elements_[i].kind == Kind::FieldBegin)
            out.push_back(elements_[i].field);
    return out;
}

std::vector<std::uint32_t> WordDocument::AllFields() const {
    return FieldsIn(0, elements_.size());
}

void WordDocument::ToggleShowCodes(const std::vector<std::uint32_t>& fields) {
    for (std::uint32_t id : fields) {
        const auto it = fields_.find(id);
        if (it != fields_.end())
            it->second.showsCodes = !it->second.showsCodes;
    }
    ++revision_;
}

bool WordDocument::ShowsCodes(std::uint32_t field) const {
    const auto it = fields_.find(field);
    return it != fields_.end() && it->second.showsCodes;
}

std::shared_ptr<TrackedSpan> WordDocument::Track(std::size_t start, std::size_t end) {
    auto span = std::make_shared<TrackedSpan>(TrackedSpan{Clamp(start), Clamp(end)});
    tracked_.push_back(span);
    return span;
}

} // namespace lumeqa::platform
