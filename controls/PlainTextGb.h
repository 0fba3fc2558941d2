#pragma once

#include <QString>

#include <string>

namespace lumeqa::controls {

// GB18030 text as the plain text of a text box: "\r\n" and a lone "\r" or "\n" each end a line.
QString PlainTextFromGb(const std::string& gb);

} // namespace lumeqa::controls
