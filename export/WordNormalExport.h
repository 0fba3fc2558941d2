#pragma once

#include "DispatchDriver.h"
#include "HtmlBuilder.h"
#include "RubyUnit.h"

namespace lumeqa::exports {

// The normal Word export on a running "Word.Application": a new document in its visible
// window, built unit by unit, one equation field per ruby unit. The document stays open and
// unsaved. The run says whether a call failed, and why.
class WordNormalExport {
  public:
    static platform::AutomationRun Run(const platform::DispatchPtr& application,
                                       const RubyUnits& units, bool pinyinAbove,
                                       const HtmlStyle& style, bool addSpace);
};

} // namespace lumeqa::exports
