#pragma once

#include <string>
#include <string_view>

namespace lumeqa::exports {

// The plain-text export of the result box: the name the save dialog suggests and the write,
// which adds the text at the end of the chosen file (created when missing, never truncated).
class TextExport {
  public:
    static constexpr const char* DefaultExtension = "h";

    // "Wenlix." with everything after the last '.' of the dropped file's path (the directories
    // included in the search), or "Wenlix.txt" when the path is empty or has no '.'.
    static std::string SuggestedName(std::string_view droppedFilePath);

    // Appends the bytes to the file as they are (no header, no conversion). False when the file
    // could not be opened or written.
    static bool AppendToFile(const std::string& path, std::string_view bytes);
};

} // namespace lumeqa::exports
