// The main window's commands: paste, copy, clear (also from a dialog), drops, the colour and
// font-size commands, kana mode, reload, About, timer 1, the menu, capture and shutdown.
#include "CAboutDlg.h"
#include "CFontSizeDlg.h"
#include "CInputEdit.h"
#include "CResultEdit.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"
#include "MessageLayer.h"
#include "Options.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

// Drops files on a widget as the desktop does.
void DropFiles(QWidget* target, const std::vector<std::string>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& p : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
    data.setUrls(urls);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    ASSERT_TRUE(drop.isAccepted());
}

} // namespace

TEST_F(MainWindowTest, PasteTakesTheClipboardsTextAndConverts) {
    Open();
    QApplication::clipboard()->setText(QString::fromUtf8("人民银行"));
    Click(ids::Paste);
    EXPECT_EQ(InputUtf8(), "人民银行");
    EXPECT_EQ(ResultUtf8(), Expected("人民银行", FirstStartWord));
    // No text on the clipboard: an empty input, converted.
    QApplication::clipboard()->clear();
    Click(ids::Paste);
    EXPECT_EQ(InputUtf8(), "");
    EXPECT_EQ(ResultUtf8(), "");
}

TEST_F(MainWindowTest, CopyPutsTheResultBoxTextOnTheClipboard) {
    Open();
    SetInputUtf8("中国");
    Click(ids::Convert);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // What the box shows now, edited by hand, is what is copied.
    W().ResultBox()->SetTextGb(G("Zhōng 國"));
    Click(ids::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Zhōng 國");
    EXPECT_EQ(InputUtf8(), "中国");
}

TEST_F(MainWindowTest, ClearEmptiesBothBoxesAndKeepsTheOptions) {
    Open();
    const std::set<int> checked = CheckedControls(W());
    Command(ids::CmdClear);
    EXPECT_EQ(InputUtf8(), "");
    EXPECT_EQ(ResultUtf8(), "");
    EXPECT_EQ(CheckedControls(W()), checked);
    // Ctrl+E in the main window does the same.
    SetInputUtf8("中国");
    Click(ids::Convert);
    ASSERT_NE(ResultUtf8(), "");
    W().activateWindow();
    W().InputBox()->setFocus();
    QTest::keyClick(W().InputBox(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(InputUtf8(), "");
    EXPECT_EQ(ResultUtf8(), "");
    // The next conversion converts the empty text.
    Click(ids::Convert);
    EXPECT_EQ(ResultUtf8(), "");
}

TEST_F(MainWindowTest, CtrlEClearsTheMainWindowFromADialog) {
    Open();
    ASSERT_NE(ResultUtf8(), "");
    bool sawDialog = false;
    std::string inputDuring, resultDuring;
    WhenModalOpens([&](QWidget* dialog) {
        sawDialog = qobject_cast<app::CFontSizeDlg*>(dialog) != nullptr;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("1032"));
        QWidget* target = edit ? static_cast<QWidget*>(edit) : dialog;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
        inputDuring = InputUtf8();
        resultDuring = ResultUtf8();
        dialog->close();
    });
    Command(ids::CmdFontSize);
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(inputDuring, "");
    EXPECT_EQ(resultDuring, "");
    // The dialog was closed without OK: the size is unchanged.
    EXPECT_EQ(settings.FontSize, 20);
}

TEST_F(MainWindowTest, ADroppedFileBecomesTheInput) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"UTF-8", "中国人民\n银行", "中国人民\n银行"},
        {"GB18030 (not UTF-8)", G("人民银行\r\n中国"), "人民银行\n中国"},
        {"a zero byte ends the text", std::string("中国\0人民", 10), "中国"},
        {"empty", "", ""},
    };
    Open();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "drop" + std::to_string(n++) + ".txt";
        dir.Write(name, c.bytes);
        const std::string path = dir.path() + "/" + name;
        // On the window, on the input box and on the result box.
        for (QWidget* target : {static_cast<QWidget*>(&W()), W().InputBox()->viewport(),
                                W().ResultBox()->viewport()}) {
            W().InputBox()->SetTextGb(G("old"));
            DropFiles(target, {path});
            EXPECT_EQ(InputUtf8(), c.expected);
            EXPECT_EQ(W().DroppedFilePath(), path);
            EXPECT_EQ(ResultUtf8(), Expected(c.expected, FirstStartWord));
        }
    }
}

