#pragma once

#include <string>
#include <string_view>

namespace lumeqa::exports {

// A font size as the export options dialog shows it: one decimal with a trailing ".0" removed,
// so 36 shows as "36" and 10.5 as "10.5".
std::string ExportSizeText(float size);

// A font size typed into the export options dialog: the text's leading decimal number (after
// white space: an optional sign, digits with an optional decimal point, an optional exponent).
// A text that does not start with a number, and a number no single-precision real can hold,
// read as 0.
float ReadExportSize(std::string_view text);

} // namespace lumeqa::exports
