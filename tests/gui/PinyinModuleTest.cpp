// The capture library's module driven through its exports' work, with a fake capture engine,
// desktop, key events and message boxes, and a host window that converts like the main window.
#include "PinyinModule.h"
#include "DlEngineLibrary.h"
#include "GetWordMessages.h"
#include "MessageBoxService.h"
#include "MessageLayer.h"
#include "Pinyin.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace lumeqa::pinyinlib;
using namespace lumeqa::platform;

namespace {

constexpr int WaitMs = 10000; // only a guard against hanging; nothing is timed

// What the fake engine is asked, and how it answers.
struct EngineScript {
    bool opens = true;
    bool hasGetText = true;
    bool hasStart = true;
    std::int32_t startResult = 1;
    std::string text; // what BL_GetText32 gives
    std::function<void()> onArm;

    int openCount = 0, closeCount = 0, startCount = 0, resetCount = 0, getTextCount = 0;
    struct Flag {
        std::uint32_t command;
        std::uintptr_t window;
        std::int32_t x, y;
        QRect probe; // where the probe window was during the call
    };
    std::vector<Flag> flags;
};

EngineScript* script = nullptr;
const PinyinModule* current = nullptr;

std::int32_t FakeSetFlag(std::uint32_t command, std::uintptr_t window, std::int32_t x,
                         std::int32_t y) {
    const ProbeWindow* probe = current ? current->Capture().Probe() : nullptr;
    script->flags.push_back({command, window, x, y, probe ? probe->Geometry() : QRect()});
    if (command == 1000 && script->onArm)
        script->onArm();
    return 1;
}
std::int32_t FakeGetText(char* buffer, std::int32_t size, std::int32_t* extra) {
    ++script->getTextCount;
    const std::size_t n = std::min(script->text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, script->text.data(), n);
    buffer[n] = '\0';
    *extra = 7;
    return 1;
}
std::int32_t FakeStart() {
    ++script->startCount;
    return script->startResult;
}
std::int32_t FakeReset() {
    ++script->resetCount;
    return 1;
}

class FakeEngine final : public EngineLibrary {
  public:
    bool Open() override {
        ++script->openCount;
        return script->opens;
    }
    void* Entry(std::string_view name) override {
        if (name == "BL_SetFlag32")
            return reinterpret_cast<void*>(&FakeSetFlag);
        if (name == "BL_GetText32" && script->hasGetText)
            return reinterpret_cast<void*>(&FakeGetText);
        if (name == "SetNHW32" && script->hasStart)
            return reinterpret_cast<void*>(&FakeStart);
        if (name == "ResetNHW32")
            return reinterpret_cast<void*>(&FakeReset);
        return nullptr;
    }
    void Close() override { ++script->closeCount; }
};

class FakeDesktop final : public Desktop {
  public:
    std::optional<Point> CursorPosition() override { return cursor; }
    std::optional<WindowInfo> WindowAt(Point) override { return window; }
    std::optional<Point> cursor = Point{600, 200};
    std::optional<WindowInfo> window = WindowInfo{{"edit", "Edit"}, 100, 50, 900, 300};
};

class FakeKeys final : public KeySource {
  public:
    bool Install(Handler h) override {
        ++installs;
        handler = std::move(h);
        installed = installWorks;
        return installed;
    }
    void Remove() override { installed = false; }
    bool Installed() const override { return installed; }
    std::vector<KeyRecord> KeysDown() const override { return down; }

    // Delivers a key event as the X server would, while the source is installed.
    void Feed(bool isDown, int key, int sided) {
        if (installed && handler) {
            Handler h = handler;
            h({isDown, key, sided});
        }
    }
    void Press(int key, int sided = 0) { Feed(true, key, sided ? sided : key); }
    void Release(int key, int sided = 0) { Feed(false, key, sided ? sided : key); }

    Handler handler;
    bool installed = false;
    bool installWorks = true;
    int installs = 0;
    std::vector<KeyRecord> down;
};

class FakeBoxes final : public MessageBoxService {
  public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned type) override {
        owners.push_back(owner);
        texts.push_back(text);
        captions.push_back(caption);
        types.push_back(type);
        return IDOK;
    }
    std::vector<QWidget*> owners;
    std::vector<QString> texts, captions;
    std::vector<unsigned> types;
};

