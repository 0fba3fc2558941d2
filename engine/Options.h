#pragma once

#include <cstdint>

namespace lumeqa {

// Bits of the options word that drives a conversion pass.
enum Option : uint32_t {
    OptToneDigits = 0x0001,
    OptCapitalize = 0x0002,
    OptUpperCase = 0x0004,
    OptInitialsOnly = 0x0008,
    OptHanziOnly = 0x0010,
    OptAddSpaces = 0x0020,
    OptTraditional = 0x0040,
    OptToneMarks = 0x0080,
    OptPrintForms = 0x0100,
    LayoutPinyinAbove = 0x0200,
    LayoutHanziAbove = 0x0400,
    LayoutHanziLeft = 0x0800,
    LayoutPinyinLeft = 0x1000,
    OptEditPolyphones = 0x2000,
    OptZhuyin = 0x4000,
    OptSegment = 0x8000,
};

inline constexpr uint32_t TwoLineLayouts = LayoutPinyinAbove | LayoutHanziAbove;

inline constexpr bool IsTwoLineLayout(uint32_t options) {
    return (options & TwoLineLayouts) != 0;
}

} // namespace lumeqa
