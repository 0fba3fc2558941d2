#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::exports {

// Applies a chosen reading to one character of the result text, in place: finds the reading
// that belongs to the character at a byte position and replaces it, in the two-line layouts
// keeping the reading line and the character line aligned by adding or removing spaces after
// the character. Works on GB18030 text and byte positions (lines end with "\r\n"); the result
// is a list of edits that the result box carries out one after the other.
class ReadingApplier {
  public:
    // Replace the bytes [start, end) of the text as it is after the previous edits by `text`.
    struct Edit {
        int start = 0;
        int end = 0;
        std::string text;
        bool operator==(const Edit&) const = default;
    };

    enum class Outcome {
        Applied,      // the edits (possibly none, as in the readings-only layout) are to be made
        EmptyReading, // nothing to do, silently
        NeedsSpaces,  // the result was made without spaces between its units
        Segmented,    // the result was made with word segmentation
    };

    struct Plan {
        Outcome outcome = Outcome::EmptyReading;
        std::vector<Edit> edits;
        // Where the caret goes afterwards: the character's position in the edited text.
        int caret = 0;
    };

    // `markRight` is the right mark of the side-by-side layouts; `character` the character's own
    // bytes (the first two of the reading list).
    ReadingApplier(std::uint32_t options, std::string markRight);

    Plan Make(const std::string& text, int position, std::string_view character,
              std::string_view reading) const;

    // Carries the edits out on a text (what the result box does with them).
    static void Apply(std::string& text, const std::vector<Edit>& edits);

  private:
    Plan CharacterLeft(const std::string& text, int position, const std::string& reading) const;
    Plan ReadingLeft(const std::string& text, int position, const std::string& reading) const;
    Plan TwoLine(const std::string& text, int position, std::string_view character,
                 const std::string& reading) const;

    std::uint32_t options_;
    std::string markRight_;
};

} // namespace lumeqa::exports
