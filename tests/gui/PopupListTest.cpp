#include "PopupList.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumeqa::exports::PopupList;

std::string Gb(const char* utf8) {
    return lumeqa::platform::Utf8ToGb18030(utf8);
}

const std::string Tip = Gb("保持原注音不变\n");

int EightPixels(char) {
    return 8;
}

TEST(PopupList, LinesAreTheEntriesWithoutTheCharacter) {
    const PopupList list(Tip, Gb("中zhōng 中国 \n zhòng 中奖"));
    ASSERT_EQ(list.Lines().size(), 2u);
    EXPECT_EQ(list.Lines()[0], Gb("zhōng 中国"));
    EXPECT_EQ(list.Lines()[1], Gb("zhòng 中奖"));
}

struct ReadingCase {
    const char* name;
    const char* list;
    int line;
    std::string reading;
};

class PopupListReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PopupListReading, IsThePartBeforeTheFirstSpace) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(PopupList(Tip, Gb(c.list)).ReadingOf(c.line), Gb(c.reading.c_str()));
}

const ReadingCase Readings[] = {
    {"First", "中zhōng 中国\nzhòng 中奖", 1, "zhōng"},
    {"Second", "中zhōng 中国\nzhòng 中奖", 2, "zhòng"},
    {"NoPhrases", "中zhōng", 1, "zhōng"},
    {"BelowTheLast", "中zhōng 中国\nzhòng 中奖", 3, ""},
    {"CutTo31Bytes", "中abcdefghijklmnopqrstuvwxyz0123456789 中", 1,
     "abcdefghijklmnopqrstuvwxyz01234"},
};

INSTANTIATE_TEST_SUITE_P(Readings, PopupListReading, ::testing::ValuesIn(Readings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PopupList, ClipboardCutsLongLinesAtTheFirstSpaceFromByte20) {
    const PopupList list(Tip, Gb("中zhōng 中国 中间 中心 中午 中秋\nzhòng 中奖"));
    // zhōng (6 bytes), a space, then phrases of 4 bytes and a space each: the first space at
    // byte 20 or later follows 中心.
    EXPECT_EQ(list.ClipboardText(), Gb("zhōng 中国 中间 中心\r\nzhòng 中奖\r\n"));
}

TEST(PopupList, TwoReadingsAtFontSize20Are70PixelsHigh) {
    const PopupList list(Tip, Gb("中zhōng 中国\nzhòng 中奖"));
    const PopupList::Rect r = list.Place(400, 400, 20, 1024, EightPixels);
    EXPECT_EQ(r.height, 70);
    EXPECT_EQ(r.top, 400 - 70 - 10);
}

TEST(PopupList, WidthIsTheWidestLineEstimate) {
    // The tip: 7 characters of 22 pixels; "a 中" gives 10 + 10 + 22.
    const PopupList list(Tip, Gb("中a 中"));
    EXPECT_EQ(list.Place(400, 400, 20, 1024, EightPixels).width, 7 * 22 + 10 + 8);
}

TEST(PopupList, VeryLongLinesGiveTheWidestPopup) {
    const PopupList list(Tip, Gb("中zhōng 中国 中间 中心 中午 中秋 中华 中央 中文 中学"));
    EXPECT_EQ(list.Place(400, 400, 20, 1024, EightPixels).width, 258);
}

TEST(PopupList, NearTheRightEdgeTheRightSideIsOnePixelBeyond) {
    const PopupList list(Tip, Gb("中zhōng 中国"));
    const PopupList::Rect r = list.Place(1020, 400, 20, 1024, EightPixels);
    EXPECT_EQ(r.left + r.width, 1025);
}

TEST(PopupList, NearTheTopItOpensBelowThePointer) {
    const PopupList list(Tip, Gb("中zhōng 中国"));
    EXPECT_EQ(list.Place(400, 30, 20, 1024, EightPixels).top, 50);
}

TEST(PopupList, NarrowScreenShrinksThePopup) {
    const PopupList list(Tip, Gb("中zhōng 中国 中间 中心 中午 中秋 中华 中央 中文 中学"));
    const PopupList::Rect r = list.Place(5, 400, 20, 200, EightPixels);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.width, 200 - 13 + 8);
}

} // namespace
