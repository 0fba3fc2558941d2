#pragma once

#include <string>

namespace lumeqa {

// What one conversion gives back. Each conversion has its own: converting again (for the tip
// window, say) leaves the result another caller keeps untouched.
struct ConversionResult {
    // The converted text (GB18030).
    std::string Text;
    // The characters with phrase lines the pass met, in text order, one entry per occurrence:
    // the result box colours them.
    std::string PolyphonesFound;
    // The word being collected in segmentation mode when the pass ended (empty once the pass
    // has placed it).
    std::string WordPinyin;
    std::string WordHanzi;
};

} // namespace lumeqa