// A dropped file that is UTF-8 apart from a few bad sequences is read as UTF-8; the bad
// sequences become U+FFFD and the window says how many and where the first is.
TEST_F(MainWindowTest, ADroppedFileWithAFewBadBytesStaysUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
        const char* message; // after the file's path; empty: none
    };
    const Case cases[] = {
        {"cut inside the last character", "中国人民银行\xE8\xA1", "中国人民银行\uFFFD",
         " 中有1处无效的UTF-8字节, 已替换为\"\uFFFD\" (第一处的字节偏移: 18)!\n\tTovrik"},
        {"a stray 0xFF and an encoded surrogate", "中国\xFF人民\xED\xB0\x80银行",
         "中国\uFFFD人民\uFFFD银行",
         " 中有2处无效的UTF-8字节, 已替换为\"\uFFFD\" (第一处的字节偏移: 6)!\n\tTovrik"},
        {"GB18030 as a whole", G("人民银行中国"), "人民银行中国", ""},
        {"valid UTF-8", "人民银行", "人民银行", ""},
    };
    Open();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "bad" + std::to_string(n++) + ".txt";
        dir.Write(name, c.bytes);
        const std::string path = dir.path() + "/" + name;
        boxes.texts.clear();
        DropFiles(W().InputBox()->viewport(), {path});
        EXPECT_EQ(InputUtf8(), c.expected);
        EXPECT_EQ(ResultUtf8(), Expected(c.expected, FirstStartWord));
        if (*c.message) {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0].toStdString(), "文件 " + path + c.message);
        } else {
            EXPECT_TRUE(boxes.texts.empty());
        }
    }
}

TEST_F(MainWindowTest, OnlyTheFirstDroppedFileIsRead) {
    Open();
    dir.Write("first.txt", "中国");
    dir.Write("second.txt", "人民");
    DropFiles(&W(), {dir.path() + "/first.txt", dir.path() + "/second.txt"});
    EXPECT_EQ(InputUtf8(), "中国");
    EXPECT_EQ(W().DroppedFilePath(), dir.path() + "/first.txt");
    // A file that cannot be read: an empty input, converted.
    DropFiles(&W(), {dir.path() + "/missing.txt", dir.path() + "/second.txt"});
    EXPECT_EQ(InputUtf8(), "");
    EXPECT_EQ(ResultUtf8(), "");
}

TEST(FontSizeDialog, ParsesIntegersAsTheCheckDoes) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    const Case cases[] = {
        {"24", 24}, {" 24 ", 24}, {"+8", 8},    {"-3", -3}, {"0", 0},     {"", {}},
        {" ", {}},  {"2 4", {}},  {"24px", {}}, {"-", {}},  {"0x10", {}}, {"１２", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app::CFontSizeDlg::ParseInteger(QString::fromUtf8(c.text)), c.value);
    }
    auto big = app::CFontSizeDlg::ParseInteger(QStringLiteral("99999999999999999999"));
    ASSERT_TRUE(big);
    EXPECT_GT(*big, 100);
}

