#pragma once

#include <string>
#include <vector>

class QTextDocument;

namespace lumeqa::controls {

// The GB18030 form of a plain-text document and the correspondence between the document's
// positions (UTF-16 units, one for each paragraph or line separator) and the byte positions of
// that form, in which every line break is "\r\n" and a non-breaking space a space.
class GbTextMap {
  public:
    explicit GbTextMap(const QTextDocument& document);

    const std::string& Text() const { return text_; }
    int ByteLength() const { return static_cast<int>(text_.size()); }
    // The positions of the text run from 0 to DocLength() (the end).
    int DocLength() const { return static_cast<int>(byteOf_.size()) - 1; }

    // The byte position of a document position (clamped to the text); the low half of a
    // surrogate pair gives its character's start.
    int ByteOf(int docPos) const;
    // The document position of the character that holds a byte; a negative position or one past
    // the end gives the end.
    int DocOf(int bytePos) const;

  private:
    std::string text_;
    std::vector<int> byteOf_;
};

} // namespace lumeqa::controls
