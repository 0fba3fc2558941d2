#pragma once

#include "Services.h"

#include <string>

namespace lumeqa::platform {

// Traditional-to-simplified folding through OpenCC. The text goes from GB18030 to UTF-8,
// through the OpenCC configuration (by default "t2s.json", looked up in OpenCC's data folder
// when the name has no directory) and back. The configuration is opened at the first use and
// kept; when it cannot be opened, every call fails.
class OpenCcFolding : public TraditionalFolding {
  public:
    static constexpr const char* DefaultConfig = "t2s.json";

    explicit OpenCcFolding(std::string config = DefaultConfig);
    ~OpenCcFolding() override;
    OpenCcFolding(const OpenCcFolding&) = delete;
    OpenCcFolding& operator=(const OpenCcFolding&) = delete;

    // Bytes that do not form a GB18030 character come back as U+FFFD. A NUL byte is kept
    // (the text on each side of it is folded separately).
    bool ToSimplified(const std::string& in, std::string& out) override;

    // Why the last call failed (empty after a success).
    const std::string& LastError() const { return error_; }

  private:
    bool Open();
    bool FoldUtf8(const std::string& utf8, std::string& folded);

    std::string config_;
    void* handle_ = nullptr; // opencc_t
    bool openFailed_ = false;
    std::string openError_;
    std::string error_;
};

} // namespace lumeqa::platform
