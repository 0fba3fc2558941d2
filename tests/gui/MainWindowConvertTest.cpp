// Convert: the options word from the controls, the pass it runs, the edited-readings question,
// segmentation and its undo, the result box's wrapping and colours, Enter and Esc.
#include "CInputEdit.h"
#include "CResultEdit.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"
#include "Options.h"
#include "QtColor.h"

#include <QApplication>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

const char* const Text = "中国人民, 银行! Abc";

} // namespace

TEST_F(MainWindowTest, EachOptionControlChangesTheWordAndTheResult) {
    struct Case {
        int id;
        std::uint32_t set;   // bits the click sets
        std::uint32_t clear; // bits it clears
        bool textChanges;    // the fixture text reads differently
    };
    // From the first start's controls, one click after the other.
    const Case cases[] = {
        {1010, OptToneDigits, 0, true},
        {1014, 0, OptToneMarks, true},
        {1011, OptHanziOnly, 0, true},
        {1011, 0, OptHanziOnly, true},
        {1012, 0, OptAddSpaces, true},
        {1015, 0, OptPrintForms, false},
        {1018, OptUpperCase, OptCapitalize, true},
        {1019, 0, OptUpperCase, true},
        {1017, OptCapitalize, 0, true},
        {1030, OptInitialsOnly, 0, true},
        {1030, 0, OptInitialsOnly, true},
        {1034, OptZhuyin, 0, true},
        {1034, 0, OptZhuyin, true},
        {1031, OptEditPolyphones, 0, false},
        {1013, 0, OptTraditional, false},
        {1024, LayoutPinyinAbove, 0, true},
        {1025, LayoutHanziAbove, LayoutPinyinAbove, true},
        {1026, LayoutHanziLeft, LayoutHanziAbove, true},
        {1027, LayoutPinyinLeft, LayoutHanziLeft, true},
        {1023, 0, LayoutPinyinLeft, true},
    };
    Open();
    SetInputUtf8(Text);
    Click(ids::Convert);
    std::uint32_t word = FirstStartWord;
    ASSERT_EQ(state.LastOptions, word);
    std::string before = ResultUtf8();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        word = (word | c.set) & ~c.clear;
        Click(c.id);
        EXPECT_EQ(state.LastOptions, word);
        const std::string after = ResultUtf8();
        EXPECT_EQ(after, Expected(Text, word));
        if (c.textChanges) {
            EXPECT_NE(after, before);
        }
        before = after;
    }
}

TEST_F(MainWindowTest, TheLayoutSetsTheResultBoxWrapping) {
    Open();
    struct Case {
        int id;
        bool wraps;
    };
    const Case cases[] = {
        {1024, false}, {1023, true}, {1025, false}, {1026, true}, {1025, false}, {1027, true},
    };
    EXPECT_TRUE(W().ResultWraps());
    EXPECT_TRUE(W().ResultBox()->Wraps());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Click(c.id);
        EXPECT_EQ(W().ResultWraps(), c.wraps);
        EXPECT_EQ(W().ResultBox()->Wraps(), c.wraps);
    }
}

TEST_F(MainWindowTest, TheSwitchesChooseThePass) {
    Open();
    SetInputUtf8(Text);
    Click(ids::Convert);
    const std::uint32_t word = FirstStartWord;

    Click(ids::Orvena);
    EXPECT_TRUE(state.OrvenaOn);
    EXPECT_EQ(ResultUtf8(), Expected(Text, word, Pass::Orvena));
    EXPECT_NE(ResultUtf8(), Expected(Text, word));

    // Wubi output wins over Orvena output.
    Click(ids::Wubi);
    EXPECT_EQ(state.WubiOutput, 1);
    EXPECT_EQ(ResultUtf8(), Expected(Text, word, Pass::Standard, 1));
    EXPECT_NE(ResultUtf8(), Expected(Text, word, Pass::Orvena));

    Click(ids::Wubi);
    EXPECT_EQ(state.WubiOutput, 0);
    EXPECT_EQ(ResultUtf8(), Expected(Text, word, Pass::Orvena));

    Click(ids::Orvena);
    EXPECT_FALSE(state.OrvenaOn);
    EXPECT_EQ(ResultUtf8(), Expected(Text, word));
}

TEST_F(MainWindowTest, TheWubiVersionCommandSwitchesCaptionSettingAndOutput) {
    Open();
    SetInputUtf8("中国");
    // Unchecked: the caption and the setting change, the output does not.
    Command(ids::CmdWubiVersion);
    EXPECT_EQ(settings.WubiVer, 2);
    EXPECT_EQ(SettingOnDisk("WubiVer"), "2");
    EXPECT_EQ(Button(ids::Wubi)->text(), QString::fromUtf8("输出五笔编码98"));
    EXPECT_EQ(state.WubiOutput, 0);
    EXPECT_EQ(ResultUtf8(), Expected("中国", FirstStartWord));
    // Checked afterwards: the new version.
    Click(ids::Wubi);
    EXPECT_EQ(state.WubiOutput, 2);
    EXPECT_EQ(ResultUtf8(), Expected("中国", FirstStartWord, Pass::Standard, 2));
    // Switched while checked: the output follows.
    Command(ids::CmdWubiVersion);
    EXPECT_EQ(settings.WubiVer, 1);
    EXPECT_EQ(SettingOnDisk("WubiVer"), "1");
    EXPECT_EQ(Button(ids::Wubi)->text(), QString::fromUtf8("输出五笔编码86"));
    EXPECT_EQ(state.WubiOutput, 1);
    EXPECT_EQ(ResultUtf8(), Expected("中国", FirstStartWord, Pass::Standard, 1));
}

