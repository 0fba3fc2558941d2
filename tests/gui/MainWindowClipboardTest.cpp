// The clipboard watch (check box 1035) and the hotkey replacement through the real main
// window: text arriving on the clipboard is converted, the hotkey's target gets the result
// pasted back once, the program's own write is not taken again, the clipboard is emptied a
// second later, and the hotkeys follow the check box.
#include "CInputEdit.h"
#include "CResultEdit.h"
#include "ClipboardFakes.h"
#include "ClipboardWatch.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "MessageLayer.h"
#include "Options.h"

#include <QTest>

#include <cctype>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

// An editor of another program.
constexpr platform::DesktopWindow Editor = 42;

class ClipboardWatchTest : public MainWindowTest {
  protected:
    ClipboardWatchTest() {
        doubles.clipboard = &fakeClipboard;
        doubles.desktopWindows = &desktop;
        doubles.keys = &desktop;
        desktop.clipboard = &fakeClipboard;
    }

    // The library's keyboard hook reports a hotkey.
    void Hotkey(platform::WPARAM which) {
        platform::SendMessage(W().Handle(), platform::WM_HOOK_HOTKEY, which, 0);
    }
    app::ClipboardWatch& Watch() { return *W().Watch(); }
    std::vector<std::string> PastedUtf8() const {
        std::vector<std::string> out;
        for (const std::string& gb : desktop.pasted)
            out.push_back(Lines(U(gb)));
        return out;
    }

    FakeClipboard fakeClipboard;
    FakeDesktopWindows desktop;
};

using Log = std::vector<std::string>;

TEST_F(ClipboardWatchTest, CheckingTheWatchConvertsTheClipboardAtOnceAndEachLaterText) {
    fakeClipboard.Copy("中国人民");
    Open();
    ASSERT_FALSE(fakeClipboard.Watched());
    Click(ids::ClipboardWatch);
    EXPECT_TRUE(fakeClipboard.Watched());
    EXPECT_TRUE(Watch().Watching());
    EXPECT_EQ(InputUtf8(), "中国人民");
    EXPECT_EQ(ResultUtf8(), Expected("中国人民", state.LastOptions));
    // The hotkey is given to the library, then the hotkeys are turned on for this window.
    EXPECT_EQ(hotkeys.keys, (std::vector<std::pair<int, int>>{{48, 0}}));
    EXPECT_EQ(hotkeys.flags, (std::vector<std::pair<int, platform::HWND>>{{1, W().Handle()}}));
    EXPECT_TRUE(fakeClipboard.writes.empty());

    // Text copied anywhere later.
    fakeClipboard.Copy("银行");
    EXPECT_EQ(InputUtf8(), "银行");
    EXPECT_EQ(ResultUtf8(), Expected("银行", state.LastOptions));
    // Something that is not text, and empty text, change nothing.
    fakeClipboard.CopyNonText();
    fakeClipboard.Copy("");
    EXPECT_EQ(InputUtf8(), "银行");
    EXPECT_TRUE(fakeClipboard.writes.empty());
    EXPECT_TRUE(desktop.log.empty());
}

TEST_F(ClipboardWatchTest, TheHotkeyReplacesTheSelectionOfATextWindowOnce) {
    Open();
    Click(ids::ClipboardWatch);
    desktop.Point(Editor, "gedit", "Gedit");
    Hotkey(0);
    EXPECT_EQ(desktop.log, (Log{"activate 42", "ctrl+c"}));
    EXPECT_EQ(Watch().ReplaceTarget(), Editor);
    EXPECT_FALSE(Watch().HotkeyFetchOnly());

    // The editor's copy arrives.
    fakeClipboard.Copy("中国");
    const std::string converted = Expected("中国", state.LastOptions);
    EXPECT_EQ(InputUtf8(), "中国");
    EXPECT_EQ(ResultUtf8(), converted);
    EXPECT_EQ(desktop.log, (Log{"activate 42", "ctrl+c", "activate 42", "ctrl+v"}));
    EXPECT_EQ(PastedUtf8(), (std::vector<std::string>{converted}));
    ASSERT_EQ(fakeClipboard.writes.size(), 1u);
    // The program's own write came back at once and was not taken as new input.
    EXPECT_FALSE(Watch().SkipClipboardChange());
    EXPECT_EQ(InputUtf8(), "中国");
    EXPECT_EQ(Watch().ReplaceTarget(), 0u);

    // A second later the clipboard is emptied; that change finds no text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fakeClipboard.clears > 0; }, 10000));
    EXPECT_EQ(fakeClipboard.clears, 1);
    EXPECT_FALSE(fakeClipboard.text.has_value());
    EXPECT_EQ(InputUtf8(), "中国");

    // The next change only converts: nothing is pasted any more.
    fakeClipboard.Copy("人民");
    EXPECT_EQ(InputUtf8(), "人民");
    EXPECT_EQ(ResultUtf8(), Expected("人民", state.LastOptions));
    EXPECT_EQ(fakeClipboard.writes.size(), 1u);
    EXPECT_EQ(desktop.pasted.size(), 1u);
}

