#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lumeqa::bench {

// A folder for a benchmark's data files, removed with the object.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name) {
        path_ = (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
                    .string();
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace lumeqa::bench
