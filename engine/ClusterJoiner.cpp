#include "ClusterJoiner.h"

#include "Gb18030.h"

#include <algorithm>
#include <iterator>

namespace lumeqa {

namespace {

struct Range {
    uint32_t first, last;
};

// Four-byte GB18030 sequences of the Basic Multilingual Plane by their index ((((b1 - 0x81) * 10
// + b2 - 0x30) * 126 + b3 - 0x81) * 10 + b4 - 0x30); each range is one of code points that
// GB18030 maps to consecutive indexes (none of them has a two-byte form).
constexpr Range BmpExtend[] = {
    {596, 707},     // U+0300-U+036F
    {6546, 6625},   // U+1AB0-U+1AFF
    {7330, 7393},   // U+1DC0-U+1DFF
    {8097, 8144},   // U+20D0-U+20FF
    {39060, 39075}, // U+FE00-U+FE0F
    {39092, 39107}, // U+FE20-U+FE2F
};
constexpr Range BmpPictographic[] = {
    {38, 38},       // U+00A9
    {43, 43},       // U+00AE
    {7950, 7950},   // U+203C
    {7963, 7963},   // U+2049
    {8174, 8174},   // U+2122
    {8197, 8197},   // U+2139
    {8262, 8263},   // U+2194-U+2195
    {8279, 8280},   // U+21A9-U+21AA
    {8610, 8611},   // U+231A-U+231B
    {8624, 8624},   // U+2328
    {8720, 8720},   // U+2388
    {8791, 8791},   // U+23CF
    {8817, 8827},   // U+23E9-U+23F3
    {8832, 8834},   // U+23F8-U+23FA
    {8984, 8984},   // U+24C2
    {9084, 9085},   // U+25AA-U+25AB
    {9094, 9094},   // U+25B6
    {9102, 9102},   // U+25C0
    {9152, 9155},   // U+25FB-U+25FE
    {9157, 9172},   // U+2600-U+2612
    {9174, 9285},   // U+2614-U+2685
    {9296, 9413},   // U+2690-U+2705
    {9416, 9426},   // U+2708-U+2712
    {9428, 9428},   // U+2714
    {9430, 9430},   // U+2716
    {9437, 9437},   // U+271D
    {9441, 9441},   // U+2721
    {9448, 9448},   // U+2728
    {9459, 9460},   // U+2733-U+2734
    {9476, 9476},   // U+2744
    {9479, 9479},   // U+2747
    {9484, 9484},   // U+274C
    {9486, 9486},   // U+274E
    {9491, 9493},   // U+2753-U+2755
    {9495, 9495},   // U+2757
    {9507, 9511},   // U+2763-U+2767
    {9557, 9559},   // U+2795-U+2797
    {9569, 9569},   // U+27A1
    {9584, 9584},   // U+27B0
    {9599, 9599},   // U+27BF
    {9972, 9973},   // U+2934-U+2935
    {10437, 10439}, // U+2B05-U+2B07
    {10459, 10460}, // U+2B1B-U+2B1C
    {10512, 10512}, // U+2B50
    {10517, 10517}, // U+2B55
    {11700, 11700}, // U+3030
    {11713, 11713}, // U+303D
    {12090, 12090}, // U+3297
    {12092, 12092}, // U+3299
};
// Pictographs with a two-byte form.
constexpr uint16_t TwoBytePictographic[] = {
    0xA1E1, // U+2642
    0xA1E2, // U+2640
    0xA1EF, // U+2605
    0xA849, // U+2196
    0xA84A, // U+2197
    0xA84B, // U+2198
    0xA84C, // U+2199
    0xA891, // U+2609
};
// Pictographs beyond the Basic Multilingual Plane, by code point.
constexpr Range SupplementaryPictographic[] = {
    {0x1F000, 0x1F0FF}, {0x1F10D, 0x1F10F}, {0x1F12F, 0x1F12F}, {0x1F16C, 0x1F171},
    {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1AD, 0x1F1E5},
    {0x1F201, 0x1F20F}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A},
    {0x1F23C, 0x1F23F}, {0x1F249, 0x1F3FA}, {0x1F400, 0x1F53D}, {0x1F546, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F774, 0x1F77F}, {0x1F7D5, 0x1F7FF}, {0x1F80C, 0x1F80F},
    {0x1F848, 0x1F84F}, {0x1F85A, 0x1F85F}, {0x1F888, 0x1F88F}, {0x1F8AE, 0x1F8FF},
    {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1FAFF}, {0x1FC00, 0x1FFFD},
};

constexpr uint32_t ZeroWidthJoiner = 7919;      // U+200D
constexpr uint32_t FirstSupplementary = 189000; // 0x90 0x30 0x81 0x30, U+10000

bool InRanges(const Range* begin, const Range* end, uint32_t value) {
    const Range* r = std::upper_bound(
        begin, end, value, [](uint32_t v, const Range& range) { return v < range.first; });
    return r != begin && value <= std::prev(r)->last;
}

template <size_t N> bool In(const Range (&ranges)[N], uint32_t value) {
    return InRanges(ranges, ranges + N, value);
}

} // namespace

