#pragma once

#include "DispatchObject.h"
#include "HtmlBuilder.h"
#include "RubyUnit.h"

namespace lumeqa::exports {

// The WPS export on a running "wps.application": a new document in its visible window, one
// equation field per ruby unit, every member called by name. A call that fails is passed over
// (calls on an object that was not obtained do nothing), so the document may stay partial.
class WpsExport {
  public:
    static void Run(const platform::DispatchPtr& application, const RubyUnits& units,
                    bool pinyinAbove, const HtmlStyle& style, bool addSpace);
};

} // namespace lumeqa::exports