// The main window's part: converts the captured text by a fixed reply and counts hotkeys.
class Host final : public MessageReceiver {
  public:
    Host() { handle = RegisterWindow(this, nullptr); }
    ~Host() override { UnregisterWindow(handle); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETWORD_CONVERT) {
            const lumeqa::messages::GetWordConvert request =
                lumeqa::messages::DecodeGetWordConvert(wParam, lParam);
            captured.emplace_back(request.captured);
            lumeqa::messages::TipReplyBuffer& buffer = *request.reply;
            replyBufferWasEmpty.push_back(
                std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == 0; }));
            std::memcpy(buffer.data(), reply.data(), std::min(reply.size(), buffer.size()));
        } else if (message == WM_HOOK_HOTKEY) {
            hotkeys.push_back(static_cast<int>(wParam));
            if (onHotkey)
                onHotkey();
        }
        return 0;
    }
    HWND handle = 0;
    std::string reply = "\xD6\xD0\xB9\xFA"; // two double-byte characters
    std::vector<std::string> captured;
    std::vector<bool> replyBufferWasEmpty;
    std::vector<int> hotkeys;
    std::function<void()> onHotkey;
};

constexpr ColorRef Background = Rgb(255, 255, 200);
constexpr ColorRef TextColor = Rgb(0, 0, 160);

class PinyinModuleTest : public ::testing::Test {
  protected:
    PinyinModuleTest() {
        script = &engine;
        auto desktopPart = std::make_unique<FakeDesktop>();
        auto keysPart = std::make_unique<FakeKeys>();
        desktop = desktopPart.get();
        keys = keysPart.get();
        PinyinModule::Parts parts;
        parts.engine = std::make_unique<FakeEngine>();
        parts.desktop = std::move(desktopPart);
        parts.keys = std::move(keysPart);
        parts.messageBoxes = &boxes;
        module = std::make_unique<PinyinModule>(std::move(parts));
        current = module.get();
    }
    ~PinyinModuleTest() override {
        module.reset();
        current = nullptr;
        script = nullptr;
    }

    // The main program's start of screen capture.
    void StartCapture(int fontSize = 16) {
        ASSERT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 1);
        ASSERT_EQ(module->SetGetWord(0x400000), 1);
        module->SetFontSize(fontSize);
    }

    // A Control press and release over the desktop's window, answered by the engine.
    void CaptureWithAnswer(WPARAM answer = 0) {
        keys->Press(VK_CONTROL, VK_LCONTROL);
        keys->Release(VK_CONTROL, VK_LCONTROL);
        ASSERT_TRUE(module->Capture().Pending());
        SendMessage(module->Capture().ProbeHandle(), module->Capture().HasStringMessage(), answer,
                    0);
        QCoreApplication::sendPostedEvents();
    }

    QRect TipGeometry() const { return module->Tip().Geometry(); }

    EngineScript engine;
    FakeBoxes boxes;
    FakeDesktop* desktop = nullptr;
    FakeKeys* keys = nullptr;
    Host host;
    std::unique_ptr<PinyinModule> module;
};

TEST_F(PinyinModuleTest, StartingWithoutTheEngineWarnsAndLeavesCaptureOff) {
    engine.opens = false;
    ASSERT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 1);
    EXPECT_EQ(module->SetGetWord(0), 0);
    EXPECT_EQ(module->IsGetWord(), 0);
    EXPECT_FALSE(module->HookInstalled());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("取词初始化错误 error."));
    EXPECT_EQ(boxes.captions[0], QStringLiteral("Vantaleo"));
    EXPECT_EQ(boxes.types[0], MB_OK | MB_ICONWARNING);
    EXPECT_EQ(boxes.owners[0], nullptr);
}

