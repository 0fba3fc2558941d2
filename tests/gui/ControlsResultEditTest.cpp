#include "CResultEdit.h"
#include "ControlsTestSupport.h"
#include "DuoYinMessages.h"
#include "FontFaces.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

using namespace lumeqa;
using controls::CResultEdit;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using test::CallbackWindow;
using test::Gb;
using test::MoveMouse;

namespace {

// a(0) 中(1) 😀(3) b(7) CR LF(8) 好(10), 12 bytes.
const char* const Mixed = "a中😀b\r\n好";

void Show(CResultEdit& edit) {
    edit.setFont(platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), 20));
    edit.resize(400, 200);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
}

TEST(ResultEdit, TextRoundTripsWithByteLength) {
    CResultEdit edit;
    for (const char* text : {"", "a", Mixed, "\r\n\r\n", "x\r\ny\r\n"}) {
        edit.SetTextGb(Gb(text));
        EXPECT_EQ(edit.TextGb(), Gb(text)) << text;
        EXPECT_EQ(edit.TextLength(), static_cast<int>(Gb(text).size())) << text;
    }
}

struct SelCase {
    const char* name;
    int start, end;
    int wantStart, wantEnd;
    const char* selected; // the text then selected
};

void PrintTo(const SelCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultSelTest : public ::testing::TestWithParam<SelCase> {};

TEST_P(ResultSelTest, SetSelGetSelInBytes) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    const SelCase& c = GetParam();
    edit.SetSel(c.start, c.end);
    int s = -99, e = -99;
    edit.GetSel(s, e);
    EXPECT_EQ(s, c.wantStart);
    EXPECT_EQ(e, c.wantEnd);
    QString selected = edit.textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    EXPECT_EQ(selected.toUtf8().toStdString(), std::string(c.selected));
}

