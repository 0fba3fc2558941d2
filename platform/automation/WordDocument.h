#pragma once

#include "StoryElement.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumeqa::platform {

// A span of a document that follows the edits around it (a range object's place).
struct TrackedSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The text of one document as a word processor keeps it: a sequence of story elements that
// always ends with a paragraph mark, the selection in it, and the fields. Every edit goes through
// Replace, which keeps the field marks in pairs, the last paragraph mark, the selection and the
// tracked spans in order.
class WordDocument {
  public:
    enum class Unit { Line, Story };

    WordDocument();

    const std::vector<StoryElement>& Elements() const { return elements_; }
    // Grows with every change.
    std::uint64_t Revision() const { return revision_; }

    std::size_t SelectionStart() const { return selStart_; }
    std::size_t SelectionEnd() const { return selEnd_; }
    void Select(std::size_t start, std::size_t end);

    // Text from outside into elements: CR, LF and CR LF end a paragraph, VT is a line break.
    std::vector<StoryElement> TextElements(std::u32string_view text,
                                           const CharFormat& format) const;
    // The format text inserted over [start, end) gets: with `atSelection` what a font change
    // on the collapsed selection asked for, else that of the first replaced element, else that
    // of the element before, else that of the element at `start`.
    CharFormat InsertionFormat(std::size_t start, std::size_t end, bool atSelection) const;

    // Replaces [start, end) by `inserted` and returns the end of the inserted elements. Field
    // marks whose partner lies outside the span, and the last paragraph mark, stay.
    std::size_t Replace(std::size_t start, std::size_t end, std::vector<StoryElement> inserted);

    // The selection's edits.
    void SetSelectionText(std::u32string_view text); // the new text stays selected
    void TypeText(std::u32string_view text);
    void TypeParagraph();
    void InsertAtSelection(std::vector<StoryElement> elements); // the caret ends after them
    void Delete(int count);
    void TypeBackspace();
    void HomeKey(Unit unit, bool extend);
    void EndKey(Unit unit, bool extend);
    void WholeStory();
    // Gives the selection a font name and/or size; on a collapsed selection, the text typed
    // there next (and an empty paragraph's mark).
    void ApplyFont(const std::optional<std::string>& font, const std::optional<float>& size);

    // Fields. A field without code gets two spaces and the caret between them, ready for its
    // code to be typed; a field with code leaves the caret after it.
    std::uint32_t AddField(std::size_t start, std::size_t end,
                           const std::optional<std::u32string>& code);
    // [begin + 1, end) of the field's code; nothing when the field is gone.
    std::optional<TrackedSpan> FieldCodeSpan(std::uint32_t field) const;
    void SetFieldCode(std::uint32_t field, std::u32string_view code);
    // The fields that start in [start, end), or enclose a collapsed span.
    std::vector<std::uint32_t> FieldsIn(std::size_t start, std::size_t end) const;
    std::vector<std::uint32_t> AllFields() const;
    void ToggleShowCodes(const std::vector<std::uint32_t>& fields);
    bool ShowsCodes(std::uint32_t field) const;

    // A span that moves with the edits, for as long as the caller holds it.
    std::shared_ptr<TrackedSpan> Track(std::size_t start, std::size_t end);

  private:
    std::size_t Clamp(std::size_t pos) const;
    std::size_t LineStart(std::size_t pos) const;
    std::size_t LineEnd(std::size_t pos) const;
    std::optional<std::size_t> FindMark(std::uint32_t field, StoryElement::Kind kind) const;
    void MoveCaret(std::size_t pos);

    std::vector<StoryElement> elements_;
    std::size_t selStart_ = 0;
    std::size_t selEnd_ = 0;
    std::optional<CharFormat> typingFormat_;
    struct FieldState {
        bool showsCodes = true;
        mutable std::size_t hint = 0; // where its begin mark was last seen
    };
    std::map<std::uint32_t, FieldState> fields_;
    std::uint32_t nextField_ = 1;
    std::vector<std::weak_ptr<TrackedSpan>> tracked_;
    std::uint64_t revision_ = 0;
};

} // namespace lumeqa::platform