TEST_F(PinyinModuleTest, AnEngineWithoutItsEntriesOrFailingToStartIsReleased) {
    struct Case {
        const char* what;
        bool hasGetText;
        bool hasStart;
        std::int32_t startResult;
        bool works;
    };
    const std::vector<Case> cases = {
        {"no BL_GetText32", false, true, 1, false},
        {"SetNHW32 gives 0", true, true, 0, false},
        {"no SetNHW32", true, false, 1, true},
        {"all entries", true, true, 1, true},
    };
    for (const Case& c : cases) {
        engine = EngineScript{};
        engine.hasGetText = c.hasGetText;
        engine.hasStart = c.hasStart;
        engine.startResult = c.startResult;
        boxes.texts.clear();
        EXPECT_EQ(module->SetGetWord(0), c.works ? 1 : 0) << c.what;
        EXPECT_EQ(module->IsGetWord(), c.works ? 1 : 0) << c.what;
        EXPECT_EQ(boxes.texts.size(), c.works ? 0u : 1u) << c.what;
        EXPECT_EQ(module->Capture().EngineBound(), c.works) << c.what;
        EXPECT_EQ(engine.closeCount, c.works ? 0 : 1) << c.what;
        module->StopGetWord();
        EXPECT_EQ(engine.closeCount, 1) << c.what;
        EXPECT_EQ(engine.openCount, 1) << c.what;
    }
}

TEST_F(PinyinModuleTest, StartAndStopBindTheEngineMakeTheProbeAndShareTheHook) {
    StartCapture();
    EXPECT_EQ(module->IsGetWord(), 1);
    EXPECT_EQ(engine.startCount, 1);
    EXPECT_TRUE(module->HookInstalled());
    ASSERT_NE(module->Capture().ProbeHandle(), 0u);
    EXPECT_EQ(module->Capture().Probe()->Geometry(), QRect(-1, -1, 1, 1));
    EXPECT_EQ(module->Capture().HasStringMessage(), RegisterWindowMessage("bl_hasstring"));

    // The hotkeys install nothing more; stopping capture ends the hook for both.
    module->SetInstallHookFlag(1, 0, host.handle);
    EXPECT_EQ(keys->installs, 1);
    module->StopGetWord();
    EXPECT_EQ(module->IsGetWord(), 0);
    EXPECT_FALSE(module->HookInstalled());
    EXPECT_FALSE(keys->installed);
    EXPECT_EQ(module->Capture().ProbeHandle(), 0u);
    EXPECT_EQ(engine.resetCount, 1);
    EXPECT_EQ(engine.closeCount, 1);
    keys->Press(VK_CONTROL, VK_LCONTROL);
    keys->Press('0');
    EXPECT_TRUE(host.hotkeys.empty());

    module->SetInstallHookFlag(1, 0, host.handle);
    EXPECT_TRUE(module->HookInstalled());
    // The new hook reads the keys down anew: Control is up for it.
    keys->Press('0');
    EXPECT_TRUE(host.hotkeys.empty());
    keys->Press(VK_CONTROL, VK_LCONTROL);
    keys->Press('0');
    EXPECT_EQ(host.hotkeys, std::vector<int>{0});
}

TEST_F(PinyinModuleTest, HotkeysGoToTheHostWithTheirNumber) {
    module->SetInstallHookFlag(1, 0, host.handle);
    ASSERT_TRUE(module->HookInstalled());
    keys->Press(VK_CONTROL, VK_RCONTROL);
    keys->Press('0');
    keys->Release('0');
    keys->Press('8');
    keys->Release(VK_CONTROL, VK_RCONTROL);
    keys->Press('0'); // Control is up again
    EXPECT_EQ(host.hotkeys, (std::vector<int>{0, 1}));
    // Control starts no capture while the hotkeys are on.
    EXPECT_TRUE(engine.flags.empty());

    EXPECT_EQ(module->SetHotkey1('P', ModifierCtrlShift), 'P');
    keys->Press(VK_CONTROL, VK_LCONTROL);
    keys->Press('P');
    keys->Press(VK_SHIFT, VK_LSHIFT);
    keys->Press('P');
    EXPECT_EQ(host.hotkeys, (std::vector<int>{0, 1, 0}));
}

