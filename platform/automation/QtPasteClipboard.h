#pragma once

#include "PasteClipboard.h"

namespace lumeqa::platform {

// The system clipboard as pasting sees it: its "text/html" and its plain text.
class QtPasteClipboard final : public PasteClipboard {
  public:
    Content Read() override;
    void Clear() override;
};

} // namespace lumeqa::platform
