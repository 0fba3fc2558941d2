#pragma once

#include <string>
#include <string_view>

// Helpers for the unit tests: fixtures are written in UTF-8 and turned into the engine's
// encoding here.
namespace lumeqa::test {

// UTF-8 text to GB18030.
std::string G(std::string_view utf8);
// GB18030 text to UTF-8 (for readable failure messages and comparisons).
std::string U(std::string_view gb);

// A fresh empty directory under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file below the directory (creating folders), bytes as given.
    void Write(const std::string& relative, std::string_view bytes) const;
    // Writes a scrambled data file below the directory.
    void WriteScrambled(const std::string& relative, std::string_view text) const;

  private:
    std::string path_;
};

} // namespace lumeqa::test
