#pragma once

#include "IniSection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::platform {

// The text of an INI file: section header lines ("[name]") followed by key lines
// ("key=value"). The text is bytes (GB18030 for the settings file); section and key names are
// compared ignoring the case of ASCII letters, and the first matching section and key win.
// Lines that are neither (blank lines, comments starting with ";", lines without "=") are
// kept but never match. Changing a value rewrites only the line of that key; every other line
// keeps its bytes and its line ending.
class IniDocument {
  public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The value of a key: the text after the first "=", white space trimmed at both ends and
    // one pair of enclosing quotation marks (" or ') removed. Empty when the section or the key
    // is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Every key of a section with its value (as Value gives it): the first section of that
    // name, empty when there is none.
    IniSection Section(std::string_view section) const;

    // Sets the value of a key as "key=value". A missing key is added after the last non-blank
    // line of its section, a missing section at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

    // The name of a section header line, or empty when the line is no header.
    static std::optional<std::string_view> SectionName(std::string_view line);
    // Splits a key line into its trimmed key and raw value. False for any other line.
    static bool SplitKeyLine(std::string_view line, std::string_view& key, std::string_view& value);
    // Compares names ignoring the case of ASCII letters; the bytes of a double-byte character
    // are compared as they are.
    static bool SameName(std::string_view a, std::string_view b);
    // A raw value as Value gives it: white space trimmed at both ends, then one pair of
    // enclosing quotation marks removed.
    static std::string_view Unquoted(std::string_view raw);

  private:
    struct Line {
        std::string text; // without its line ending
        std::string end;  // "\n", "\r\n" or empty for a last line without one
    };

    // Index of the first header line of a section, or npos.
    size_t FindSection(std::string_view section) const;
    // Index of the first key line of `key` in the section starting at header line `header`.
    size_t FindKey(size_t header, std::string_view key) const;
    // Index one past the last line of the section starting at `header`.
    size_t SectionEnd(size_t header) const;
    void Insert(size_t at, std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\n";
};

} // namespace lumeqa::platform