TEST_F(PinyinModuleTest, TheHotkeyHandlerMayEndTheHook) {
    module->SetInstallHookFlag(1, 0, host.handle);
    host.onHotkey = [this] { module->SetInstallHookFlag(0, 0, 0); };
    keys->Press(VK_CONTROL, VK_LCONTROL);
    keys->Press('0');
    EXPECT_FALSE(module->HookInstalled());
    EXPECT_FALSE(module->HotkeysOn());
    keys->Press('0');
    EXPECT_EQ(host.hotkeys.size(), 1u);
}

TEST_F(PinyinModuleTest, HotkeysOffRemovesTheHookWhateverCaptureSays) {
    StartCapture();
    module->SetInstallHookFlag(0, 0, 0);
    EXPECT_FALSE(module->HookInstalled());
    EXPECT_EQ(module->IsGetWord(), 1);
    keys->Press(VK_CONTROL, VK_LCONTROL);
    EXPECT_TRUE(engine.flags.empty());
}

TEST_F(PinyinModuleTest, ControlStartsACaptureOnceWhileHeld) {
    StartCapture();
    keys->Press(VK_CONTROL, VK_LCONTROL);
    keys->Press(VK_CONTROL, VK_LCONTROL); // auto-repeat
    ASSERT_EQ(engine.flags.size(), 1u);
    keys->Release(VK_CONTROL, VK_LCONTROL);
    keys->Press(VK_CONTROL, VK_RCONTROL);
    EXPECT_EQ(engine.flags.size(), 2u);
}

TEST_F(PinyinModuleTest, AControlHeldWhenTheHookStartsIsAlreadyDown) {
    keys->down = {{true, VK_CONTROL, VK_LCONTROL}};
    StartCapture();
    keys->Press(VK_CONTROL, VK_LCONTROL);
    EXPECT_TRUE(engine.flags.empty());
    keys->Release(VK_CONTROL, VK_LCONTROL);
    keys->Press(VK_CONTROL, VK_LCONTROL);
    EXPECT_EQ(engine.flags.size(), 1u);
}

TEST_F(PinyinModuleTest, TheProbeCoversTheTextStripWhileTheEngineIsArmed) {
    StartCapture();
    struct Case {
        std::vector<std::string> classes;
        int cursorX;
        QRect probe;
    };
    const std::vector<Case> cases = {
        {{"edit", "Edit"}, 600, QRect(400, 199, 792, 1)},
        {{"edit", "Edit"}, 250, QRect(96, 199, 792, 1)},
        {{"gedit", "Gedit"}, 600, QRect(600, 199, 1, 1)},
        {{"tshellcontrolpanel", "Whatever"}, 250, QRect(96, 199, 792, 1)},
    };
    for (const Case& c : cases) {
        engine.flags.clear();
        desktop->cursor = Desktop::Point{c.cursorX, 200};
        desktop->window = Desktop::WindowInfo{c.classes, 100, 50, 900, 300};
        keys->Press(VK_CONTROL, VK_LCONTROL);
        keys->Release(VK_CONTROL, VK_LCONTROL);
        ASSERT_EQ(engine.flags.size(), 1u);
        const EngineScript::Flag& arm = engine.flags[0];
        EXPECT_EQ(arm.command, 1000u);
        EXPECT_EQ(arm.window, module->Capture().ProbeHandle());
        EXPECT_EQ(arm.x, c.cursorX);
        EXPECT_EQ(arm.y, 200);
        EXPECT_EQ(arm.probe, c.probe) << c.classes[1] << " " << c.cursorX;
        EXPECT_EQ(module->Capture().Probe()->Geometry(), QRect(-1, -1, 1, 1));
        EXPECT_EQ(module->Data().anchorX, c.cursorX);
        EXPECT_EQ(module->Data().anchorY, 200);
    }
}

TEST_F(PinyinModuleTest, WithoutACursorNothingIsCaptured) {
    StartCapture();
    desktop->cursor.reset();
    keys->Press(VK_CONTROL, VK_LCONTROL);
    EXPECT_TRUE(engine.flags.empty());
    EXPECT_FALSE(module->Capture().Pending());
}

