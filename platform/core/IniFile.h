#pragma once

#include "IniSection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumeqa::platform {

// One INI file on disk, read and written with the rules of the program's settings file:
//
// - The file is read anew for every value; a missing or unreadable file reads as empty, so
//   every key takes its default.
// - A string value is cut to its field: a field of `size` bytes (terminator included) holds at
//   most size - 1 bytes, and never the first half of a character (GB18030: a cut that would
//   split a double-byte or four-byte character ends before it). The default is cut the same
//   way.
// - An integer is the value's leading decimal number, with an optional sign; a value that does
//   not start with one reads as 0. Digits past the range of 32 bits wrap around.
// - A write replaces the file as a whole (written to a temporary file in the same directory and
//   renamed over the old one) and creates a missing file where the directory exists.
// - A write that fails (missing directory, read-only file) is remembered for the rest of the
//   run: every IniFile on the same path reads the new value from memory until a later write of
//   the same key reaches the file.
class IniFile {
  public:
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }

    // The value of a key (see IniDocument::Value), or nothing when it is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Every key of a section, from one reading of the file (values of failed writes included),
    // for a reader that asks for many keys.
    IniSection Section(std::string_view section) const;

    // The value, or `defaultValue` when the key is missing, cut to a field of `size` bytes.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, size_t size) const;
    // The leading decimal number of the value, or `defaultValue` when the key is missing.
    std::int32_t ReadInt(std::string_view section, std::string_view key,
                         std::int32_t defaultValue) const;
    // Writes the value; false when the file could not be written.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The leading decimal number of a text: leading white space, an optional "+" or "-", then
    // digits. 0 when there are no digits.
    static std::int32_t LeadingDecimal(std::string_view text);
    // A text cut to a field of `size` bytes, terminator included, on a character boundary.
    static std::string CutToField(std::string_view text, size_t size);

  private:
    std::string path_;
};

} // namespace lumeqa::platform
