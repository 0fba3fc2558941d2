#pragma once

#include "DocumentViewer.h"
#include "HtmlBuilder.h"
#include "TextCodec.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumeqa::test {

// GB18030 of a UTF-8 literal.
inline std::string Gb(std::string_view utf8) {
    return platform::Utf8ToGb18030(utf8);
}

// Records what a server asks the desktop to show.
class FakeViewer final : public platform::DocumentViewer {
  public:
    bool canOpen = true;
    std::vector<Program> asked; // the programs CanOpen was asked about
    bool opens = true;
    std::vector<std::pair<std::string, Program>> opened;
    std::vector<std::string> failures;

    bool CanOpen(Program program) override {
        asked.push_back(program);
        return canOpen;
    }
    bool Open(const std::string& path, Program program) override {
        opened.emplace_back(path, program);
        return opens;
    }
    void ReportFailure(const std::string& message) override { failures.push_back(message); }
};

// A folder of its own under the system's temporary folder, removed with the object.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// The export settings of the examples: 宋体 for both, hanzi 36, pinyin 24, centred.
inline exports::HtmlStyle ExampleStyle() {
    return exports::HtmlStyle{};
}

} // namespace lumeqa::test