ClusterJoiner::Kind ClusterJoiner::KindOf(std::string_view c) {
    const auto b = [&](size_t k) {
        return static_cast<uint32_t>(static_cast<unsigned char>(c[k]));
    };
    if (c.size() == 1)
        return b(0) < 0x20 || b(0) == 0x7F ? Kind::Control : Kind::Other;
    if (c.size() == 2) {
        const auto code = static_cast<uint16_t>(b(0) << 8 | b(1));
        if (code < TwoBytePictographic[0] || code > std::end(TwoBytePictographic)[-1])
            return Kind::Other; // every Chinese character
        return std::binary_search(std::begin(TwoBytePictographic), std::end(TwoBytePictographic),
                                  code)
                   ? Kind::Pictographic
                   : Kind::Other;
    }
    if (c.size() != 4)
        return Kind::Other;
    const uint32_t index =
        (((b(0) - 0x81) * 10 + b(1) - 0x30) * 126 + b(2) - 0x81) * 10 + b(3) - 0x30;
    if (index < FirstSupplementary) {
        if (index == ZeroWidthJoiner)
            return Kind::Zwj;
        if (In(BmpExtend, index))
            return Kind::Extend;
        return In(BmpPictographic, index) ? Kind::Pictographic : Kind::Other;
    }
    const uint32_t cp = index - FirstSupplementary + 0x10000;
    if ((cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) ||
        (cp >= 0xE0100 && cp <= 0xE01EF))
        return Kind::Extend;
    if (cp >= 0x1F1E6 && cp <= 0x1F1FF)
        return Kind::RegionalIndicator;
    return In(SupplementaryPictographic, cp) ? Kind::Pictographic : Kind::Other;
}

bool ClusterJoiner::NextOf(Kind kind) {
    bool joins = false;
    switch (kind) {
    case Kind::Extend:
    case Kind::Zwj:
        joins = previous_ != Kind::None && previous_ != Kind::Control;
        break;
    case Kind::RegionalIndicator:
        joins = regionalOpen_;
        break;
    case Kind::Pictographic:
        joins = previous_ == Kind::Zwj && pictographJoin_;
        break;
    default:
        break;
    }
    regionalOpen_ = kind == Kind::RegionalIndicator && !joins;
    if (kind == Kind::Zwj) {
        pictographJoin_ = joins && pictographRun_;
        pictographRun_ = false;
    } else if (kind == Kind::Pictographic) {
        pictographRun_ = true;
    } else if (kind != Kind::Extend || !joins) {
        pictographRun_ = false;
    }
    previous_ = kind;
    return joins;
}

} // namespace lumeqa
