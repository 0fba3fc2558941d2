// The settings dialogs: the line wrap (142) with InsertLineBreaks, the other settings (151) and
// the shortcut keys (152) with the key-name box, driven through the real widgets; KeyName and
// the virtual-key codes of key events as tables.
#include "CHotkeyDlg.h"
#include "CKeyNameEdit.h"
#include "COtherSettingsDlg.h"
#include "CWrapDlg.h"
#include "ControlIds.h"
#include "KeyName.h"
#include "LineBreaker.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"
#include "RequestFromSettings.h"
#include "VirtualKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::platform::IDCANCEL;
using lumeqa::platform::IDOK;

namespace {

void SetBox(QWidget* dialog, int id, const std::string& utf8) {
    auto* box = Child<QLineEdit>(dialog, id);
    ASSERT_NE(box, nullptr) << id;
    box->setText(QString::fromUtf8(utf8));
}

void SetCheck(QWidget* dialog, int id, bool on) {
    auto* check = Child<QAbstractButton>(dialog, id);
    ASSERT_NE(check, nullptr) << id;
    if (check->isChecked() != on)
        check->click();
}

} // namespace

TEST(LineBreaks, InsertLineBreaksCountsColumns) {
    struct Case {
        int split;
        std::string source;
        std::string result;
    };
    const std::string zhong = G("中"), wen = G("文");
    // Four bytes each in GB18030.
    const std::string smile = G("😀"), rare = G("𠀀");
    ASSERT_EQ(smile.size(), 4u);
    ASSERT_EQ(rare.size(), 4u);
    const std::vector<Case> cases = {
        {4, zhong + wen + zhong + wen, zhong + wen + "\r\n" + zhong + wen + "\r\n"},
        {3, "abcdef", "abc\r\ndef\r\n"},
        {3, zhong + "ab", zhong + "a\r\nb"},
        // A double-byte character is never split; it may pass the limit.
        {3, "ab" + zhong + "c", "ab" + zhong + "\r\nc"},
        {1, zhong + "a", zhong + "\r\na\r\n"},
        // An existing line break restarts the count.
        {3, "ab\r\ncde", "ab\r\ncde\r\n"},
        {3, "abc\r\nd", "abc\r\n\r\nd"},
        {2, "a\nbc\rd", "a\nbc\r\n\rd"},
        {5, "", ""},
        // A lone first byte at the end is copied as it is and counts 2.
        {4, "ab\x81", "ab\x81\r\n"},
        {5, "ab\x81", "ab\x81"},
        // A four-byte character is one character of two columns, never split.
        {2, "a" + smile + "b", "a" + smile + "\r\nb"},
        {4, rare + rare + rare, rare + rare + "\r\n" + rare},
        {3, zhong + smile + "a", zhong + smile + "\r\na"},
        {1, smile + "\r\n" + rare, smile + "\r\n\r\n" + rare + "\r\n"},
    };
    for (const Case& c : cases) {
        std::string out = "keep";
        app::LineBreaker(c.split).InsertLineBreaks(c.source, out);
        EXPECT_EQ(out, "keep" + c.result) << c.split << " " << c.source;
    }
}

TEST(KeyNames, TheTableOfNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {48, "0"},
        {57, "9"},
        {65, "A"},
        {90, "Z"},
        {27, "Esc"},
        {32, "空格"},
        {33, "PageUp"},
        {34, "PageDown"},
        {35, "End"},
        {36, "Home"},
        {37, "箭头左"},
        {38, "箭头上"},
        {39, "箭头右"},
        {40, "箭头下"},
        {45, "Insert"},
        {46, "Delete"},
        {96, "数字0"},
        {103, "数字7"},
        {105, "数字9"},
        {106, "*"},
        {107, "+"},
        {108, "*"},
        {109, "-"},
        {110, "."},
        {111, "/"},
        {112, "F1"},
        {116, "F5"},
        {135, "F24"},
        {144, "Num Lock"},
        {160, "L-Shift"},
        {161, "R-Shift"},
        {162, "L-Ctrl"},
        {163, "R-Ctrl"},
        {186, ";"},
        {187, "="},
        {188, ","},
        {189, "-"},
        {190, "."},
        {191, "/"},
        {192, "`"},
        {219, "["},
        {220, "\\"},
        {221, "]"},
        {222, "`"},
        // No name.
        {0, ""},
        {16, ""},
        {17, ""},
        {47, ""},
        {58, ""},
        {64, ""},
        {91, ""},
        {95, ""},
        {136, ""},
        {164, ""},
        {193, ""},
        {223, ""},
        {-1, ""},
        {300, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::KeyName(c.code).toStdString(), c.name) << c.code;
}

