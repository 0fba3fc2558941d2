// The edit-reading command and its dialog: the split of the stored reading into the three
// boxes, the lists shown on hover, choosing a tone, OK applying the rendered reading in the
// result box, and the refusals; the selection of the result box kept whichever way it ends.
#include "CEditPinyinDlg.h"
#include "CResultEdit.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "Options.h"
#include "ReadingParts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::CEditPinyinDlg;
using lumeqa::exports::ReadingParts;

namespace {

struct SplitCase {
    const char* reading;
    const char* initial;
    const char* final;
    const char* tone;
};

class ReadingSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ReadingSplit, GivesTheThreeParts) {
    const SplitCase& c = GetParam();
    const ReadingParts parts = ReadingParts::Split(c.reading);
    EXPECT_EQ(parts.initial, c.initial);
    EXPECT_EQ(parts.final, c.final);
    EXPECT_EQ(parts.tone, c.tone);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingSplit,
    ::testing::Values(SplitCase{"zhong1", "zh", "ong", "1"}, SplitCase{"er2", "", "er", "2"},
                      SplitCase{"a1", "", "a", "1"}, SplitCase{"lv4", "l", "v", "4"},
                      SplitCase{"de", "d", "e", ""}, SplitCase{"shi45", "sh", "i", "4"}));

TEST(ReadingPartsLists, InitialsEndWithShChZh) {
    const auto initials = ReadingParts::Initials();
    ASSERT_EQ(initials.size(), 23u);
    EXPECT_EQ(initials[19], "w");
    EXPECT_EQ((std::vector<std::string>(initials.begin() + 20, initials.end())),
              (std::vector<std::string>{"sh", "ch", "zh"}));
    EXPECT_EQ(std::count(initials.begin(), initials.end(), ""), 0);
}

