#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumeqa {
class DataFiles;
}

// Helpers for the unit tests: fixtures are written in UTF-8 and turned into the engine's
// encoding here.
namespace lumeqa::test {

// The data files of the system, as the program gives them to its engine.
DataFiles* SystemFiles();

// UTF-8 text to GB18030.
std::string G(std::string_view utf8);
// GB18030 text to UTF-8 (for readable failure messages and comparisons).
std::string U(std::string_view gb);
// A segmentation word-list file: each word (UTF-8 here) in GB18030, followed by CR LF.
std::string WordFile(std::initializer_list<const char*> words);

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

// While it lives, file permissions are checked as an unprivileged user: a suite that runs as
// root (to which file modes mean nothing) takes the user "nobody" as its effective user. Does
// nothing for a suite that runs unprivileged already.
class ScopedUnprivilegedUser {
  public:
    ScopedUnprivilegedUser();
    ~ScopedUnprivilegedUser();
    ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
    ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

    // Gives a folder and everything in it to that user (a suite running unprivileged owns it
    // already), so that the user may write there.
    static void GiveFolder(const std::string& path);

  private:
    bool switched_ = false;
};

} // namespace lumeqa::test
