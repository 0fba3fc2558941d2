#pragma once

#include "ExportStyle.h"

namespace lumeqa::exports {

// Where the export options dialog takes the options it opens with, and gives the ones the user
// confirmed to be kept and saved (the program's settings; a test's own value).
class ExportStyleStore {
  public:
    virtual ~ExportStyleStore() = default;
    virtual ExportStyle Current() const = 0;
    virtual void Keep(const ExportStyle& style) = 0;
};

} // namespace lumeqa::exports
