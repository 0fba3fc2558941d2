#pragma once

#include "ReplaceList.h"

namespace lumeqa::app {

class CSettingsFile;

// The replacement table of section "ReplacePinyin": NeedReplace, Count and the pairs S1/D1,
// S2/D2, ... up to Count (texts cut to 63 bytes). A pair with an empty or missing find text is
// skipped. The section is read from the file once; Count may be far larger than the list (a
// list cut short, a hand-edited file), so only the pairs present are visited.
class ReplaceListLoader {
  public:
    static constexpr const char* Section = "ReplacePinyin";
    static constexpr size_t FieldSize = 64;

    struct StoredTable {
        bool needReplace = false;
        ReplaceList pairs;
    };

    explicit ReplaceListLoader(const CSettingsFile& file) : file_(file) {}

    // The switch and the pairs as the file holds them.
    StoredTable Read() const;
    // Fills the switch and the list (emptied first) from the file.
    void LoadReplaceList(bool& needReplace, ReplaceList& list) const;

  private:
    const CSettingsFile& file_;
};

} // namespace lumeqa::app
