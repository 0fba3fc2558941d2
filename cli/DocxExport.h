#pragma once

#include <iosfwd>
#include <string>

namespace lumeqa::cli {

// The --docx output: the document the fast Word export saves, made by the program's own Word
// server from the converted text, with the export settings' defaults (宋体, 36 and 24 points,
// centred, red).
class DocxExport {
  public:
    // Writes the document of a result (GB18030) to `path`, or to `out` when the path is "-".
    // Returns what went wrong, empty when it was written.
    static std::string Write(const std::string& path, const std::string& result, bool pinyinAbove,
                             std::ostream& out);
};

} // namespace lumeqa::cli
