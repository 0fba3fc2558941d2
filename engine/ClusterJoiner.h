#pragma once

#include <cstdint>
#include <string_view>

namespace lumeqa {

// Finds, character by character, where a GB18030 text keeps a grapheme cluster together: a
// character continues the cluster of the one before it when it is
// - a combining mark (U+0300-036F, U+1AB0-1AFF, U+1DC0-1DFF, U+20D0-20FF, U+FE20-FE2F), a
//   variation selector (U+FE00-FE0F, U+E0100-E01EF), an emoji modifier (U+1F3FB-1F3FF), a tag
//   (U+E0020-E007F) or the joiner U+200D, after anything but a control character;
// - the second regional indicator of a pair (a flag);
// - a pictograph after a joiner that follows a pictograph (an emoji joined by U+200D).
// These are the rules of Unicode's extended grapheme clusters that matter for the text the
// passes copy through; others (Hangul syllables, prepended and spacing marks) are left out.
class ClusterJoiner {
  public:
    // Takes the next character of the text (its one, two or four bytes). True when it
    // continues the cluster of the character before it.
    bool Next(std::string_view character) {
        const auto lead = static_cast<unsigned char>(character[0]);
        if (character.size() == 1 ? IsPlainAscii(lead)
                                  : character.size() == 2 && IsPlainPair(lead)) {
            Clear();
            return false;
        }
        return NextOf(KindOf(character));
    }

    // Most characters continue nothing and are no pictograph: printable ASCII, and the two-byte
    // characters outside the symbol rows 0xA1 to 0xA8 (every Chinese character). A pass may
    // test them by their first byte and call Clear instead of Next.
    static bool IsPlainAscii(unsigned char byte) { return byte >= 0x20 && byte != 0x7F; }
    static bool IsPlainPair(unsigned char lead) { return lead < 0xA1 || lead > 0xA8; }
    // Takes a character that IsPlainAscii or IsPlainPair accepts.
    void Clear() {
        // All four fields, so that the stores merge into one.
        previous_ = Kind::Other;
        pictographRun_ = false;
        pictographJoin_ = false;
        regionalOpen_ = false;
    }

  private:
    enum class Kind : uint8_t {
        None,
        Other,
        Control,
        Extend,
        Zwj,
        RegionalIndicator,
        Pictographic
    };
    static Kind KindOf(std::string_view character);
    bool NextOf(Kind kind);

    Kind previous_ = Kind::None;
    bool pictographRun_ = false;  // the cluster so far is a pictograph with marks
    bool pictographJoin_ = false; // the joiner just taken follows such a run
    bool regionalOpen_ = false;   // the last character is a regional indicator without its pair
};

} // namespace lumeqa