TEST_F(MainWindowTest, TheFontSizeDialogChecksItsNumber) {
    struct Case {
        const char* text;
        bool accepted;
        QString message;
    };
    const QString range = app::texts::IntegerOutOfRange(8, 100);
    const Case cases[] = {
        {"", false, app::texts::NotAnInteger()},
        {"7", false, range},
        {"101", false, range},
        {"4294967304", false, range},
        {"8", true, {}},
        {"100", true, {}},
        {"24", true, {}},
    };
    EXPECT_EQ(range, QString::fromUtf8("“请填入一个在8和100之间的整数。”"));
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int before = settings.FontSize;
        boxes.texts.clear();
        bool stayedOpen = false;
        QString shownAtOpening;
        WhenModalOpens([&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("1032"));
            ASSERT_NE(edit, nullptr);
            shownAtOpening = edit->text();
            edit->setText(QString::fromUtf8(c.text));
            auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("1"));
            ASSERT_NE(ok, nullptr);
            ok->click();
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->close();
        });
        Command(ids::CmdFontSize);
        EXPECT_EQ(shownAtOpening, QString::number(before));
        EXPECT_EQ(stayedOpen, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(boxes.texts.empty());
            const int size = std::stoi(c.text);
            EXPECT_EQ(settings.FontSize, size);
            EXPECT_EQ(SettingOnDisk("FontSize"), c.text);
            EXPECT_EQ(W().InputFont().pixelSize(), size);
            EXPECT_EQ(W().InputBox()->font().pixelSize(), size);
            EXPECT_EQ(W().ResultBox()->font().pixelSize(), size);
            EXPECT_EQ(W().ResultBox()->document()->defaultFont().pixelSize(), size);
        } else {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], c.message);
            EXPECT_EQ(settings.FontSize, before);
        }
    }
}

