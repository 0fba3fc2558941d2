#include "ColorText.h"

#include <gtest/gtest.h>

#include <ostream>

using lumeqa::app::ColorFromText;
using lumeqa::app::ColorToText;
using lumeqa::platform::ColorRef;
using lumeqa::platform::Rgb;

namespace {

struct TextCase {
    const char* text;
    ColorRef expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ColorTextReading : public ::testing::TestWithParam<TextCase> {};

TEST_P(ColorTextReading, ReadsRedGreenBlue) {
    ColorRef c = ColorFromText(GetParam().text);
    EXPECT_EQ(c, GetParam().expected) << "\"" << GetParam().text << "\" gave " << std::hex << c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTextReading,
    ::testing::Values(TextCase{"007777", Rgb(0x00, 0x77, 0x77)},
                      TextCase{"FF77FF", Rgb(0xFF, 0x77, 0xFF)},
                      TextCase{"8000FF", Rgb(0x80, 0x00, 0xFF)},
                      TextCase{"ff0000", Rgb(0xFF, 0, 0)}, // lower case accepted
                      TextCase{"aBcDeF", Rgb(0xAB, 0xCD, 0xEF)},
                      TextCase{"FF", Rgb(0xFF, 0, 0)}, // missing characters are 0
                      TextCase{"F", Rgb(0xF0, 0, 0)}, TextCase{"", Rgb(0, 0, 0)},
                      TextCase{"GG7777", Rgb(0, 0x77, 0x77)}, // non-digits are 0
                      TextCase{"7G7 7z", Rgb(0x70, 0x70, 0x70)},
                      TextCase{"1234567", Rgb(0x12, 0x34, 0x56)}, // seventh ignored
                      TextCase{"0000FF", Rgb(0, 0, 0xFF)}));

TEST(ColorText, WritesRedGreenBlueInUpperCase) {
    EXPECT_EQ(ColorToText(Rgb(0, 0, 0xFF)), "0000FF"); // pure blue
    EXPECT_EQ(ColorToText(Rgb(0xFF, 0, 0)), "FF0000");
    EXPECT_EQ(ColorToText(Rgb(0xAB, 0xCD, 0xEF)), "ABCDEF");
    EXPECT_EQ(ColorToText(Rgb(0, 0, 0)), "000000");
}

TEST(ColorText, EveryWrittenColourReadsBack) {
    for (unsigned r = 0; r < 256; r += 15)
        for (unsigned g = 0; g < 256; g += 17)
            for (unsigned b = 0; b < 256; b += 51) {
                ColorRef c = Rgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b));
                std::string text = ColorToText(c);
                ASSERT_EQ(text.size(), 6u);
                ASSERT_EQ(ColorFromText(text), c) << text;
            }
}

} // namespace