TEST(KeyNames, VirtualKeysOfKeyEvents) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {Qt::Key_F5, none, 116},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_7, none, 55},
        {Qt::Key_9, Qt::AltModifier | Qt::ShiftModifier, 57},
        {Qt::Key_ParenLeft, Qt::AltModifier | Qt::ShiftModifier, 57},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Minus, none, 189},
        {Qt::Key_Left, none, 37},
        {Qt::Key_Delete, none, 46},
        {Qt::Key_Escape, none, 27},
        {Qt::Key_Space, none, 32},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_QuoteLeft, none, 192},
        {Qt::Key_Apostrophe, none, 222},
        {Qt::Key_BracketLeft, none, 219},
        {Qt::Key_NumLock, none, 144},
        {Qt::Key_F24, none, 135},
        {Qt::Key_VolumeUp, none, 0},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(platform::VirtualKeyOf(event), c.code) << c.key;
    }
}

// The line-wrap dialog.

TEST_F(MainWindowTest, TheWrapDialogTurnsTheWrapOnAndCancelTurnsItOff) {
    Open();
    const std::string text = "中国人民银行";
    SetInputUtf8(text);
    Click(ids::Convert);
    const std::string unwrapped = ResultUtf8();
    WhenModalOpens([](QWidget* d) {
        EXPECT_NE(qobject_cast<app::CWrapDlg*>(d), nullptr);
        EXPECT_EQ(Child<QLineEdit>(d, app::CWrapDlg::SplitLineBox)->text(), QStringLiteral("30"));
        SetBox(d, app::CWrapDlg::SplitLineBox, "4");
        Press(d, IDOK);
    });
    Command(ids::CmdWrapDialog);
    EXPECT_TRUE(settings.WrapLinesOn);
    EXPECT_EQ(settings.SplitLine, 4);
    EXPECT_EQ(SettingOnDisk("SplitLine"), "4");
    // The input box keeps its text; the conversion sees the wrapped one.
    EXPECT_EQ(InputUtf8(), text);
    EXPECT_EQ(ResultUtf8(), Expected("中国\n人民\n银行\n", FirstStartWord));
    EXPECT_NE(ResultUtf8(), unwrapped);
    WhenModalOpens([](QWidget* d) {
        EXPECT_EQ(Child<QLineEdit>(d, app::CWrapDlg::SplitLineBox)->text(), QStringLiteral("4"));
        Press(d, IDCANCEL);
    });
    Command(ids::CmdWrapDialog);
    EXPECT_FALSE(settings.WrapLinesOn);
    EXPECT_EQ(settings.SplitLine, 4);
    EXPECT_EQ(ResultUtf8(), unwrapped);
}

TEST_F(MainWindowTest, TheWrapDialogRefusesNumbersOutOfRange) {
    struct Case {
        const char* text;
        QString message;
    };
    const std::vector<Case> cases = {
        {"0", QString::fromUtf8("“请填入一个在1和1000之间的整数。”")},
        {"1001", QString::fromUtf8("“请填入一个在1和1000之间的整数。”")},
        {"abc", QString::fromUtf8("请键入一个整数。")},
        {"", QString::fromUtf8("请键入一个整数。")},
    };
    Open();
    for (const Case& c : cases) {
        boxes.texts.clear();
        bool stayedOpen = false;
        WhenModalOpens([&](QWidget* d) {
            SetBox(d, app::CWrapDlg::SplitLineBox, c.text);
            Press(d, IDOK);
            stayedOpen = d->isVisible();
            SetBox(d, app::CWrapDlg::SplitLineBox, "1000");
            Press(d, IDOK);
        });
        Command(ids::CmdWrapDialog);
        EXPECT_TRUE(stayedOpen) << c.text;
        EXPECT_EQ(boxes.texts, std::vector<QString>{c.message}) << c.text;
        EXPECT_EQ(settings.SplitLine, 1000);
    }
}

// The other-settings dialog.

