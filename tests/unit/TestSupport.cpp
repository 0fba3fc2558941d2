#include "TestSupport.h"

#include "ScrambledFile.h"
#include "TextCodec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace lumeqa::test {

std::string G(std::string_view utf8) {
    return platform::Utf8ToGb18030(utf8);
}
std::string U(std::string_view gb) {
    return platform::Gb18030ToUtf8(gb);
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
    if (!WriteScrambledFile(std::string(text), p.string()))
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace lumeqa::test
