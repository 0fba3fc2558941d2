#pragma once

// Helpers shared by the fuzz targets.

#include "Services.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::fuzz {

// Stops the run with a message when an expectation fails: libFuzzer keeps the input.
inline void Expect(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "expectation failed: %s\n", what);
    std::abort();
}

// Prints a byte string with the non-printable bytes as \xNN.
inline void PrintBytes(const char* label, std::string_view s) {
    std::fprintf(stderr, "%s \"", label);
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "\"\n");
}

// The engine's data files read and written directly (the fuzz targets link the engine alone).
class PlainDataFiles : public DataFiles {
  public:
    DataFileRead Read(const std::string& path) override {
        DataFileRead read;
        std::error_code ec;
        const std::filesystem::file_status st = std::filesystem::status(path, ec);
        if (!std::filesystem::exists(st))
            return read; // Missing
        read.state = DataFileRead::State::Unreadable;
        if (!std::filesystem::is_regular_file(st)) {
            read.error = std::filesystem::is_directory(st) ? EISDIR : EINVAL;
            return read;
        }
        std::ifstream in(path, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in && !in.eof()) {
            read.error = EIO;
            return read;
        }
        read.state = DataFileRead::State::Loaded;
        read.bytes = std::move(bytes);
        return read;
    }
    FileReplaceResult Replace(const std::string& path, std::string_view bytes) override {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            return {FileReplaceResult::Status::Failed, 0};
        return {};
    }

    // One shared instance (the class holds nothing).
    static PlainDataFiles* Get() {
        static PlainDataFiles files;
        return &files;
    }
};

// One scratch folder per fuzzing process, removed when the process exits normally.
class ScratchFolder {
  public:
    static ScratchFolder& Get() {
        static ScratchFolder folder;
        return folder;
    }
    const std::string& path() const { return path_; }

    // Writes a file below the folder, creating the folders on its path.
    void Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::path p = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Expect(static_cast<bool>(out), "scratch file written");
    }
    void Remove(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove(path_ + "/" + name, ec);
    }

  private:
    ScratchFolder() {
        // In memory when the system offers it: the writer syncs every file it writes.
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lumeqa-fuzz-XXXXXX").string();
        Expect(::mkdtemp(pattern.data()) != nullptr, "scratch folder created");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path_;
};

// Counts the messages the engine shows and keeps the last one.
class CountingMessages : public MessageService {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        ++count;
        lastText = text;
        lastCaption = caption;
    }
    int count = 0;
    std::string lastText, lastCaption;
};

// Splits the bytes at every NUL into at most `parts` pieces (the last takes the rest, NULs
// included). Missing pieces are empty.
inline std::vector<std::string> SplitParts(std::string_view data, size_t parts) {
    std::vector<std::string> out;
    while (out.size() + 1 < parts) {
        size_t nul = data.find('\0');
        if (nul == std::string_view::npos)
            break;
        out.emplace_back(data.substr(0, nul));
        data.remove_prefix(nul + 1);
    }
    out.emplace_back(data);
    out.resize(parts);
    return out;
}

// The text up to its first NUL byte, as the readers take a file.
inline std::string UpToNul(std::string_view s) {
    return std::string(s.substr(0, s.find('\0')));
}

} // namespace lumeqa::fuzz
