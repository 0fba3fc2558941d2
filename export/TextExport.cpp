#include "TextExport.h"

#include <fstream>

namespace lumeqa::exports {

std::string TextExport::SuggestedName(std::string_view droppedFilePath) {
    const size_t dot = droppedFilePath.rfind('.');
    if (droppedFilePath.empty() || dot == std::string_view::npos)
        return "Wenlix.txt";
    return "Wenlix." + std::string(droppedFilePath.substr(dot + 1));
}

bool TextExport::AppendToFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

} // namespace lumeqa::exports