TEST_F(MainWindowTest, OtherSettingsAreSavedAndReachTheEngine) {
    Open();
    WhenModalOpens([](QWidget* d) {
        EXPECT_NE(qobject_cast<app::COtherSettingsDlg*>(d), nullptr);
        EXPECT_EQ(Child<QLineEdit>(d, 1070)->text(), QStringLiteral("5000"));
        EXPECT_EQ(Child<QLineEdit>(d, 1075)->text(), QStringLiteral("("));
        EXPECT_EQ(Child<QLineEdit>(d, 1076)->text(), QStringLiteral(")"));
        EXPECT_FALSE(Child<QAbstractButton>(d, 1072)->isChecked());
        EXPECT_TRUE(Child<QAbstractButton>(d, 1073)->isChecked());
        EXPECT_TRUE(Child<QAbstractButton>(d, 1090)->isChecked());
        SetBox(d, 1070, "250");
        SetCheck(d, 1073, false);
        SetCheck(d, 1090, false);
        SetBox(d, 1075, "【");
        SetBox(d, 1076, "");
        SetBox(d, 1091, "<<");
        SetBox(d, 1092, "》");
        Press(d, IDOK);
    });
    Command(ids::CmdOtherSettings);
    EXPECT_EQ(settings.DouyinTimer, 250);
    EXPECT_EQ(SettingOnDisk("DouyinTimer"), "250");
    EXPECT_EQ(SettingOnDisk("YiQiBaBu"), "0");
    EXPECT_EQ(SettingOnDisk("ShangShengBianDiao"), "0");
    EXPECT_EQ(SettingOnDisk("ShowSample"), "0");
    EXPECT_EQ(SettingOnDisk("MARKLEFT"), "【");
    EXPECT_EQ(SettingOnDisk("MARKRIGHT"), "");
    EXPECT_EQ(SettingOnDisk("MARKFRONT"), "<<");
    EXPECT_EQ(SettingOnDisk("MARKEND"), "》");
    // What the next conversion asks for.
    const ConversionRequest request = app::RequestFromSettings(settings, state, 0);
    EXPECT_FALSE(request.YiQiBaBu);
    EXPECT_FALSE(request.ThirdTone);
    EXPECT_EQ(request.MarkLeft, G("【"));
    EXPECT_EQ(request.MarkRight, "");
    EXPECT_EQ(request.MarkFront, "<<");
    EXPECT_EQ(request.MarkEnd, G("》"));
    // Converted again with the new separators.
    SetInputUtf8("中国");
    Click(ids::LayoutHanziLeft);
    EXPECT_NE(ResultUtf8().find("【"), std::string::npos);
}

TEST_F(MainWindowTest, OtherSettingsCancelledSaveNothing) {
    Open();
    WhenModalOpens([](QWidget* d) {
        SetBox(d, 1070, "250");
        SetCheck(d, 1072, true);
        SetBox(d, 1075, "[");
        Press(d, IDCANCEL);
    });
    Command(ids::CmdOtherSettings);
    EXPECT_EQ(settings.DouyinTimer, 5000);
    EXPECT_EQ(settings.ShangShengBianDiao, 0);
    EXPECT_EQ(settings.MarkLeft, "(");
    EXPECT_FALSE(SettingOnDisk("DouyinTimer"));
    EXPECT_FALSE(SettingOnDisk("MARKLEFT"));
    EXPECT_FALSE(app::RequestFromSettings(settings, state, 0).ThirdTone);
}

TEST_F(MainWindowTest, AWrongPopupTimeKeepsTheDialogOpenAndSavesNothing) {
    struct Case {
        const char* text;
        QString message;
    };
    const std::vector<Case> cases = {
        {"0", QString::fromUtf8("“请填入一个在1和100000之间的整数。”")},
        {"100001", QString::fromUtf8("“请填入一个在1和100000之间的整数。”")},
        {"12a", QString::fromUtf8("请键入一个整数。")},
    };
    Open();
    for (const Case& c : cases) {
        boxes.texts.clear();
        bool stayedOpen = false;
        WhenModalOpens([&](QWidget* d) {
            SetBox(d, 1070, c.text);
            SetCheck(d, 1090, false);
            Press(d, IDOK);
            stayedOpen = d->isVisible();
            d->close();
        });
        Command(ids::CmdOtherSettings);
        EXPECT_TRUE(stayedOpen) << c.text;
        EXPECT_EQ(boxes.texts, std::vector<QString>{c.message}) << c.text;
        EXPECT_FALSE(SettingOnDisk("DouyinTimer"));
        EXPECT_FALSE(SettingOnDisk("ShowSample"));
        // The switches were stored in memory before the check.
        EXPECT_EQ(settings.ShowSample, 0);
        settings.ShowSample = 1;
    }
}

