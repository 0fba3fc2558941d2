#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lumeqa::cli {

// Finds the data folder when none is given: "dat" in the current directory if it exists,
// else the installed data beside the program (the program's folder joined with
// InstalledDataFromBin).
class DataFolderLocator {
  public:
    // The installed data folder relative to the folder of the installed program.
    static const char* const InstalledDataFromBin;

    DataFolderLocator(std::filesystem::path currentDirectory, std::filesystem::path executable,
                      std::filesystem::path installedFromBin = InstalledDataFromBin);

    // The folders tried, in order.
    std::vector<std::filesystem::path> Candidates() const;
    // The first candidate that is a folder.
    std::optional<std::filesystem::path> Locate() const;

  private:
    std::filesystem::path currentDirectory_;
    std::filesystem::path executable_;
    std::filesystem::path installedFromBin_;
};

} // namespace lumeqa::cli
