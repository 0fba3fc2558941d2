#pragma once

#include "DispatchObject.h"
#include "OfficeApplication.h"

namespace lumeqa::platform {

// "Word.Application": an office server whose members have the dispatch identifiers of Word's
// type library (Visible 23, Documents 6, Selection 5, Add 14, TypeText 507, ...), on the
// document model of OfficeApplication.
class WordApplicationServer {
  public:
    static constexpr const char* ProgId = "Word.Application";
    static const ServerMembers& Members();
    // A new instance; `options.members` is set here.
    static DispatchPtr Create(OfficeServerOptions options);
};

} // namespace lumeqa::platform
