#pragma once

#include "DispatchObject.h"
#include "OfficeApplication.h"

namespace lumeqa::platform {

// "wps.application": an office server whose members are called by name (Visible, Documents,
// Selection, Fields, Code, ...), on the document model of OfficeApplication. Its documents are
// shown in WPS Office when that is installed.
class WpsApplicationServer {
  public:
    static constexpr const char* ProgId = "wps.application";
    static const ServerMembers& Members();
    // A new instance; `options.members` and `options.program` are set here.
    static DispatchPtr Create(OfficeServerOptions options);
};

} // namespace lumeqa::platform
