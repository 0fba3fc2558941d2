#pragma once

#include "StoryElement.h"

#include <string>
#include <vector>

namespace lumeqa::platform {

// Writes a document's text as an Office Open XML word-processing file (.docx): the package
// parts, one paragraph per paragraph mark, runs with their fonts (w:rFonts, East Asian font
// included), sizes (w:sz and w:szCs in half-points) and colours, bases with readings as w:ruby,
// and fields as complex fields whose code is the field's code. A field is written without a
// result and marked for updating: each program computes it when it opens the document (a
// result kept beside the code would be shown twice by a program that builds the overlay of an
// equation field from its code).
class DocxWriter {
  public:
    // The main part, word/document.xml.
    static std::string DocumentXml(const std::vector<StoryElement>& elements);
    // Writes the package to `path` (replacing the file only once it is complete). False with a
    // description of the failure in `error` when it could not be written.
    static bool Write(const std::string& path, const std::vector<StoryElement>& elements,
                      std::string& error);
};

} // namespace lumeqa::platform