TEST_F(ClipboardWatchTest, TwoChangesAfterOneHotkeyPasteOnlyTheFirst) {
    Open();
    Click(ids::ClipboardWatch);
    desktop.Point(Editor, "libreoffice", "libreoffice-writer");
    Hotkey(0);
    fakeClipboard.Copy("中国");
    fakeClipboard.Copy("人民");
    EXPECT_EQ(PastedUtf8(), (std::vector<std::string>{Expected("中国", state.LastOptions)}));
    EXPECT_EQ(InputUtf8(), "人民");
    EXPECT_EQ(ResultUtf8(), Expected("人民", state.LastOptions));
}

TEST_F(ClipboardWatchTest, TheSecondHotkeyOnlyFetchesAndKeepsTheTarget) {
    Open();
    Click(ids::ClipboardWatch);
    const std::string before = ResultUtf8();
    desktop.Point(Editor, "kate", "kate");
    Hotkey(1);
    EXPECT_TRUE(Watch().HotkeyFetchOnly());
    fakeClipboard.Copy("中国");
    EXPECT_EQ(InputUtf8(), "中国");
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_TRUE(fakeClipboard.writes.empty());
    EXPECT_FALSE(Watch().HotkeyFetchOnly());
    EXPECT_EQ(Watch().ReplaceTarget(), Editor);

    // The next text copied anywhere goes into the recorded window.
    fakeClipboard.Copy("人民");
    EXPECT_EQ(PastedUtf8(), (std::vector<std::string>{Expected("人民", state.LastOptions)}));
    EXPECT_EQ(desktop.log.back(), "ctrl+v");
}

TEST_F(ClipboardWatchTest, AHotkeyOverNoTextWindowOfAnotherProgramCopiesNothing) {
    struct Case {
        const char* name;
        std::function<void(FakeDesktopWindows&)> point;
    };
    const Case cases[] = {
        {"own window", [](FakeDesktopWindows& d) { d.Point(7, "lumeqa", "Lumeqa", true); }},
        // Even one whose class is on the list.
        {"own text window", [](FakeDesktopWindows& d) { d.Point(7, "gedit", "Gedit", true); }},
        {"not a text window", [](FakeDesktopWindows& d) { d.Point(8, "xclock", "XClock"); }},
        {"nothing", [](FakeDesktopWindows& d) { d.under.reset(); }},
    };
    Open();
    Click(ids::ClipboardWatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A target recorded before is forgotten.
        desktop.Point(Editor, "gedit", "Gedit");
        Hotkey(1);
        ASSERT_EQ(Watch().ReplaceTarget(), Editor);
        desktop.log.clear();
        c.point(desktop);
        Hotkey(0);
        EXPECT_TRUE(desktop.log.empty());
        EXPECT_EQ(Watch().ReplaceTarget(), 0u);
        // The fetch-only flag of the earlier hotkey stays until text arrives.
        fakeClipboard.Copy("中国");
        fakeClipboard.Copy("银行");
        EXPECT_EQ(InputUtf8(), "银行");
        EXPECT_EQ(ResultUtf8(), Expected("银行", state.LastOptions));
        EXPECT_TRUE(fakeClipboard.writes.empty());
        EXPECT_TRUE(desktop.log.empty());
    }
}

TEST_F(ClipboardWatchTest, AltIsReleasedAndTerminalsGetShift) {
    Open();
    Click(ids::ClipboardWatch);
    desktop.Point(5, "gnome-terminal-server", "Gnome-terminal");
    desktop.altDown = true;
    Hotkey(0);
    fakeClipboard.Copy("中国");
    EXPECT_EQ(desktop.log,
              (Log{"activate 5", "alt up", "ctrl+shift+c", "activate 5", "ctrl+shift+v"}));
}

