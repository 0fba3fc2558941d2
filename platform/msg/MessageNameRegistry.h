#pragma once

#include "WindowMessages.h"
#include "lumeqa_msg_export.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::platform {

// Numbers for named messages: the first request for a name gets the next free number of
// FirstRegisteredMessage .. LastRegisteredMessage, and every later request for the same name
// (compared ignoring the case of ASCII letters) the same number. An empty name, or a new name
// once the range is used up, gets 0. Safe to use from any thread.
class LUMEQA_MSG_EXPORT MessageNameRegistry {
  public:
    UINT Register(std::string_view name);

  private:
    std::mutex mutex_;
    std::vector<std::string> names_; // names_[i] has number FirstRegisteredMessage + i
};

} // namespace lumeqa::platform