TEST_F(MainWindowTest, EditedReadingsAreKeptUntilTheUserAgrees) {
    Open();
    const std::string shown = ResultUtf8();
    state.ReadingsEdited = true;

    boxes.answers = {platform::IDNO};
    Click(ids::LayoutPinyinAbove);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], app::texts::EditedReadingsQuestion());
    EXPECT_EQ(boxes.types[0] & 0x0Fu, unsigned(platform::MB_YESNO));
    EXPECT_EQ(ResultUtf8(), shown);
    EXPECT_TRUE(state.ReadingsEdited);
    // The word of the controls is taken all the same.
    EXPECT_EQ(state.LastOptions, FirstStartWord | LayoutPinyinAbove);

    // Asked again next time; Yes converts.
    boxes.answers = {platform::IDYES};
    Click(ids::Convert);
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_FALSE(state.ReadingsEdited);
    EXPECT_NE(ResultUtf8(), shown);
    EXPECT_EQ(ResultUtf8(), Lines(U(G(Expected(U(W().InputText()), state.LastOptions)))));

    // Not asked any more.
    Click(ids::Convert);
    EXPECT_EQ(boxes.texts.size(), 2u);
}

TEST_F(MainWindowTest, SegmentationAndItsUndo) {
    Open();
    SetInputUtf8("中国人民银行");
    Click(ids::Segment);
    EXPECT_EQ(InputUtf8(), "中国 人民 银行");
    EXPECT_EQ(U(state.SegmentUndoText), "中国人民银行");
    EXPECT_EQ(state.LastOptions, FirstStartWord | OptSegment);
    EXPECT_EQ(ResultUtf8(), Expected("中国 人民 银行", FirstStartWord | OptSegment));

    // Unchecked, answer Yes: the text before the segmentation comes back.
    boxes.answers = {platform::IDYES};
    Click(ids::Segment);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], app::texts::SegmentUndoQuestion());
    EXPECT_EQ(InputUtf8(), "中国人民银行");
    EXPECT_EQ(state.LastOptions, FirstStartWord);
    EXPECT_EQ(ResultUtf8(), Expected("中国人民银行", FirstStartWord));

    // Again, answer No: the segmented text stays.
    Click(ids::Segment);
    boxes.answers = {platform::IDNO};
    Click(ids::Segment);
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(InputUtf8(), "中国 人民 银行");
    EXPECT_EQ(ResultUtf8(), Expected("中国 人民 银行", FirstStartWord));
}

TEST_F(MainWindowTest, SegmentationWithoutWordListsLeavesTheText) {
    std::filesystem::remove(dir.path() + "/dat/" + WordLists::FileName(5));
    Open();
    SetInputUtf8("中国人民");
    Click(ids::Segment);
    EXPECT_EQ(InputUtf8(), "中国人民");
    EXPECT_EQ(U(state.SegmentUndoText), "中国人民");
    EXPECT_EQ(state.LastOptions, FirstStartWord | OptSegment);
}