TEST_F(PinyinModuleTest, TheEnginesAnswerBringsTheTipAboveTheCursor) {
    StartCapture();
    engine.text = "\xD6\xD0"; // 中
    CaptureWithAnswer();
    EXPECT_FALSE(module->Capture().Pending());
    ASSERT_EQ(engine.flags.size(), 2u);
    EXPECT_EQ(engine.flags[1].command, 1002u);
    EXPECT_EQ(engine.flags[1].window, 0u);
    EXPECT_EQ(engine.getTextCount, 1);
    ASSERT_EQ(host.captured, std::vector<std::string>{"\xD6\xD0"});
    EXPECT_TRUE(host.replyBufferWasEmpty[0]);
    EXPECT_STREQ(module->Tip().Text(), "\xD6\xD0\xB9\xFA");
    // Line height 16, one line of two double-byte characters.
    EXPECT_EQ(TipGeometry(), QRect(590, 200 - 36, 32 + 18, 26));
    EXPECT_TRUE(module->Tip().Widget()->isVisible());
    EXPECT_TRUE(module->Tip().TimerRunning());

    // The notification again, with nothing pending, changes nothing.
    SendMessage(module->Capture().ProbeHandle(), module->Capture().HasStringMessage(), 0, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(engine.getTextCount, 1);
    EXPECT_EQ(host.captured.size(), 1u);
}

TEST_F(PinyinModuleTest, TwoLinesAreTwoLineHeightsHigh) {
    StartCapture();
    host.reply = "\xD6\xD0\n\xB9\xFA";
    CaptureWithAnswer();
    const int lineFeed = QFontMetrics(module->Tip().Font()).horizontalAdvance(QChar(u'\n'));
    EXPECT_EQ(TipGeometry(), QRect(590, 200 - 52, std::max(16, lineFeed + 16) + 18, 42));
}

TEST_F(PinyinModuleTest, ATipThatWouldLeaveTheTopGoesBelowTheCursor) {
    StartCapture();
    desktop->cursor = Desktop::Point{600, 20};
    CaptureWithAnswer();
    EXPECT_EQ(TipGeometry().top(), 20 + 16);
}

TEST_F(PinyinModuleTest, ATipWiderThanTheScreenFillsIt) {
    StartCapture();
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    host.reply.clear();
    for (int i = 0; i < screen / 16 + 4; ++i)
        host.reply += "\xD6\xD0";
    CaptureWithAnswer();
    EXPECT_EQ(module->Data().anchorX, 10);
    EXPECT_EQ(TipGeometry().left(), 0);
    EXPECT_EQ(TipGeometry().width(), screen - 5);
}

TEST_F(PinyinModuleTest, AnAnswerWithoutTextKeepsTheEarlierCapture) {
    StartCapture();
    engine.text = "\xD6\xD0";
    CaptureWithAnswer();
    engine.text = "\xB9\xFA";
    CaptureWithAnswer(1);
    EXPECT_EQ(engine.getTextCount, 1);
    EXPECT_EQ(host.captured, (std::vector<std::string>{"\xD6\xD0", "\xD6\xD0"}));
}

TEST_F(PinyinModuleTest, CapturedTextOf256BytesOrMoreIsNotShown) {
    StartCapture();
    engine.text = std::string(255, 'a');
    CaptureWithAnswer();
    ASSERT_EQ(host.captured.size(), 1u);
    EXPECT_EQ(host.captured[0].size(), 255u);
    const QRect shown = TipGeometry();
    // Longer captures send nothing and leave the tip as it is.
    for (std::size_t size : {256u, 1000u, 2000u}) {
        engine.text = std::string(size, 'b');
        CaptureWithAnswer();
        EXPECT_EQ(host.captured.size(), 1u) << size;
        EXPECT_EQ(TipGeometry(), shown) << size;
    }
}

TEST_F(PinyinModuleTest, AnEmptyReplyShowsNothingAndKeepsTheTimer) {
    StartCapture();
    CaptureWithAnswer();
    const QRect shown = TipGeometry();
    desktop->cursor = Desktop::Point{300, 300};
    host.reply.clear();
    CaptureWithAnswer();
    EXPECT_EQ(host.captured.size(), 2u);
    EXPECT_EQ(TipGeometry(), shown);
    EXPECT_TRUE(module->Tip().TimerRunning());
}

TEST_F(PinyinModuleTest, WithoutAnAnswerTheTimeOutFetchesTheText) {
    StartCapture();
    engine.text = "\xD6\xD0";
    keys->Press(VK_CONTROL, VK_LCONTROL);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !host.captured.empty(); }, WaitMs));
    EXPECT_FALSE(module->Capture().Pending());
    ASSERT_EQ(engine.flags.size(), 2u);
    EXPECT_EQ(engine.flags[1].command, 1002u);
    EXPECT_EQ(engine.getTextCount, 1);
    EXPECT_EQ(host.captured, std::vector<std::string>{"\xD6\xD0"});
    // The timer is gone, and the engine's late notification is ignored.
    EXPECT_FALSE(KillTimer(module->Capture().ProbeHandle(), CaptureCycle::ProbeTimer));
    SendMessage(module->Capture().ProbeHandle(), module->Capture().HasStringMessage(), 0, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(engine.getTextCount, 1);
    EXPECT_EQ(host.captured.size(), 1u);
}

