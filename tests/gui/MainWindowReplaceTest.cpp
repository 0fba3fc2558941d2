// The replacement table: its loading at start and after OK, and the dialog "替换选项" (add,
// delete, the prefix refusal, its messages, OK and cancel), driven through the real widgets.
#include "CReplaceDlg.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <string>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using Dlg = lumeqa::app::CReplaceDlg;
using lumeqa::platform::IDCANCEL;
using lumeqa::platform::IDOK;

namespace {

void SetEnabledCheck(QWidget* dialog, bool on) {
    auto* check = Child<QAbstractButton>(dialog, Dlg::EnableCheck);
    ASSERT_NE(check, nullptr);
    if (check->isChecked() != on)
        check->click();
}

void AddPair(QWidget* dialog, const std::string& find, const std::string& replacement) {
    Child<QLineEdit>(dialog, Dlg::FindBox)->setText(QString::fromUtf8(find));
    Child<QLineEdit>(dialog, Dlg::ReplacementBox)->setText(QString::fromUtf8(replacement));
    Press(dialog, Dlg::AddButton);
}

std::vector<std::string> Items(QWidget* dialog) {
    std::vector<std::string> items;
    auto* list = Child<QListWidget>(dialog, Dlg::PairList);
    for (int i = 0; list && i < list->count(); ++i)
        items.push_back(list->item(i)->text().toStdString());
    return items;
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& by) {
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
        text.replace(at, find.size(), by);
    return text;
}

} // namespace

class ReplaceDialogTest : public MainWindowTest {
  protected:
    // Opens the dialog from its menu command and runs `action` in it; the action ends it.
    void RunDialog(std::function<void(QWidget*)> action) {
        bool opened = false;
        WhenModalOpens([&](QWidget* dialog) {
            opened = qobject_cast<Dlg*>(dialog) != nullptr;
            action(dialog);
            if (dialog->isVisible())
                dialog->close();
        });
        Command(ids::CmdReplaceDialog);
        EXPECT_TRUE(opened);
    }
    std::optional<std::string> Stored(const std::string& key) const {
        return SettingOnDisk(key, "ReplacePinyin");
    }
};

TEST_F(ReplaceDialogTest, OkWritesThePairsAndTheyApplyInListOrder) {
    Open();
    SetInputUtf8("国");
    Click(ids::Convert);
    const std::string plain = ResultUtf8();
    ASSERT_NE(plain.find('u'), std::string::npos);
    RunDialog([](QWidget* d) {
        SetEnabledCheck(d, true);
        AddPair(d, "u", "v");
        AddPair(d, "v", "w");
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->v", "v-->w"}));
        Press(d, IDOK);
    });
    EXPECT_EQ(Stored("NeedReplace"), "1");
    EXPECT_EQ(Stored("Count"), "2");
    EXPECT_EQ(Stored("S1"), "u");
    EXPECT_EQ(Stored("D1"), "v");
    EXPECT_EQ(Stored("S2"), "v");
    EXPECT_EQ(Stored("D2"), "w");
    EXPECT_TRUE(engine.NeedReplace);
    EXPECT_EQ(engine.ReplaceList, (ReplaceList{"u", "v", "v", "w"}));
    // Converted again: u became v, and the v then w.
    EXPECT_EQ(ResultUtf8(), ReplaceAll(plain, "u", "w"));
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ReplaceDialogTest, AnItemThatBeginsAnExistingOneIgnoringCaseIsRefused) {
    struct Case {
        const char* find;
        const char* replacement;
        bool added;
    };
    const Case cases[] = {
        {"a", "b", false},  {"A", "BC", false}, {"a", "", false},  {"A", "bC", false},
        {"a", "bcd", true}, {"ab", "c", true},  {"b", "bc", true}, {"a-", "", true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.find) + "," + c.replacement);
        boxes.texts.clear();
        RunDialog([&](QWidget* d) {
            SetEnabledCheck(d, true);
            AddPair(d, "a", "bc");
            AddPair(d, c.find, c.replacement);
            const std::vector<std::string> items = Items(d);
            EXPECT_EQ(items.size(), c.added ? 2u : 1u);
            if (c.added) {
                EXPECT_EQ(items.back(), std::string(c.find) + "-->" + c.replacement);
            }
            // The boxes keep their text after an add.
            EXPECT_EQ(Child<QLineEdit>(d, Dlg::FindBox)->text().toStdString(), c.find);
            Press(d, IDCANCEL);
        });
        if (c.added)
            EXPECT_TRUE(boxes.texts.empty());
        else
            EXPECT_EQ(boxes.texts, (std::vector<QString>{app::texts::ReplaceAlreadyAdded()}));
    }
}