TEST_F(MainWindowTest, PolyphonesAreColouredWhenEditingIsOn) {
    WriteSettings("[Dialog]\nDuoYinZiColor=00A000\n");
    Open();
    SetInputUtf8("为中国行\n为了银行");
    Click(ids::LayoutHanziLeft);
    const QColor polyphone = QColor(0, 0xA0, 0);
    auto colourOf = [&](const std::string&, size_t at) {
        return W().ResultBox()->CharColor(static_cast<int>(at)).rgb();
    };
    // Off: everything in the default colour.
    {
        const std::string text = W().ResultBox()->TextGb();
        for (size_t i = 0; i < text.size(); ++i)
            EXPECT_NE(colourOf(text, i), polyphone.rgb()) << i;
    }
    Click(ids::EditPolyphones);
    ASSERT_TRUE(state.LastOptions & OptEditPolyphones);
    const std::string text = W().ResultBox()->TextGb();
    const std::set<std::string> polyphones = {G("为"), G("中"), G("行")};
    int coloured = 0;
    for (size_t i = 0; i < text.size();) {
        const bool wide = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size();
        const std::string ch = text.substr(i, wide ? 2 : 1);
        const bool isPolyphone = wide && polyphones.count(ch);
        EXPECT_EQ(colourOf(text, i) == polyphone.rgb(), isPolyphone) << U(ch) << " at " << i;
        coloured += isPolyphone;
        i += ch.size();
    }
    // 为 twice, 中, 行 twice.
    EXPECT_EQ(coloured, 5);

    // A new polyphone colour recolours at once.
    colorDialog.answer = platform::Rgb(0x12, 0x34, 0x56);
    Command(ids::CmdPolyphoneColor);
    EXPECT_EQ(settings.PolyphoneColor, platform::Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(SettingOnDisk("DuoYinZiColor"), "123456");
    const size_t first = W().ResultBox()->TextGb().find(G("为"));
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(W().ResultBox()->CharColor(static_cast<int>(first)), QColor(0x12, 0x34, 0x56));

    // Off again: the default colour everywhere.
    Click(ids::EditPolyphones);
    EXPECT_NE(W().ResultBox()->CharColor(static_cast<int>(first)), QColor(0x12, 0x34, 0x56));
}

TEST_F(MainWindowTest, TheResultBoxStartsAtItsTopAfterAConversion) {
    Open();
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "中国人民银行中国人民银行中国人民银行\n";
    SetInputUtf8(many);
    Click(ids::Convert);
    auto* box = W().ResultBox();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    ASSERT_GT(box->verticalScrollBar()->value(), 0);
    Click(ids::Convert);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    int start = -1, end = -1;
    box->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(MainWindowTest, TheProgressBarShowsThePassAndHidesAfterIt) {
    Open();
    auto* bar = W().ControlAs<QProgressBar>(ids::ProgressBar);
    ASSERT_NE(bar, nullptr);
    std::vector<int> values;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { values.push_back(v); });
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "中国人民";
    SetInputUtf8(text);
    Click(ids::Convert);
    EXPECT_TRUE(bar->isHidden());
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 10);
    EXPECT_GE(values.front(), 0);
}

TEST_F(MainWindowTest, EnterInTheInputBoxConvertsAndKeepsTheFocus) {
    Open();
    W().activateWindow();
    SetInputUtf8("中国");
    W().InputBox()->setFocus();
    W().InputBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(W().InputBox(), Qt::Key_Return);
    EXPECT_EQ(InputUtf8(), "中国\n");
    EXPECT_EQ(ResultUtf8(), Expected("中国\r\n", FirstStartWord));
    EXPECT_EQ(QApplication::focusWidget(), W().InputBox());
}

TEST_F(MainWindowTest, EnterElsewhereConvertsAndEscCloses) {
    Open();
    W().activateWindow();
    SetInputUtf8("人民");
    Button(ids::ToneDigits)->setFocus();
    QTest::keyClick(Button(ids::ToneDigits), Qt::Key_Return);
    EXPECT_TRUE(W().isVisible());
    EXPECT_EQ(ResultUtf8(), Expected("人民", FirstStartWord));
    EXPECT_FALSE(Button(ids::ToneDigits)->isChecked());

    QTest::keyClick(Button(ids::ToneDigits), Qt::Key_Escape);
    EXPECT_FALSE(W().isVisible());
    EXPECT_EQ(SettingOnDisk("Type"), std::to_string(FirstStartWord));
}

TEST_F(MainWindowTest, TypingGoesOnAtTheCaretAfterEnter) {
    Open();
    W().activateWindow();
    SetInputUtf8("");
    W().InputBox()->setFocus();
    QTest::keyClicks(W().InputBox(), QStringLiteral("ab"));
    QTest::keyClick(W().InputBox(), Qt::Key_Return);
    QTest::keyClicks(W().InputBox(), QStringLiteral("cd"));
    QTest::keyClick(W().InputBox(), Qt::Key_Return);
    EXPECT_EQ(InputUtf8(), "ab\ncd\n");
    EXPECT_EQ(ResultUtf8(), Expected("ab\r\ncd\r\n", FirstStartWord));
}

TEST_F(MainWindowTest, AKanaConversionColoursNoneOfThePolyphonesFoundBefore) {
    FakeReverseConversion japanese("MeCab (IME Standard)");
    inputServices = {&japanese};
    WriteSettings("[Dialog]\nDuoYinZiColor=00A000\n");
    Open();
    SetInputUtf8("为中国行");
    Click(ids::LayoutHanziLeft);
    Click(ids::EditPolyphones);
    ASSERT_TRUE(state.LastOptions & OptEditPolyphones);
    const QColor polyphone = QColor(0, 0xA0, 0);
    const size_t first = W().ResultBox()->TextGb().find(G("为"));
    ASSERT_NE(first, std::string::npos);
    ASSERT_EQ(W().ResultBox()->CharColor(static_cast<int>(first)), polyphone);
    // The kana pass finds no polyphones: the characters it copies (no reading is known for
    // them) stay in the default colour.
    Click(ids::Kana);
    ASSERT_TRUE(settings.KanaMode);
    ASSERT_TRUE(state.LastOptions & OptEditPolyphones);
    const std::string text = W().ResultBox()->TextGb();
    ASSERT_NE(text.find(G("为中国行")), std::string::npos) << U(text);
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_NE(W().ResultBox()->CharColor(static_cast<int>(i)), polyphone) << i;
}
