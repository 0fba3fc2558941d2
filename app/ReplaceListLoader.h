#pragma once

#include "ReplaceList.h"

namespace lumeqa::app {

class CSettingsFile;

// The replacement table of section "ReplacePinyin": NeedReplace, Count and the pairs S1/D1,
// S2/D2, ... up to Count (texts cut to 63 bytes). A pair with an empty find text is skipped.
class ReplaceListLoader {
  public:
    static constexpr const char* Section = "ReplacePinyin";
    static constexpr size_t FieldSize = 64;

    explicit ReplaceListLoader(const CSettingsFile& file) : file_(file) {}

    // Fills the switch and the list (emptied first) from the file.
    void LoadReplaceList(bool& needReplace, ReplaceList& list) const;

  private:
    const CSettingsFile& file_;
};

} // namespace lumeqa::app