TEST_F(ReplaceDialogTest, AddAndDeleteSayWhatIsMissing) {
    Open();
    RunDialog([&](QWidget* d) {
        // Switch off: nothing is added.
        AddPair(d, "u", "v");
        EXPECT_TRUE(Items(d).empty());
        SetEnabledCheck(d, true);
        AddPair(d, "", "v");
        EXPECT_TRUE(Items(d).empty());
        // Nothing selected.
        Press(d, Dlg::DeleteButton);
        // An empty replacement is allowed.
        AddPair(d, "u", "");
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->"}));
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(boxes.texts,
              (std::vector<QString>{app::texts::ReplaceNotEnabled(), app::texts::ReplaceFindEmpty(),
                                    app::texts::ReplaceNothingSelected()}));
    for (unsigned type : boxes.types)
        EXPECT_EQ(type, platform::MB_OK);
    for (const QString& text : boxes.texts)
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(" \n\tTovrik")));
}

TEST_F(ReplaceDialogTest, DeleteSelectsTheItemThatTakesTheSameIndex) {
    Open();
    RunDialog([&](QWidget* d) {
        SetEnabledCheck(d, true);
        for (const char* f : {"a", "b", "c"})
            AddPair(d, f, "x");
        auto* list = Child<QListWidget>(d, Dlg::PairList);
        list->setCurrentRow(1);
        Press(d, Dlg::DeleteButton);
        EXPECT_EQ(Items(d), (std::vector<std::string>{"a-->x", "c-->x"}));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(list->currentItem()->isSelected());
        // The last one: nothing is selected afterwards.
        Press(d, Dlg::DeleteButton);
        EXPECT_EQ(Items(d), (std::vector<std::string>{"a-->x"}));
        EXPECT_TRUE(list->selectedItems().isEmpty());
        Press(d, Dlg::DeleteButton);
        EXPECT_EQ(Items(d), (std::vector<std::string>{"a-->x"}));
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(boxes.texts, (std::vector<QString>{app::texts::ReplaceNothingSelected()}));
}

TEST_F(ReplaceDialogTest, UncheckingKeepsThePairsAndTurnsReplacementOff) {
    WriteSettings("[ReplacePinyin]\nNeedReplace=1\nCount=2\nS1=u\nD1=w\nS2=o\nD2=0\n");
    Open();
    SetInputUtf8("国");
    Click(ids::Convert);
    const std::string replaced = ResultUtf8();
    RunDialog([](QWidget* d) {
        EXPECT_TRUE(Child<QAbstractButton>(d, Dlg::EnableCheck)->isChecked());
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->w", "o-->0"}));
        // Deleting while off is not written either.
        Child<QListWidget>(d, Dlg::PairList)->setCurrentRow(0);
        Press(d, Dlg::DeleteButton);
        SetEnabledCheck(d, false);
        Press(d, IDOK);
    });
    EXPECT_EQ(Stored("NeedReplace"), "0");
    EXPECT_EQ(Stored("Count"), "2");
    EXPECT_EQ(Stored("S1"), "u");
    EXPECT_FALSE(engine.NeedReplace);
    EXPECT_NE(ResultUtf8(), replaced);
    EXPECT_EQ(ResultUtf8(), Expected("国", FirstStartWord));
    RunDialog([](QWidget* d) {
        EXPECT_FALSE(Child<QAbstractButton>(d, Dlg::EnableCheck)->isChecked());
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->w", "o-->0"}));
        SetEnabledCheck(d, true);
        Press(d, IDOK);
    });
    EXPECT_EQ(ResultUtf8(), replaced);
}

TEST_F(ReplaceDialogTest, CancelDiscardsAdditionsAndDeletions) {
    WriteSettings("[ReplacePinyin]\nNeedReplace=1\nCount=1\nS1=u\nD1=w\n");
    Open();
    const ReplaceList before = engine.ReplaceList;
    RunDialog([](QWidget* d) {
        AddPair(d, "o", "0");
        Child<QListWidget>(d, Dlg::PairList)->setCurrentRow(0);
        Press(d, Dlg::DeleteButton);
        SetEnabledCheck(d, false);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(Stored("NeedReplace"), "1");
    EXPECT_EQ(Stored("Count"), "1");
    EXPECT_EQ(Stored("S1"), "u");
    EXPECT_FALSE(Stored("S2"));
    EXPECT_EQ(engine.ReplaceList, before);
    RunDialog([](QWidget* d) {
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->w"}));
        Press(d, IDCANCEL);
    });
}

TEST_F(ReplaceDialogTest, AShorterListLeavesTheOldKeysUnread) {
    WriteSettings("[ReplacePinyin]\nNeedReplace=1\nCount=5\nS1=a\nD1=1\nS2=b\nD2=2\nS3=c\nD3=3\n"
                  "S4=d\nD4=4\nS5=e\nD5=5\n");
    Open();
    EXPECT_EQ(engine.ReplaceList.size(), 10u);
    RunDialog([](QWidget* d) {
        auto* list = Child<QListWidget>(d, Dlg::PairList);
        for (int i = 0; i < 3; ++i) {
            list->setCurrentRow(2);
            Press(d, Dlg::DeleteButton);
        }
        Press(d, IDOK);
    });
    EXPECT_EQ(Stored("Count"), "2");
    EXPECT_EQ(Stored("S3"), "c");
    EXPECT_EQ(Stored("S5"), "e");
    EXPECT_EQ(engine.ReplaceList, (ReplaceList{"a", "1", "b", "2"}));
}

TEST_F(ReplaceDialogTest, ACountFarPastThePairsListsThePairsPresent) {
    Open();
    WriteSettings("[ReplacePinyin]\nNeedReplace=1\nCount=2147483647\nS1=u\nD1=w\nS3=o\nD3=0\n");
    RunDialog([](QWidget* d) {
        EXPECT_EQ(Items(d), (std::vector<std::string>{"u-->w", "o-->0"}));
        Press(d, IDOK);
    });
    EXPECT_EQ(Stored("Count"), "2");
    EXPECT_EQ(Stored("S2"), "o");
    EXPECT_EQ(engine.ReplaceList, (ReplaceList{"u", "w", "o", "0"}));
}

TEST_F(ReplaceDialogTest, AFindTextWithTheArrowIsSplitAtTheFirstArrow) {
    Open();
    RunDialog([](QWidget* d) {
        SetEnabledCheck(d, true);
        AddPair(d, "a-->b", "c");
        Press(d, IDOK);
    });
    EXPECT_EQ(Stored("S1"), "a");
    EXPECT_EQ(Stored("D1"), "b-->c");
    EXPECT_EQ(engine.ReplaceList, (ReplaceList{"a", "b-->c"}));
}

TEST_F(ReplaceDialogTest, TheStartLoadsTheTableAsTheFileHoldsIt) {
    struct Case {
        std::string ini;
        bool need;
        ReplaceList list;
    };
    const std::string long70(70, 'x');
    const std::vector<Case> cases = {
        {"", false, {}},
        {"[ReplacePinyin]\nNeedReplace=1\n", true, {}},
        // Pairs beyond Count are not read; an empty find text is skipped.
        {"[ReplacePinyin]\nNeedReplace=0\nCount=2\nS1=u\nD1=\nS2=\nD2=z\nS3=o\nD3=0\n",
         false,
         {"u", ""}},
        // Texts are read back cut to 63 bytes; Chinese texts come back whole.
        {"[ReplacePinyin]\nNeedReplace=1\nCount=2\nS1=" + long70 + "\nD1=" + long70 +
             "\nS2=ü\nD2=替换\n",
         true,
         {std::string(63, 'x'), std::string(63, 'x'), G("ü"), G("替换")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteSettings(c.ini);
        Open();
        EXPECT_EQ(engine.NeedReplace, c.need);
        EXPECT_EQ(engine.ReplaceList, c.list);
        Close();
    }
}

TEST_F(ReplaceDialogTest, AnEmptyReplacementDeletesTheFindText) {
    WriteSettings("[ReplacePinyin]\nNeedReplace=1\nCount=1\nS1=u\nD1=\n");
    Open();
    SetInputUtf8("国中");
    Click(ids::Convert);
    EXPECT_EQ(ResultUtf8(), ReplaceAll(Expected("国中", FirstStartWord), "u", ""));
    EXPECT_EQ(ResultUtf8().find('u'), std::string::npos);
}
