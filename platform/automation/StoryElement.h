#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumeqa::platform {

// How a character looks. An empty font name or a zero size is the document's default.
struct CharFormat {
    std::string font;                   // UTF-8
    float size = 0;                     // points
    std::optional<std::uint32_t> color; // 0xRRGGBB; none: automatic
    bool operator==(const CharFormat&) const = default;
};

enum class RubyAlign { Center, DistributeLetter, DistributeSpace, Left, Right };

// A base text with its reading over it. The base takes the format of its story element.
struct RubyText {
    std::string base;       // UTF-8
    std::string annotation; // UTF-8
    CharFormat annotationFormat;
    RubyAlign align = RubyAlign::Center;
};

// One position of a document's text: a character, a line break, the mark that ends a paragraph,
// the start or the end of a field (the characters between them are the field's code), or a
// base text with its ruby.
struct StoryElement {
    enum class Kind : std::uint8_t { Char, LineBreak, ParagraphMark, FieldBegin, FieldEnd, Ruby };
    Kind kind = Kind::Char;
    char32_t ch = 0;
    CharFormat format;
    std::uint32_t field = 0; // FieldBegin and FieldEnd: the field's number
    std::shared_ptr<const RubyText> ruby;

    bool IsFieldMark() const { return kind == Kind::FieldBegin || kind == Kind::FieldEnd; }
    bool EndsLine() const { return kind == Kind::LineBreak || kind == Kind::ParagraphMark; }
};

} // namespace lumeqa::platform