TEST(ReadingPartsLists, FinalsAreSortedAndTonesOneToFive) {
    const auto finals = ReadingParts::Finals();
    EXPECT_EQ(finals.size(), 37u);
    EXPECT_TRUE(std::is_sorted(finals.begin(), finals.end()));
    EXPECT_EQ(ReadingParts::Tones(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

void MoveOver(QWidget* target, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

class EditReadingDialogTest : public MainWindowTest {};

TEST_F(EditReadingDialogTest, ErHasNoInitial) {
    CEditPinyinDlg dialog(G("而"), "er2", 20);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.ItemText(CEditPinyinDlg::InitialBox).toStdString(), "");
    EXPECT_EQ(dialog.ItemText(CEditPinyinDlg::FinalBox).toStdString(), "er");
    EXPECT_EQ(dialog.ItemText(CEditPinyinDlg::ToneBox).toStdString(), "2");
    EXPECT_EQ(dialog.ControlAs<QTextEdit>(CEditPinyinDlg::CharacterBox)->toPlainText(),
              QString::fromUtf8("而"));
}

TEST_F(EditReadingDialogTest, HoveringABoxOpensItsListOnly) {
    CEditPinyinDlg dialog(G("中"), "zhong1", 20);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    const struct {
        int box;
        int list;
    } cases[] = {{CEditPinyinDlg::InitialBox, CEditPinyinDlg::InitialsList},
                 {CEditPinyinDlg::FinalBox, CEditPinyinDlg::FinalsList},
                 {CEditPinyinDlg::ToneBox, CEditPinyinDlg::TonesList}};
    for (const auto& c : cases) {
        QWidget* box = dialog.Control(c.box);
        MoveOver(box, QPoint(2, 2));
        for (const auto& other : cases)
            EXPECT_EQ(dialog.Control(other.list)->isVisible(), other.list == c.list) << c.box;
        // Directly below its box.
        EXPECT_EQ(dialog.Control(c.list)->geometry().top(), box->geometry().bottom() + 1);
    }
    EXPECT_EQ(dialog.Control(CEditPinyinDlg::TonesList)->height(), 90);
    // Elsewhere nothing changes: the open list stays open.
    MoveOver(&dialog, QPoint(1, 1));
    EXPECT_TRUE(dialog.Control(CEditPinyinDlg::TonesList)->isVisible());
}

class EditReadingTest : public MainWindowTest {
  protected:
    void OpenWith(const std::string& inputUtf8) {
        Open();
        W().SetChecked(ids::AddSpaces, true);
        W().SetChecked(ids::ToneMarks, true);
        W().SetChecked(ids::Capitalize, false);
        W().SetChecked(ids::PrintForms, false);
        W().SetChecked(ids::LayoutHanziLeft, true);
        SetInputUtf8(inputUtf8);
        W().Convert();
    }

    int PositionOf(const char* characterUtf8) const {
        return static_cast<int>(W().ResultBox()->TextGb().find(G(characterUtf8)));
    }
};

TEST_F(EditReadingTest, ChoosingToneFourAppliesTheRenderedReading) {
    OpenWith("中国");
    const std::string before = ResultUtf8();
    const int p = PositionOf("中");
    ASSERT_GE(p, 0);
    W().ResultBox()->SetSel(p, p);
    std::string shown[3];
    WhenModalOpens([&](QWidget* widget) {
        auto* dialog = qobject_cast<CEditPinyinDlg*>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        shown[0] = dialog->ItemText(CEditPinyinDlg::InitialBox).toStdString();
        shown[1] = dialog->ItemText(CEditPinyinDlg::FinalBox).toStdString();
        shown[2] = dialog->ItemText(CEditPinyinDlg::ToneBox).toStdString();
        MoveOver(dialog->Control(CEditPinyinDlg::ToneBox), QPoint(2, 2));
        dialog->ControlAs<QListWidget>(CEditPinyinDlg::TonesList)->setCurrentRow(3);
        dialog->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    });
    Command(ids::CmdEditReading);
    EXPECT_EQ(shown[0], "zh");
    EXPECT_EQ(shown[1], "ong");
    EXPECT_EQ(shown[2], "1");
    std::string expected = before;
    const size_t at = expected.find("zhōng");
    ASSERT_NE(at, std::string::npos) << before;
    expected.replace(at, std::string("zhōng").size(), "zhòng");
    EXPECT_EQ(ResultUtf8(), expected);
    EXPECT_TRUE(state.ReadingsEdited);
    int start = -1;
    int end = -1;
    W().ResultBox()->GetSel(start, end);
    EXPECT_EQ(start, p);
    EXPECT_EQ(end, p);
}

TEST_F(EditReadingTest, CancelChangesNothingAndKeepsTheCaret) {
    OpenWith("中国");
    const std::string before = ResultUtf8();
    const int p = PositionOf("中");
    W().ResultBox()->SetSel(p, p);
    bool opened = false;
    WhenModalOpens([&opened](QWidget* widget) {
        opened = qobject_cast<CEditPinyinDlg*>(widget) != nullptr;
        widget->close();
    });
    Command(ids::CmdEditReading);
    EXPECT_TRUE(opened);
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_FALSE(state.ReadingsEdited);
    int start = -1;
    int end = -1;
    W().ResultBox()->GetSel(start, end);
    EXPECT_EQ(start, p);
    EXPECT_EQ(end, p);
}

TEST_F(EditReadingTest, ASelectionIsRefusedAndKept) {
    OpenWith("中国");
    const int p = PositionOf("中");
    W().ResultBox()->SetSel(p, p + 4);
    Command(ids::CmdEditReading);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].toStdString(), "请选择汉字!");
    int start = -1;
    int end = -1;
    W().ResultBox()->GetSel(start, end);
    EXPECT_EQ(start, p);
    EXPECT_EQ(end, p + 4);
}

TEST_F(EditReadingTest, BeforeALetterAsksForAChineseCharacter) {
    OpenWith("中国");
    const int p = PositionOf("中");
    // The caret before the reading's letter z, then at the end of the text.
    for (int at : {p + 3, W().ResultBox()->TextLength()}) {
        boxes.texts.clear();
        W().ResultBox()->SetSel(at, at);
        Command(ids::CmdEditReading);
        ASSERT_EQ(boxes.texts.size(), 1u) << at;
        EXPECT_EQ(boxes.texts[0].toStdString(), "请选择汉字!");
        int start = -1;
        int end = -1;
        W().ResultBox()->GetSel(start, end);
        EXPECT_EQ(start, std::min(at, W().ResultBox()->TextLength()));
    }
}

TEST_F(EditReadingTest, BeforeAToneMarkedLetterAsksForAChineseCharacter) {
    OpenWith("中国");
    const int p = PositionOf("中");
    // 中(zhōng): ō is a double-byte pinyin letter, five bytes after the character.
    W().ResultBox()->SetSel(p + 5, p + 5);
    Command(ids::CmdEditReading);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].toStdString(), "请选择汉字!");
}

TEST_F(EditReadingTest, WubiOutputRefuses) {
    OpenWith("中国");
    state.WubiOutput = 1;
    W().ResultBox()->SetSel(PositionOf("中"), PositionOf("中"));
    Command(ids::CmdEditReading);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].toStdString(), "五笔编码,不能编辑当前汉字拼音!");
}

} // namespace