TEST_F(ClipboardWatchTest, TheSideBySideLayoutsPasteBetweenTheFrontAndEndMarks) {
    WriteSettings("[Dialog]\nMARKFRONT=<<\nMARKEND=>>\n");
    FakeReverseConversion japanese("IME Standard");
    japanese.Answer("日本", {"にほん"});
    inputServices = {&japanese};
    Open();
    Click(ids::ClipboardWatch);
    desktop.Point(Editor, "gedit", "Gedit");
    struct Case {
        int layout;
        bool marked;
    };
    const Case cases[] = {{ids::LayoutHanziLeft, true},
                          {ids::LayoutPinyinLeft, true},
                          {ids::LayoutPinyinAbove, false},
                          {ids::LayoutReadingsOnly, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Click(c.layout);
        desktop.pasted.clear();
        Hotkey(0);
        fakeClipboard.Copy("中国");
        ASSERT_EQ(desktop.pasted.size(), 1u);
        const std::string plain = Expected("中国", state.LastOptions);
        const std::string pasted = PastedUtf8().front();
        EXPECT_EQ(pasted, c.marked ? "<<" + plain + ">>" : plain);
        EXPECT_EQ(ResultUtf8(), pasted);
    }

    // In kana mode the window adds no marks (the kana pass puts its own around each pair).
    Click(ids::Kana);
    ASSERT_TRUE(settings.KanaMode);
    Click(ids::LayoutHanziLeft);
    ASSERT_TRUE(state.LastOptions & LayoutHanziLeft);
    desktop.pasted.clear();
    Hotkey(0);
    fakeClipboard.Copy("日本abc");
    ASSERT_EQ(desktop.pasted.size(), 1u);
    std::string pasted = PastedUtf8().front();
    while (!pasted.empty() && std::isspace(static_cast<unsigned char>(pasted.back())))
        pasted.pop_back();
    EXPECT_NE(pasted.find("にほん"), std::string::npos) << pasted;
    EXPECT_EQ(pasted.substr(pasted.size() - 3), "abc") << pasted;
}

TEST_F(ClipboardWatchTest, UncheckingStopsTheWatchAndTheHotkeys) {
    Open();
    Click(ids::ClipboardWatch);
    Click(ids::ClipboardWatch);
    EXPECT_FALSE(Watch().Watching());
    EXPECT_FALSE(fakeClipboard.Watched());
    EXPECT_EQ(hotkeys.flags,
              (std::vector<std::pair<int, platform::HWND>>{{1, W().Handle()}, {0, 0}}));
    const std::string input = InputUtf8();
    fakeClipboard.Copy("中国");
    EXPECT_EQ(InputUtf8(), input);

    // On at shutdown: the window leaves the clipboard; the hotkeys end with the library.
    Click(ids::ClipboardWatch);
    ASSERT_TRUE(fakeClipboard.Watched());
    Close();
    EXPECT_FALSE(fakeClipboard.Watched());
    EXPECT_EQ(hotkeys.flags.size(), 3u);
}

TEST_F(ClipboardWatchTest, TheCopyAndPasteChordsDoNotTriggerTheHotkeyAgain) {
    struct Case {
        int key;
        Log afterEcho; // the log after the echo of the chord is reported as the hotkey
    };
    // Ctrl+C: its copy keystroke reports the hotkey again; Ctrl+V: its paste keystroke does.
    const Case cases[] = {{67, {"activate 42", "ctrl+c", "activate 42", "ctrl+v"}},
                          {86, {"activate 42", "ctrl+c", "activate 42", "ctrl+v"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WriteSettings("[Dialog]\nAcceKey=" + std::to_string(c.key) + "\nCtrlKey=0\n");
        desktop.log.clear();
        Open();
        Click(ids::ClipboardWatch);
        EXPECT_EQ(hotkeys.keys.back(), (std::pair<int, int>{c.key, 0}));
        desktop.Point(Editor, "gedit", "Gedit");
        Hotkey(0);
        if (c.key == 67)
            Hotkey(0); // the echo of Ctrl+C
        EXPECT_EQ(Watch().ReplaceTarget(), Editor);
        fakeClipboard.Copy("中国");
        if (c.key == 86)
            Hotkey(0); // the echo of Ctrl+V
        EXPECT_EQ(desktop.log, c.afterEcho);
        // The user's next press is the hotkey again.
        Hotkey(0);
        EXPECT_EQ(desktop.log.back(), "ctrl+c");
        Close();
    }
}

TEST_F(ClipboardWatchTest, OnAWaylandSessionTheWatchStaysOffWithAMessage) {
    doubles.waylandSession = true;
    Open();
    Click(ids::ClipboardWatch);
    EXPECT_FALSE(Button(ids::ClipboardWatch)->isChecked());
    EXPECT_FALSE(fakeClipboard.Watched());
    EXPECT_TRUE(hotkeys.flags.empty());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("X11")));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Wayland")));
    EXPECT_TRUE(boxes.texts[0].endsWith(QStringLiteral("\n\tTovrik")));
}

// The system clipboard (Qt's, in process under the offscreen platform).
class SystemClipboardWatchTest : public MainWindowTest {};

TEST_F(SystemClipboardWatchTest, TheCopiedResultComesBackAsNewInput) {
    Open();
    Click(ids::ClipboardWatch);
    SetInputUtf8("中国");
    Click(ids::Convert);
    const std::string first = ResultUtf8();
    Click(ids::Copy);
    EXPECT_EQ(InputUtf8(), first);
    EXPECT_EQ(ResultUtf8(), Expected(first, state.LastOptions));
    Click(ids::ClipboardWatch);
}

} // namespace
