#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumeqa::platform {

// The keys of one section of an INI file as they stood when the file was read, for a reader
// that asks for many keys: the file is read and parsed once, and a key is then found by its
// name directly. Names are compared ignoring the case of ASCII letters; of two keys with the
// same name the first one counts. The reading rules are those of IniFile.
class IniSection {
  public:
    // Adds a key, unless the section already holds one of that name.
    void Add(std::string_view key, std::string value);
    // Sets the value of a key, adding it when it is missing.
    void Set(std::string_view key, std::string value);

    // The value of a key, or nothing when it is missing.
    std::optional<std::string> Value(std::string_view key) const;
    // The value, or `defaultValue` when the key is missing, cut to a field of `size` bytes.
    std::string ReadString(std::string_view key, std::string_view defaultValue, size_t size) const;
    // The leading decimal number of the value, or `defaultValue` when the key is missing.
    std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) const;

    // The names of the keys as they are written, in the order they were added.
    const std::vector<std::string>& Names() const { return names_; }

  private:
    static std::string Folded(std::string_view key);

    std::vector<std::string> names_;
    std::unordered_map<std::string, std::string> values_; // by folded name
};

} // namespace lumeqa::platform
