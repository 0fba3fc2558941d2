#pragma once

#include "IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa::app {

// The access object of the settings file "dat/Vantaleo.ini": one path and the four operations
// the program reads and writes its settings with. The rules (missing key, leading number,
// field width, failed writes) are those of platform::IniFile. Texts are GB18030.
class CSettingsFile {
  public:
    CSettingsFile() = default;
    explicit CSettingsFile(std::string path) : file_(std::move(path)) {}

    // The settings file of a working directory: working directory + "/dat/Vantaleo.ini".
    static std::string PathIn(const std::string& workingDirectory);

    void SetPath(std::string path) { file_ = platform::IniFile(std::move(path)); }
    const std::string& Path() const { return file_.Path(); }

    // The value, or `defaultValue` when the key is missing, cut to a field of `size` bytes
    // (at most size - 1 bytes).
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, size_t size) const;
    // The value's leading decimal number (0 when it does not start with one), or
    // `defaultValue` when the key is missing.
    std::int32_t ReadInt(std::string_view section, std::string_view key,
                         std::int32_t defaultValue) const;
    // Every key of a section from one reading of the file, for a reader of many keys (the same
    // rules as ReadString and ReadInt).
    platform::IniSection ReadSection(std::string_view section) const;
    // False when the file could not be written (the value is then kept in memory for the run).
    bool WriteString(std::string_view section, std::string_view key, std::string_view text);
    // The integer in decimal ("%d") through WriteString.
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value);

  private:
    platform::IniFile file_{std::string()};
};

} // namespace lumeqa::app
