#include "DataFolderLocator.h"

#ifndef LUMEQA_INSTALLED_DATA_FROM_BIN
#define LUMEQA_INSTALLED_DATA_FROM_BIN "../share/lumeqa/dat"
#endif

namespace lumeqa::cli {

const char* const DataFolderLocator::InstalledDataFromBin = LUMEQA_INSTALLED_DATA_FROM_BIN;

DataFolderLocator::DataFolderLocator(std::filesystem::path currentDirectory,
                                     std::filesystem::path executable,
                                     std::filesystem::path installedFromBin)
    : currentDirectory_(std::move(currentDirectory)), executable_(std::move(executable)),
      installedFromBin_(std::move(installedFromBin)) {}

std::vector<std::filesystem::path> DataFolderLocator::Candidates() const {
    std::vector<std::filesystem::path> candidates{currentDirectory_ / "dat"};
    if (!executable_.empty())
        candidates.push_back((executable_.parent_path() / installedFromBin_).lexically_normal());
    return candidates;
}

std::optional<std::filesystem::path> DataFolderLocator::Locate() const {
    for (const std::filesystem::path& candidate : Candidates()) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

} // namespace lumeqa::cli