INSTANTIATE_TEST_SUITE_P(Ranges, ResultSelTest,
                         ::testing::Values(SelCase{"Ascii", 0, 1, 0, 1, "a"},
                                           SelCase{"DoubleByte", 1, 3, 1, 3, "中"},
                                           SelCase{"FourByte", 3, 7, 3, 7, "😀"},
                                           SelCase{"InsideDoubleByte", 2, 3, 1, 3, "中"},
                                           SelCase{"InsideFourByte", 4, 6, 3, 3, ""},
                                           SelCase{"EndInsideFourByte", 1, 5, 1, 3, "中"},
                                           SelCase{"LineBreak", 8, 10, 8, 10, "\r\n"},
                                           SelCase{"InsideLineBreak", 9, 12, 8, 12, "\r\n好"},
                                           SelCase{"AllByMinusOne", 0, -1, 0, 12, Mixed},
                                           SelCase{"PastTheEnd", 10, 100, 10, 12, "好"},
                                           SelCase{"Backwards", 7, 1, 1, 7, "中😀"},
                                           SelCase{"Caret", 10, 10, 10, 10, ""},
                                           SelCase{"CaretAtEnd", 12, 12, 12, 12, ""}),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct ReplaceCase {
    const char* name;
    int start, end;
    const char* with;
    const char* result;
    int caret;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ResultReplaceTest, ReplaceSelReplacesTheBytesAndLeavesTheCaretAfter) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    const ReplaceCase& c = GetParam();
    edit.SetSel(c.start, c.end);
    edit.ReplaceSel(Gb(c.with));
    EXPECT_EQ(edit.TextGb(), Gb(c.result));
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(s, c.caret);
    EXPECT_EQ(e, c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ResultReplaceTest,
    ::testing::Values(ReplaceCase{"DoubleByByte", 1, 3, "国", "a国😀b\r\n好", 3},
                      ReplaceCase{"FourByAscii", 3, 7, "xy", "a中xyb\r\n好", 5},
                      ReplaceCase{"InsertAtCaret", 7, 7, "中", "a中😀中b\r\n好", 9},
                      ReplaceCase{"RemoveLineBreak", 8, 10, "", "a中😀b好", 8},
                      ReplaceCase{"InsertLineBreak", 1, 1, "\r\n", "a\r\n中😀b\r\n好", 3},
                      ReplaceCase{"AtTheEnd", 12, 12, "了", "a中😀b\r\n好了", 14}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ResultEdit, ReplacedTextTakesTheColourOfTheSelectionStart) {
    CResultEdit edit;
    edit.SetTextGb(Gb("行(xing)"));
    edit.SetCharColor(0, 2, Qt::red);
    edit.SetSel(0, 2);
    edit.ReplaceSel(Gb("好  "));
    EXPECT_EQ(edit.TextGb(), Gb("好  (xing)"));
    EXPECT_EQ(edit.CharColor(0), QColor(Qt::red));
    EXPECT_EQ(edit.CharColor(2), QColor(Qt::red));
    EXPECT_NE(edit.CharColor(4), QColor(Qt::red));
    // A reading replaced inside the uncoloured marks stays uncoloured.
    edit.SetSel(5, 9);
    edit.ReplaceSel(Gb("háng"));
    EXPECT_EQ(edit.TextGb(), Gb("好  (háng)"));
    EXPECT_NE(edit.CharColor(5), QColor(Qt::red));
}

TEST(ResultEdit, CharColorOfByteRanges) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    const QColor plain = edit.CharColor(0);
    edit.SetCharColor(1, 3, Qt::red);
    edit.SetCharColor(10, 12, Qt::blue);
    EXPECT_EQ(edit.CharColor(0), plain);
    EXPECT_EQ(edit.CharColor(1), QColor(Qt::red));
    EXPECT_EQ(edit.CharColor(2), QColor(Qt::red)); // second byte of 中
    EXPECT_EQ(edit.CharColor(3), plain);
    EXPECT_EQ(edit.CharColor(10), QColor(Qt::blue));
    // A range that starts and ends inside characters colours from the first one's start up to
    // the start of the one holding the end.
    edit.SetCharColor(4, 8, Qt::green);
    EXPECT_EQ(edit.CharColor(3), QColor(Qt::green));
    EXPECT_EQ(edit.CharColor(7), QColor(Qt::green));
    EXPECT_EQ(edit.CharColor(10), QColor(Qt::blue));
    EXPECT_EQ(edit.TextGb(), Gb(Mixed)); // colouring leaves the text
}

// 行(0) 不(2) 行(4) ,(6) space(7) 好(8) 不(10) 好(12) 😀(14) CR LF(18) 了(20) 得(22)
TEST(ResultEdit, ManyRangesAtOnce) {
    const std::string text = Gb("行不行, 好不好😀\r\n了得");
    CResultEdit edit;
    edit.SetTextGb(text);
    const QColor plain = edit.CharColor(0);
    edit.SetCharColors({{0, 2},    // 行
                        {4, 6},    // 行
                        {9, 10},   // inside 好 up to 不: 好
                        {6, 4},    // backwards: nothing
                        {13, 14},  // inside the second 好: 好
                        {15, 19},  // inside 😀 up to the line break: 😀
                        {21, 23},  // inside 了 up to inside 得: 了
                        {23, 23},  // empty
                        {25, 99}}, // past the end
                       Qt::red);
    for (int pos : {0, 4, 8, 12, 14, 20})
        EXPECT_EQ(edit.CharColor(pos), QColor(Qt::red)) << pos;
    for (int pos : {2, 6, 7, 10, 18, 22})
        EXPECT_EQ(edit.CharColor(pos), plain) << pos;
    EXPECT_EQ(edit.TextGb(), text);
}

TEST(ResultEdit, NewTextTakesTheDefaultFormatNotTheColourAtTheCaret) {
    CResultEdit edit;
    edit.SetDefaultFormat(platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), 18),
                          Qt::darkGreen);
    edit.SetTextGb(Gb("多音字"));
    edit.SetCharColor(0, 6, Qt::red);
    edit.SetSel(2, 2); // the caret after a red character
    edit.SetTextGb(Gb("新的结果"));
    for (int pos : {0, 2, 6})
        EXPECT_EQ(edit.CharColor(pos), QColor(Qt::darkGreen)) << pos;
}

TEST(ResultEdit, SetDefaultFormatGivesTheWholeTextOneFontAndColour) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    edit.SetCharColor(1, 3, Qt::red);
    const QFont font = platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), 24);
    edit.SetDefaultFormat(font, Qt::blue);
    for (int pos : {0, 1, 3, 10})
        EXPECT_EQ(edit.CharColor(pos), QColor(Qt::blue)) << pos;
    QTextCursor c(edit.document());
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().font().family(), font.family());
    EXPECT_EQ(c.charFormat().font().pixelSize(), 24);
    EXPECT_EQ(edit.currentCharFormat().foreground().color(), QColor(Qt::blue));
}