// OK stores the check boxes before it checks the popup time; a refused time and then Cancel
// leave the switches of the conversions as they were, until the data is loaded again.
TEST_F(MainWindowTest, SandhiBoxesOfADialogLeftAfterARefusedTimeDoNotConvert) {
    Open();
    SetInputUtf8("一个");
    Click(ids::Convert);
    const std::string before = ResultUtf8();
    ASSERT_NE(before.find("Yí"), std::string::npos) << before;
    WhenModalOpens([](QWidget* d) {
        SetCheck(d, 1073, false);
        SetBox(d, 1070, "0");
        Press(d, IDOK);
        Press(d, IDCANCEL);
    });
    Command(ids::CmdOtherSettings);
    EXPECT_EQ(settings.YiQiBaBu, 0); // stored in memory before the check
    EXPECT_FALSE(SettingOnDisk("YiQiBaBu"));
    Click(ids::Convert);
    EXPECT_EQ(ResultUtf8(), before);
    // A reload takes the settings' values, as at start.
    Command(ids::CmdReload);
    Click(ids::Convert);
    EXPECT_NE(ResultUtf8().find("Yī"), std::string::npos) << ResultUtf8();
}

TEST_F(MainWindowTest, TheSeparatorBoxesKeepToTheirBytes) {
    struct Case {
        int id;
        size_t bytes;
    };
    const Case cases[] = {{1075, 15}, {1076, 15}, {1091, 127}, {1092, 127}};
    Open();
    WhenModalOpens([&](QWidget* d) {
        for (const Case& c : cases) {
            auto* box = Child<QLineEdit>(d, c.id);
            ASSERT_NE(box, nullptr);
            box->clear();
            box->setFocus();
            // Typed one by one: ASCII fills the field exactly, then nothing more goes in.
            QTest::keyClicks(box, QString(static_cast<int>(c.bytes) + 3, u'x'));
            EXPECT_EQ(static_cast<size_t>(box->text().size()), c.bytes) << c.id;
            // A Chinese character (2 bytes) does not fit into an odd remainder.
            box->setText(QString(static_cast<int>(c.bytes) - 1, u'x'));
            box->end(false);
            box->insert(QString::fromUtf8("中"));
            EXPECT_EQ(G(box->text().toStdString()).size(), c.bytes - 1) << c.id;
        }
        Press(d, IDOK);
    });
    Command(ids::CmdOtherSettings);
    EXPECT_EQ(settings.MarkLeft, std::string(14, 'x'));
    EXPECT_EQ(settings.MarkEnd, std::string(126, 'x'));
}

TEST_F(MainWindowTest, TurningThirdToneSandhiOnLoadsItsWordListOnce) {
    Open();
    ASSERT_TRUE(engine.Stores().SandhiWords.empty());
    dir.Write("dat/shangshengbiandiao.txt", G("美好\r\n"));
    WhenModalOpens([](QWidget* d) {
        SetCheck(d, 1072, true);
        Press(d, IDOK);
    });
    Command(ids::CmdOtherSettings);
    EXPECT_TRUE(app::RequestFromSettings(settings, state, 0).ThirdTone);
    EXPECT_EQ(SettingOnDisk("ShangShengBianDiao"), "1");
    const std::string loaded = engine.Stores().SandhiWords;
    EXPECT_FALSE(loaded.empty());
    dir.Write("dat/shangshengbiandiao.txt", G("你好\r\n很好\r\n"));
    WhenModalOpens([](QWidget* d) { Press(d, IDOK); });
    Command(ids::CmdOtherSettings);
    EXPECT_EQ(engine.Stores().SandhiWords, loaded);
}

// The shortcut dialog.