TEST_F(PinyinModuleTest, AnAnswerDuringTheArmingCallEndsTheCapture) {
    StartCapture();
    engine.onArm = [this] {
        SendMessage(module->Capture().ProbeHandle(), module->Capture().HasStringMessage(), 0, 0);
    };
    keys->Press(VK_CONTROL, VK_LCONTROL);
    EXPECT_FALSE(module->Capture().Pending());
    EXPECT_FALSE(KillTimer(module->Capture().ProbeHandle(), CaptureCycle::ProbeTimer));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(host.captured.size(), 1u);
}

TEST_F(PinyinModuleTest, ClickDismissesAndTheTimerHides) {
    StartCapture();
    CaptureWithAnswer();
    QWidget* widget = module->Tip().Widget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(TipGeometry(), QRect(0, 0, 1, 1));
    EXPECT_TRUE(module->Tip().TimerRunning());
    // The hide timer's tick.
    SendMessage(module->Tip().Handle(), WM_TIMER, TipWindow::HideTimer, 0);
    EXPECT_EQ(TipGeometry(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(module->Tip().TimerRunning());
    EXPECT_FALSE(KillTimer(module->Tip().Handle(), TipWindow::HideTimer));
}

TEST_F(PinyinModuleTest, EachLayoutRestartsTheHideTimer) {
    StartCapture();
    CaptureWithAnswer();
    EXPECT_TRUE(KillTimer(module->Tip().Handle(), TipWindow::HideTimer));
    CaptureWithAnswer();
    EXPECT_TRUE(KillTimer(module->Tip().Handle(), TipWindow::HideTimer));
}

TEST_F(PinyinModuleTest, StopHidesTheTipAndStopsItsTimer) {
    StartCapture();
    CaptureWithAnswer();
    module->StopGetWord();
    EXPECT_EQ(TipGeometry(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(module->Tip().TimerRunning());
    EXPECT_FALSE(KillTimer(module->Tip().Handle(), TipWindow::HideTimer));
}

int CountColor(const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                ++n;
    return n;
}

QColor Qc(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

TEST_F(PinyinModuleTest, PaintingFillsTheBackgroundAndDrawsTheText) {
    StartCapture();
    CaptureWithAnswer();
    QImage image = module->Tip().Widget()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(50, 26));
    EXPECT_EQ(image.pixelColor(0, 0), Qc(Background));
    EXPECT_EQ(image.pixelColor(49, 25), Qc(Background));
    EXPECT_GT(CountColor(image, Qc(TextColor)), 10);

    // A new background colour is the next paint's; the class background keeps the first.
    const ColorRef later = Rgb(10, 200, 10);
    EXPECT_EQ(module->SetColorBack(later), later);
    image = module->Tip().Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), Qc(later));
    EXPECT_EQ(module->SetColorText(Rgb(200, 0, 0)), Rgb(200, 0, 0));
    image = module->Tip().Widget()->grab().toImage();
    EXPECT_EQ(CountColor(image, Qc(TextColor)), 0);
    EXPECT_GT(CountColor(image, QColor(200, 0, 0)), 10);

    // With capture off only the class background shows.
    module->StopGetWord();
    image = module->Tip().Widget()->grab().toImage();
    EXPECT_EQ(CountColor(image, Qc(Background)), image.width() * image.height());
}

TEST_F(PinyinModuleTest, TheTipClassCanBeRegisteredOnceUntilDestroyed) {
    ASSERT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 1);
    const HWND first = module->Tip().Handle();
    EXPECT_TRUE(IsWindow(first));
    EXPECT_EQ(module->Tip().Widget()->objectName(), QStringLiteral("OrlinWndClass"));
    EXPECT_EQ(TipGeometry(), QRect(0, 0, 0, 0));

    EXPECT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("初始化错误"));
    EXPECT_EQ(boxes.captions[0], QStringLiteral("Vantaleo"));
    EXPECT_EQ(boxes.types[0], MB_OK | MB_ICONWARNING);
    EXPECT_EQ(module->Tip().Handle(), first) << "the earlier tip stays in use";

    EXPECT_EQ(module->DestoryFlyWin(), 1);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(module->DestoryFlyWin(), 0);
    EXPECT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 1);
}