TEST(ResultEdit, WrapOnAndOff) {
    CResultEdit edit;
    EXPECT_TRUE(edit.Wraps());
    edit.SetWrap(false);
    EXPECT_FALSE(edit.Wraps());
    EXPECT_EQ(edit.lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    edit.SetWrap(true);
    EXPECT_TRUE(edit.Wraps());
    EXPECT_EQ(edit.lineWrapMode(), QTextEdit::WidgetWidth);
}

// ---- the character under a point ----

// The viewport rectangle of the character at a document position (on one line).
QRect CharRect(const CResultEdit& edit, int docPos, int length) {
    QTextCursor a(edit.document());
    a.setPosition(docPos);
    QTextCursor b(edit.document());
    b.setPosition(docPos + length);
    QRect left = edit.cursorRect(a);
    QRect right = edit.cursorRect(b);
    return QRect(QPoint(left.center().x(), left.top()), QPoint(right.center().x(), left.bottom()));
}

struct HitCase {
    const char* name;
    int docPos, docLength; // the character
    int bytePos;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultHitTest : public ::testing::TestWithParam<HitCase> {};

// Any point of a character's cell gives that character, its right half too.
TEST_P(ResultHitTest, CharFromPosGivesTheCharacterUnderThePoint) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    Show(edit);
    const HitCase& c = GetParam();
    QRect cell = CharRect(edit, c.docPos, c.docLength);
    ASSERT_GT(cell.width(), 3);
    for (int x : {cell.left() + 1, cell.center().x(), cell.right() - 1})
        EXPECT_EQ(edit.CharFromPos(QPoint(x, cell.center().y())), c.bytePos) << "x " << x;
}

INSTANTIATE_TEST_SUITE_P(Characters, ResultHitTest,
                         ::testing::Values(HitCase{"Ascii", 0, 1, 0},
                                           HitCase{"DoubleByte", 1, 1, 1},
                                           HitCase{"FourByte", 2, 2, 3},
                                           HitCase{"AsciiAfterFourByte", 4, 1, 7},
                                           HitCase{"SecondLine", 6, 1, 10}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(ResultEdit, CharFromPosBesideAndBeyondTheLines) {
    CResultEdit edit;
    edit.SetTextGb(Gb(Mixed));
    Show(edit);
    const QRect first = CharRect(edit, 0, 1);
    const QRect last = CharRect(edit, 6, 1);
    const int y1 = first.center().y();
    EXPECT_EQ(edit.CharFromPos(QPoint(0, y1)), 0);                   // left of the first character
    EXPECT_EQ(edit.CharFromPos(QPoint(380, y1)), 8);                 // right of the line: its break
    EXPECT_EQ(edit.CharFromPos(QPoint(380, last.center().y())), 12); // the end of the text
    EXPECT_EQ(edit.CharFromPos(QPoint(last.center().x(), 190)), 10); // below the text
}

TEST(ResultEdit, CharFromPosRightOfAWrappedLineGivesItsLastCharacter) {
    CResultEdit edit;
    std::string line;
    for (int i = 0; i < 40; ++i)
        line += Gb("字");
    edit.SetTextGb(line);
    Show(edit);
    const QTextLayout* layout = edit.document()->begin().layout();
    ASSERT_GT(layout->lineCount(), 1);
    QTextLine firstLine = layout->lineAt(0);
    const int lastOfLine = firstLine.textStart() + firstLine.textLength() - 1;
    QRect cell = CharRect(edit, 0, 1);
    EXPECT_EQ(edit.CharFromPos(QPoint(edit.viewport()->width() - 2, cell.center().y())),
              2 * lastOfLine);
}

// Positions are not cut to 16 bits.
TEST(ResultEdit, CharFromPosInALongText) {
    CResultEdit edit;
    std::string text;
    for (int i = 0; i < 2500; ++i)
        text += Gb("中文字符测试一二三四五六七八九十\r\n");
    text += Gb("末行");
    ASSERT_GT(text.size(), 70000u);
    edit.SetTextGb(text);
    Show(edit);
    edit.moveCursor(QTextCursor::End);
    edit.ensureCursorVisible();
    const int lastLine = edit.document()->lastBlock().position();
    QRect cell = CharRect(edit, lastLine + 1, 1);
    ASSERT_TRUE(edit.viewport()->rect().contains(cell.center()));
    EXPECT_EQ(edit.CharFromPos(cell.center()), static_cast<int>(text.size()) - 2);
}

// ---- hovering ----

struct Hovered {
    std::string text;
    size_t length = 0;
    QPoint point;
    int duoYinPos = -1;
    int caretByte = -1; // where the caret stood when the owner heard of it
};

class HoverFixture : public ::testing::Test {
  protected:
    // a(0) 好(1) 的(3) 中(5) CR LF 行(9) 😀(11), with 好, 中 and 行 polyphones (red) and the
    // four-byte character red too.
    void SetUp() override {
        edit.SetTextGb(Gb("a好的中\r\n行😀"));
        edit.SetCharColor(1, 3, Qt::red);
        edit.SetCharColor(5, 7, Qt::red);
        edit.SetCharColor(9, 15, Qt::red);
        edit.SetNotifyWindow(owner.handle);
        edit.SetHoverContext([this] { return editPolyphones; }, [this] { return colour; },
                             &duoYinPos);
        Show(edit);
    }

    // The middle of a character's cell, given by its document position.
    QPoint At(int docPos, int length = 1) { return CharRect(edit, docPos, length).center(); }
    QPoint RightHalf(int docPos) {
        QRect r = CharRect(edit, docPos, 1);
        return QPoint(r.right() - 1, r.center().y());
    }
    int Caret() {
        int s = -1, e = -1;
        edit.GetSel(s, e);
        EXPECT_EQ(s, e);
        return s;
    }

    CResultEdit edit;
    bool editPolyphones = true;
    QColor colour = Qt::red;
    int duoYinPos = -1;
    std::vector<Hovered> heard;
    CallbackWindow owner{[this](UINT m, WPARAM w, LPARAM l) {
        if (m != platform::WM_DUOYIN_HOVER)
            return;
        Hovered h;
        const messages::DuoYinHover hover = messages::DecodeDuoYinHover(w, l);
        h.length = hover.character.size();
        h.text = hover.character;
        ASSERT_TRUE(hover.point);
        h.point = QPoint(hover.point->x, hover.point->y);
        h.duoYinPos = duoYinPos;
        int s = -1, e = -1;
        edit.GetSel(s, e);
        h.caretByte = s;
        heard.push_back(h);
    }};
};

TEST_F(HoverFixture, AColouredDoubleByteCharacterIsReportedThenTheCaretMoves) {
    struct Case {
        int docPos;
        bool rightHalf;
        const char* character;
        int bytePos;
    };
    for (const Case& c : {Case{1, false, "好", 1}, Case{1, true, "好", 1}, Case{3, false, "中", 5},
                          Case{5, true, "行", 9}}) {
        heard.clear();
        edit.SetSel(0, 0);
        const QPoint p = c.rightHalf ? RightHalf(c.docPos) : At(c.docPos);
        MoveMouse(edit.viewport(), p);
        ASSERT_EQ(heard.size(), 1u) << c.character;
        EXPECT_EQ(heard[0].text, Gb(c.character));
        EXPECT_EQ(heard[0].length, 2u);
        EXPECT_EQ(heard[0].point, p);
        EXPECT_EQ(heard[0].duoYinPos, c.bytePos); // set before the message
        EXPECT_EQ(heard[0].caretByte, 0);         // the caret moves after it
        EXPECT_EQ(duoYinPos, c.bytePos);
        EXPECT_EQ(Caret(), c.bytePos);
    }
}

TEST_F(HoverFixture, OtherCharactersOnlyMoveTheCaret) {
    struct Case {
        const char* name;
        int docPos, length;
        int bytePos;
    };
    for (const Case& c :
         {Case{"uncoloured", 2, 1, 3}, Case{"ascii", 0, 1, 0}, Case{"four-byte", 6, 2, 11}}) {
        edit.SetSel(7, 7);
        MoveMouse(edit.viewport(), At(c.docPos, c.length));
        EXPECT_TRUE(heard.empty()) << c.name;
        EXPECT_EQ(duoYinPos, -1) << c.name;
        EXPECT_EQ(Caret(), c.bytePos) << c.name;
    }
}

TEST_F(HoverFixture, AnotherShadeIsNotThePolyphoneColour) {
    colour = QColor(254, 0, 0);
    MoveMouse(edit.viewport(), At(1));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Caret(), 1);
}

TEST_F(HoverFixture, NothingWhilePolyphoneEditingIsOff) {
    editPolyphones = false;
    edit.SetSel(7, 7);
    MoveMouse(edit.viewport(), At(1));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(duoYinPos, -1);
    EXPECT_EQ(Caret(), 7); // the caret stays
}

TEST_F(HoverFixture, NothingWhileTheLeftButtonIsHeldThenAgainAfterRelease) {
    QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, At(2));
    MoveMouse(edit.viewport(), At(1), Qt::LeftButton);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(duoYinPos, -1);
    QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, At(1));
    MoveMouse(edit.viewport(), At(1));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, Gb("好"));
}

TEST(ResultEdit, WithoutAnOwnerTheNearestWindowWithAHandleHearsOfHovers) {
    QWidget top;
    int heard = 0;
    CallbackWindow window(
        [&](UINT m, WPARAM, LPARAM) {
            if (m == platform::WM_DUOYIN_HOVER)
                ++heard;
        },
        &top);
    auto* edit = new CResultEdit(&top);
    edit->SetTextGb(Gb("好"));
    edit->SetCharColor(0, 2, Qt::red);
    edit->SetHoverContext([] { return true; }, [] { return QColor(Qt::red); }, nullptr);
    edit->resize(200, 100);
    top.resize(200, 100);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    MoveMouse(edit->viewport(), CharRect(*edit, 0, 1).center());
    EXPECT_EQ(heard, 1);
}

} // namespace
