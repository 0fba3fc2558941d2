#pragma once

#include "ExportStyle.h"

#include <optional>

namespace lumeqa::exports {

// Which optional controls the export options dialog shows.
struct ExportOptionsVisibility {
    bool colorPickers = false; // pickers 1100 and 1101
    bool addSpace = true;      // check box 1102 "加入空格"
    bool fastExport = false;   // check box 1103 "快速导出"
};

// Runs the export options dialog; the options the user confirmed (kept and saved by then), or
// nothing when the user cancelled. Tests put a fake in its place.
class ExportOptionsPrompt {
  public:
    virtual ~ExportOptionsPrompt() = default;
    virtual std::optional<ExportStyle> Run(const ExportOptionsVisibility& visibility) = 0;
};

} // namespace lumeqa::exports
