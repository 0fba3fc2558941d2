#include "TestSupport.h"

#include "DataFileAccess.h"
#include "SystemDataFiles.h"
#include "TextCodec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/types.h>
#include <unistd.h>

namespace lumeqa::test {

DataFiles* SystemFiles() {
    return &platform::SystemDataFiles::Instance();
}

std::string G(std::string_view utf8) {
    return platform::Utf8ToGb18030(utf8);
}
std::string U(std::string_view gb) {
    return platform::Gb18030ToUtf8(gb);
}
std::string WordFile(std::initializer_list<const char*> words) {
    std::string file;
    for (const char* w : words)
        file += G(w) + "\r\n";
    return file;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumeqa-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, std::string_view bytes) const {
    std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::WriteScrambled(const std::string& relative, std::string_view text) const {
    std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    if (!WriteScrambledFile(SystemFiles(), std::string(text), p.string()).Ok())
        throw std::runtime_error("cannot write " + p.string());
}

namespace {
// The user "nobody" of Debian.
constexpr uid_t UnprivilegedUid = 65534;
constexpr gid_t UnprivilegedGid = 65534;
} // namespace

ScopedUnprivilegedUser::ScopedUnprivilegedUser() {
    if (::geteuid() != 0)
        return;
    if (::setegid(UnprivilegedGid) != 0 || ::seteuid(UnprivilegedUid) != 0)
        throw std::runtime_error("cannot take the unprivileged user");
    switched_ = true;
}

ScopedUnprivilegedUser::~ScopedUnprivilegedUser() {
    if (!switched_)
        return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0)
        std::abort();
}

void ScopedUnprivilegedUser::GiveFolder(const std::string& path) {
    if (::geteuid() != 0)
        return;
    auto give = [](const std::filesystem::path& p) {
        if (::lchown(p.c_str(), UnprivilegedUid, UnprivilegedGid) != 0)
            throw std::runtime_error("cannot give " + p.string() + " away");
    };
    give(path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        give(entry.path());
}

} // namespace lumeqa::test