TEST_F(MainWindowTest, TheColourCommandsSaveTheirColours) {
    withCapture = true;
    Open();
    struct Case {
        int command;
        const char* key;
        platform::ColorRef app::AppSettings::*field;
        const char* captureCall;
    };
    const Case cases[] = {
        {ids::CmdTextColor, "TextColor", &app::AppSettings::TextColor, "SetColor_Text"},
        {ids::CmdBackColor, "BKColor", &app::AppSettings::BackColor, "SetColor_Back"},
        {ids::CmdPolyphoneColor, "DuoYinZiColor", &app::AppSettings::PolyphoneColor, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const platform::ColorRef before = settings.*c.field;
        // Cancelled: nothing changes.
        colorDialog.answer.reset();
        colors.calls.clear();
        capture.calls.clear();
        Command(c.command);
        ASSERT_FALSE(colorDialog.initials.empty());
        EXPECT_EQ(colorDialog.initials.back(), before);
        EXPECT_EQ(settings.*c.field, before);
        EXPECT_EQ(SettingOnDisk(c.key), std::nullopt);
        // Pure blue is written 0000FF.
        colorDialog.answer = platform::Rgb(0, 0, 0xFF);
        Command(c.command);
        EXPECT_EQ(settings.*c.field, platform::Rgb(0, 0, 0xFF));
        EXPECT_EQ(SettingOnDisk(c.key), "0000FF");
        if (c.captureCall) {
            // The dialog colours are set again, and the tip window gets the colour.
            ASSERT_EQ(colors.calls.size(), 1u);
            EXPECT_EQ(colors.calls[0].first, settings.BackColor);
            EXPECT_EQ(colors.calls[0].second, settings.TextColor);
            EXPECT_EQ(capture.calls, (std::vector<std::string>{c.captureCall}));
        } else {
            EXPECT_TRUE(colors.calls.empty());
        }
    }
}

TEST_F(MainWindowTest, TheKanaLookHidesThePinyinControls) {
    FakeReverseConversion japanese("MeCab (IME Standard)");
    japanese.Answer("日本", {"にほん"});
    inputServices = {&japanese};
    Open();
    ASSERT_TRUE(Button(ids::Kana)->isEnabled());
    const std::vector<int> pinyinOnly = {1010, 1027, 1013, 1016, 1015, 1017, 1019,
                                         1018, 1036, 1034, 1021, 1030, 1031};
    auto shown = [&](int id) { return !W().Control(id)->isHidden(); };
    struct Caption {
        int id;
        const char* on;
        const char* off;
    };
    const Caption captions[] = {
        {1023, "只是假名", "只是拼音"},         {1024, "上假名下汉字", "上拼音下汉字"},
        {1025, "上汉字下假名", "上汉字下拼音"}, {1026, "左汉字右假名", "左汉字右拼音"},
        {1027, "左假名右汉字", "左拼音右汉字"}, {1014, "所有可能转换", "包括声调(注音)"},
        {1011, "罗马字", "只是汉字的拼音"},     {1029, "假名转换输出选项", "拼音转换输出选项"},
    };

    SetInputUtf8("日本");
    Click(ids::Kana);
    EXPECT_TRUE(settings.KanaMode);
    for (int id : pinyinOnly)
        EXPECT_EQ(shown(id), id == 1027) << id; // 1027 is shown again with its kana caption
    for (int id : {1011, 1014, 1023, 1024, 1025, 1026, 1012, 1028})
        EXPECT_TRUE(shown(id)) << id;
    for (const Caption& c : captions)
        EXPECT_EQ(W().ItemText(c.id), QString::fromUtf8(c.on)) << c.id;
    EXPECT_FALSE(Button(ids::ToneMarks)->isChecked());
    EXPECT_FALSE(W().ResultWraps());
    EXPECT_FALSE(W().ResultBox()->Wraps());
    const std::uint32_t kanaWord = (FirstStartWord & ~OptToneMarks);
    EXPECT_EQ(state.LastOptions, kanaWord);
    EXPECT_EQ(ResultUtf8(), Expected("日本", kanaWord, Pass::Kana));
    EXPECT_NE(ResultUtf8().find("にほん"), std::string::npos);

    // Romaji: the case radios come back.
    Click(ids::HanziOnly);
    for (int id : {1017, 1018, 1019, 1026})
        EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(ResultUtf8(), Expected("日本", kanaWord | OptHanziOnly, Pass::Kana));
    Click(ids::HanziOnly);
    for (int id : {1017, 1018, 1019})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(W().ItemText(1026), QString::fromUtf8("左汉字右假名"));

    // Readings only in kana mode never wraps.
    Click(ids::LayoutHanziLeft);
    EXPECT_TRUE(W().ResultWraps());
    Click(ids::LayoutReadingsOnly);
    EXPECT_FALSE(W().ResultWraps());

    Click(ids::Kana);
    EXPECT_FALSE(settings.KanaMode);
    for (int id : pinyinOnly)
        EXPECT_TRUE(shown(id)) << id;
    for (const Caption& c : captions)
        EXPECT_EQ(W().ItemText(c.id), QString::fromUtf8(c.off)) << c.id;
    EXPECT_TRUE(Button(ids::ToneMarks)->isChecked());
    EXPECT_EQ(state.LastOptions, FirstStartWord);
    EXPECT_EQ(ResultUtf8(), Expected("日本", FirstStartWord));
    EXPECT_TRUE(W().ResultWraps());
}

TEST_F(MainWindowTest, ReloadReadsTheDictionariesAgain) {
    Open();
    SetInputUtf8("好");
    Click(ids::Convert);
    const std::string unknown = ResultUtf8();
    EXPECT_EQ(unknown, Expected("好", FirstStartWord));
    EXPECT_EQ(unknown.find("H"), std::string::npos);
    dir.Write("dat/shengpizi.txt", G("好hao3\n"));
    Command(ids::CmdReload);
    // Nothing is converted by the reload itself.
    EXPECT_EQ(ResultUtf8(), unknown);
    Click(ids::Convert);
    EXPECT_EQ(ResultUtf8(), Expected("好", FirstStartWord));
    EXPECT_NE(ResultUtf8().find("H"), std::string::npos);
}

TEST_F(MainWindowTest, AboutOpensFromEveryPlace) {
    Open();
    const std::vector<std::function<void()>> openers = {
        [&] { Click(ids::About); },
        [&] { Command(ids::CmdAbout); },
        [&] { Command(ids::CmdHelp); },
        [&] { platform::SendMessage(W().Handle(), platform::WM_SYSCOMMAND, ids::SysCmdAbout, 0); },
        [&] {
            W().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
            QTest::keyClick(&W(), Qt::Key_F1);
        },
    };
    int n = 0;
    for (const auto& open : openers) {
        SCOPED_TRACE(n++);
        bool about = false;
        WhenModalOpens([&](QWidget* dialog) {
            about = qobject_cast<controls::CAboutDlg*>(dialog) != nullptr;
            dialog->close();
        });
        open();
        EXPECT_TRUE(about);
    }
}

TEST_F(MainWindowTest, TimerOneStopsItself) {
    Open();
    // Long intervals: the timers tick only when the test says so.
    ASSERT_TRUE(platform::SetTimer(W().Handle(), ids::PopupTimer, 100000));
    ASSERT_TRUE(platform::SetTimer(W().Handle(), 2, 100000));
    platform::SendMessage(W().Handle(), platform::WM_TIMER, ids::PopupTimer, 0);
    EXPECT_FALSE(platform::KillTimer(W().Handle(), ids::PopupTimer));
    // Timer 1 leaves timer 2 running; timer 2 (the clipboard watch's, which empties the
    // clipboard) stops itself as well.
    EXPECT_TRUE(platform::KillTimer(W().Handle(), 2));
    ASSERT_TRUE(platform::SetTimer(W().Handle(), 2, 100000));
    platform::SendMessage(W().Handle(), platform::WM_TIMER, 2, 0);
    EXPECT_FALSE(platform::KillTimer(W().Handle(), 2));
}

TEST_F(MainWindowTest, TheRightButtonMenuOpensOverEveryPartOfTheWindow) {
    Open();
    for (QWidget* target : {W().InputBox()->viewport(), W().ResultBox()->viewport(),
                            static_cast<QWidget*>(&W()), W().Control(ids::ToneDigits)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        SetInputUtf8("中国");
        Click(ids::Convert);
        ASSERT_NE(ResultUtf8(), "");
        QStringList items;
        WhenPopupOpens([&](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    items << a->objectName();
            for (QAction* a : menu->actions())
                if (a->objectName() == QStringLiteral("32779"))
                    a->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        // The chosen command comes as an ordinary command, after the menu has closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ResultUtf8().empty(); }));
        EXPECT_EQ(items.size(), 18);
        EXPECT_EQ(items.front(), QStringLiteral("32779"));
        EXPECT_EQ(ResultUtf8(), "");
        EXPECT_EQ(InputUtf8(), "");
    }
}

TEST_F(MainWindowTest, ScreenCaptureFollowsItsCheckBox) {
    withCapture = true;
    Open();
    Click(ids::ScreenCapture);
    EXPECT_EQ(capture.calls,
              (std::vector<std::string>{"CreateFlyWin", "SetGetWord", "SetFont_Size 20"}));
    capture.calls.clear();
    Click(ids::ScreenCapture);
    EXPECT_EQ(capture.calls, (std::vector<std::string>{"DestoryFlyWin", "StopGetWord"}));
    // On at shutdown: stopped then.
    Click(ids::ScreenCapture);
    capture.calls.clear();
    Close();
    EXPECT_EQ(capture.calls, (std::vector<std::string>{"DestoryFlyWin", "StopGetWord"}));
}

TEST_F(MainWindowTest, ShutdownSavesTheLastWordOnly) {
    WriteSettings("[Dialog]\nType=8225\n");
    Open();
    EXPECT_EQ(state.LastOptions, 8225u); // OptToneDigits, OptAddSpaces, OptEditPolyphones
    Click(ids::ToneDigits);
    EXPECT_EQ(SettingOnDisk("Type"), "8225");
    Close();
    EXPECT_EQ(SettingOnDisk("Type"), std::to_string(8225 & ~OptToneDigits));
    EXPECT_EQ(SettingOnDisk("FontSize"), std::nullopt);
}