TEST_F(MainWindowTest, TheKeyBoxShowsTheNameOfTheLastKey) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
        const char* shown;
    };
    const Case cases[] = {
        {Qt::Key_F5, Qt::NoModifier, 116, "F5"},
        {Qt::Key_7, Qt::KeypadModifier, 103, "数字7"},
        {Qt::Key_Left, Qt::NoModifier, 37, "箭头左"},
        {Qt::Key_Delete, Qt::NoModifier, 46, "Delete"},
        {Qt::Key_Tab, Qt::NoModifier, 9, ""},
        {Qt::Key_Shift, Qt::ShiftModifier, 16, ""},
        {Qt::Key_Z, Qt::NoModifier, 90, "Z"},
        // Neither closes the dialog: the box takes every key.
        {Qt::Key_Escape, Qt::NoModifier, 27, "Esc"},
        {Qt::Key_Return, Qt::NoModifier, 13, ""},
    };
    Open();
    for (const Case& c : cases) {
        WhenModalOpens([&](QWidget* d) {
            auto* box = Child<app::CKeyNameEdit>(d, app::CHotkeyDlg::KeyBox);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(d->height(), app::CHotkeyDlg::WindowHeight);
            box->setFocus();
            QTest::keyClick(box, c.key, c.modifiers);
            EXPECT_EQ(box->text().toStdString(), c.shown) << c.code;
            EXPECT_EQ(box->KeyCode(), c.code);
            // Still open and the focus: Tab did not move it.
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(box->hasFocus());
            Press(d, IDOK);
        });
        Command(ids::CmdShortcutDialog);
        EXPECT_EQ(settings.AcceKey, c.code);
        EXPECT_EQ(SettingOnDisk("AcceKey"), std::to_string(c.code));
    }
}

TEST_F(MainWindowTest, AltShiftNineIsSavedAndHandedToTheHook) {
    Open();
    WhenModalOpens([](QWidget* d) {
        EXPECT_NE(qobject_cast<app::CHotkeyDlg*>(d), nullptr);
        // The saved pair: the digit 0 with Ctrl.
        EXPECT_TRUE(Child<QAbstractButton>(d, 1084)->isChecked());
        auto* box = Child<app::CKeyNameEdit>(d, app::CHotkeyDlg::KeyBox);
        EXPECT_EQ(box->text(), QStringLiteral("0"));
        Child<QAbstractButton>(d, 1087)->click();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_9, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->text(), QStringLiteral("9"));
        Press(d, IDOK);
    });
    Command(ids::CmdShortcutDialog);
    EXPECT_EQ(settings.AcceKey, 57);
    EXPECT_EQ(settings.CtrlKey, 3);
    EXPECT_EQ(SettingOnDisk("AcceKey"), "57");
    EXPECT_EQ(SettingOnDisk("CtrlKey"), "3");
    EXPECT_EQ(hotkeys.keys, (std::vector<std::pair<int, int>>{{57, 3}}));
}

TEST_F(MainWindowTest, TheShortcutDialogCancelledChangesNothing) {
    WriteSettings("[Dialog]\nAcceKey=116\nCtrlKey=2\n");
    Open();
    WhenModalOpens([](QWidget* d) {
        EXPECT_TRUE(Child<QAbstractButton>(d, 1086)->isChecked());
        auto* box = Child<app::CKeyNameEdit>(d, app::CHotkeyDlg::KeyBox);
        EXPECT_EQ(box->text(), QStringLiteral("F5"));
        Child<QAbstractButton>(d, 1085)->click();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A);
        Press(d, IDCANCEL);
    });
    Command(ids::CmdShortcutDialog);
    EXPECT_EQ(settings.AcceKey, 116);
    EXPECT_EQ(settings.CtrlKey, 2);
    EXPECT_TRUE(hotkeys.keys.empty());
}

TEST_F(MainWindowTest, ConfirmedSettingsSurviveARestart) {
    Open();
    WhenModalOpens([](QWidget* d) {
        SetBox(d, 1070, "777");
        SetCheck(d, 1072, true);
        SetBox(d, 1091, "«");
        Press(d, IDOK);
    });
    Command(ids::CmdOtherSettings);
    WhenModalOpens([](QWidget* d) {
        Child<QAbstractButton>(d, 1085)->click();
        auto* box = Child<app::CKeyNameEdit>(d, app::CHotkeyDlg::KeyBox);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F9);
        Press(d, IDOK);
    });
    Command(ids::CmdShortcutDialog);
    WhenModalOpens([](QWidget* d) {
        SetBox(d, app::CWrapDlg::SplitLineBox, "12");
        Press(d, IDOK);
    });
    Command(ids::CmdWrapDialog);
    Close();
    settings = app::AppSettings();
    Open();
    EXPECT_EQ(settings.DouyinTimer, 777);
    EXPECT_EQ(settings.ShangShengBianDiao, 1);
    EXPECT_EQ(settings.MarkFront, G("«"));
    EXPECT_EQ(settings.AcceKey, 120);
    EXPECT_EQ(settings.CtrlKey, 1);
    EXPECT_EQ(settings.SplitLine, 12);
    EXPECT_TRUE(app::RequestFromSettings(settings, state, 0).ThirdTone);
}
