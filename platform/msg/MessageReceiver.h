#pragma once

#include "WindowMessages.h"
#include "lumeqa_msg_export.h"

namespace lumeqa::platform {

// What a window class gives the message layer: one entry point for every message sent, posted
// or raised by a timer to its handle. It runs on the user-interface thread.
class LUMEQA_MSG_EXPORT MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

} // namespace lumeqa::platform