TEST_F(PinyinModuleTest, TheTipProcedureAnswersOnlyForTheTip) {
    StartCapture();
    CaptureWithAnswer();
    EXPECT_EQ(module->TipProcedure(host.handle, WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_NE(TipGeometry(), QRect(0, 0, 1, 1));
    EXPECT_EQ(module->TipProcedure(module->Tip().Handle(), WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_EQ(TipGeometry(), QRect(0, 0, 1, 1));
}

TEST_F(PinyinModuleTest, FontSizeSetsTheLineHeightAndAFreshBoldFont) {
    EXPECT_EQ(module->Tip().LineHeight(), 0);
    EXPECT_EQ(module->Tip().Font().pixelSize(), 20);
    const std::uintptr_t font = module->SetFontSize(24);
    EXPECT_NE(font, 0u);
    EXPECT_EQ(module->Tip().LineHeight(), 24);
    EXPECT_EQ(module->Tip().Font().pixelSize(), 24);
    EXPECT_EQ(module->Tip().Font().weight(), QFont::Bold);
    // Creating the tip makes the 20-pixel font again but keeps the line height.
    ASSERT_EQ(module->CreateFlyWin(host.handle, Background, TextColor), 1);
    EXPECT_EQ(module->Tip().Font().pixelSize(), 20);
    EXPECT_EQ(module->Tip().LineHeight(), 24);
}

TEST(PinyinExports, TheLibrarysOwnModuleAnswersThroughTheCFunctions) {
    EXPECT_EQ(IsGetWord(), 0);
    EXPECT_EQ(SetInstallHook_Key(65, 1), 65);
    EXPECT_EQ(SetInstallHook_ReplaceKey(66, 2), 66);
    const Hotkeys& keys = PinyinModule::Instance().Keys();
    EXPECT_EQ(keys.key1, 65);
    EXPECT_EQ(keys.modifier1, 1);
    EXPECT_EQ(keys.key2, 66);
    EXPECT_EQ(keys.modifier2, 2);
    EXPECT_EQ(SetColor_Text(0x123456u), 0x123456u);
    EXPECT_EQ(SetColor_Back(0x654321u), 0x654321u);
    EXPECT_NE(SetFont_Size(18), 0u);
    EXPECT_EQ(PinyinModule::Instance().Tip().LineHeight(), 18);

    Host host;
    ASSERT_EQ(CreateFlyWin(host.handle, 0xFFFFFFu, 0), 1);
    const HWND tip = PinyinModule::Instance().Tip().Handle();
    EXPECT_EQ(MHWndProc(tip, WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_EQ(PinyinModule::Instance().Tip().Geometry(), QRect(0, 0, 1, 1));
    EXPECT_EQ(DestoryFlyWin(), 1);
    EXPECT_EQ(DestoryFlyWin(), 0);
    SetInstallHook_Key(48, 0);
    SetInstallHook_ReplaceKey(56, 0);
}

TEST(PinyinEngineLibrary, AMissingEngineDoesNotOpen) {
    DlEngineLibrary library("libPY-not-there.so");
    EXPECT_FALSE(library.Open());
    EXPECT_EQ(library.Entry("BL_GetText32"), nullptr);
}

} // namespace
