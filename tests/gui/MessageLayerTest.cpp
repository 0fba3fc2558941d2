#include "MessageLayer.h"
#include "MessageNameRegistry.h"
#include "RecordingWindow.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <set>
#include <string>
#include <thread>

using namespace lumeqa::platform;
using lumeqa::test::RecordingWindow;

namespace {

constexpr int WaitMs = 10000; // only a guard against hanging; nothing is timed

TEST(MessageLayer, SendCallsTheWindowAtOnceAndReturnsItsResult) {
    RecordingWindow w;
    ASSERT_NE(w.handle, 0u);
    EXPECT_TRUE(IsWindow(w.handle));
    EXPECT_EQ(SendMessage(w.handle, WM_USER + 1, 5, -7), 5 * 1000 - 7);
    ASSERT_EQ(w.Log().size(), 1u);
    EXPECT_EQ(w.Log()[0].message, WM_USER + 1);
    EXPECT_EQ(w.Log()[0].wParam, 5u);
    EXPECT_EQ(w.Log()[0].lParam, -7);
}

TEST(MessageLayer, SendCarriesPointers) {
    RecordingWindow w;
    char buffer[16] = "reply";
    SendMessage(w.handle, WM_USER, 0, AddressLParam(buffer));
    ASSERT_EQ(w.Log().size(), 1u);
    EXPECT_EQ(ParamAddress<char>(w.Log()[0].lParam), buffer);
}

TEST(MessageLayer, UnknownAndGoneHandlesGetNothing) {
    EXPECT_EQ(SendMessage(0, WM_USER, 1, 1), 0);
    EXPECT_FALSE(PostMessage(0, WM_USER, 1, 1));
    HWND gone;
    {
        RecordingWindow w;
        gone = w.handle;
    }
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(SendMessage(gone, WM_USER, 1, 1), 0);
    EXPECT_FALSE(PostMessage(gone, WM_USER, 1, 1));
    EXPECT_FALSE(SetTimer(gone, 1, 10));
}

TEST(MessageLayer, HandlesAreNeverReused) {
    std::set<HWND> seen;
    for (int i = 0; i < 50; ++i) {
        RecordingWindow w;
        EXPECT_TRUE(seen.insert(w.handle).second);
    }
}

TEST(MessageLayer, PostIsQueuedAndDeliveredInOrder) {
    std::vector<RecordingWindow::Message> log;
    RecordingWindow a(&log), b(&log);
    EXPECT_TRUE(PostMessage(a.handle, WM_USER, 1, 0));
    EXPECT_TRUE(PostMessage(b.handle, WM_USER, 2, 0));
    EXPECT_TRUE(PostMessage(a.handle, WM_USER, 3, 0));
    SendMessage(b.handle, WM_USER, 99, 0); // a send overtakes the queue
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].wParam, 99u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 4; }, WaitMs));
    EXPECT_EQ(log[1].window, a.handle);
    EXPECT_EQ(log[1].wParam, 1u);
    EXPECT_EQ(log[2].window, b.handle);
    EXPECT_EQ(log[2].wParam, 2u);
    EXPECT_EQ(log[3].window, a.handle);
    EXPECT_EQ(log[3].wParam, 3u);
}

TEST(MessageLayer, PostFromAnotherThreadArrivesInOrderOnThisThread) {
    RecordingWindow w;
    const HWND h = w.handle;
    std::thread poster([h] {
        for (WPARAM i = 0; i < 200; ++i)
            PostMessage(h, WM_APP, i, 0);
    });
    poster.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Log().size() == 200; }, WaitMs));
    for (WPARAM i = 0; i < 200; ++i)
        EXPECT_EQ(w.Log()[i].wParam, i);
}

TEST(MessageLayer, PostedMessagesOfAWindowThatIsGoneAreDropped) {
    std::vector<RecordingWindow::Message> log;
    RecordingWindow stays(&log);
    {
        RecordingWindow leaves(&log);
        PostMessage(leaves.handle, WM_USER, 1, 0);
    }
    PostMessage(stays.handle, WM_USER, 2, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }, WaitMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].wParam, 2u);
}

TEST(MessageLayer, WidgetsAndHandlesLeadToEachOther) {
    struct Receiver : MessageReceiver {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 1; }
    } receiver;
    auto* widget = new QWidget;
    HWND h = RegisterWindow(&receiver, widget);
    EXPECT_EQ(WindowWidget(h), widget);
    EXPECT_EQ(WindowFromWidget(widget), h);
    QWidget other;
    EXPECT_EQ(WindowFromWidget(&other), 0u);
    EXPECT_EQ(WindowFromWidget(nullptr), 0u);
    delete widget; // the handle goes with its widget
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(WindowWidget(h), nullptr);
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
}

TEST(MessageLayer, RegisteredNamesKeepTheirNumber) {
    UINT hasString = RegisterWindowMessage("BL_HASSTRING");
    EXPECT_GE(hasString, FirstRegisteredMessage);
    EXPECT_LE(hasString, LastRegisteredMessage);
    EXPECT_EQ(RegisterWindowMessage("BL_HASSTRING"), hasString);
    EXPECT_EQ(RegisterWindowMessage("bl_HasString"), hasString);
    UINT other = RegisterWindowMessage("LumeqaTestOtherName");
    EXPECT_NE(other, hasString);
    EXPECT_GE(other, FirstRegisteredMessage);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    // A registered number is an ordinary message for send and post.
    RecordingWindow w;
    SendMessage(w.handle, hasString, 0, 0);
    EXPECT_EQ(w.Log().at(0).message, hasString);
}

TEST(MessageNameRegistry, RangeRunsOut) {
    MessageNameRegistry names; // a registry of its own, not the process one
    std::set<UINT> numbers;
    const UINT count = LastRegisteredMessage - FirstRegisteredMessage + 1;
    for (UINT i = 0; i < count; ++i) {
        UINT n = names.Register("name" + std::to_string(i));
        ASSERT_GE(n, FirstRegisteredMessage);
        ASSERT_LE(n, LastRegisteredMessage);
        numbers.insert(n);
    }
    EXPECT_EQ(numbers.size(), count);
    EXPECT_EQ(names.Register("one more"), 0u);
    EXPECT_EQ(names.Register("NAME7"), FirstRegisteredMessage + 7);
}

TEST(MessageLayer, TimersDeliverTheirIdUntilKilled) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.handle, 7, 10));
    ASSERT_TRUE(SetTimer(w.handle, 9, 10));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.Count(WM_TIMER, 7) >= 3 && w.Count(WM_TIMER, 9) >= 3; }, WaitMs));
    for (const auto& m : w.Log()) {
        EXPECT_EQ(m.message, WM_TIMER);
        EXPECT_TRUE(m.wParam == 7 || m.wParam == 9) << m.wParam;
        EXPECT_EQ(m.lParam, 0);
    }
    EXPECT_TRUE(KillTimer(w.handle, 7));
    EXPECT_FALSE(KillTimer(w.handle, 7));
    size_t sevens = w.Count(WM_TIMER, 7);
    size_t nines = w.Count(WM_TIMER, 9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Count(WM_TIMER, 9) >= nines + 3; }, WaitMs));
    EXPECT_EQ(w.Count(WM_TIMER, 7), sevens);
    EXPECT_TRUE(KillTimer(w.handle, 9));
}

TEST(MessageLayer, SettingATimerAgainReplacesIt) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.handle, 5, 10));
    ASSERT_TRUE(SetTimer(w.handle, 5, 3600 * 1000)); // same ID: now an hour
    ASSERT_TRUE(SetTimer(w.handle, 6, 0));           // below the minimum: still runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Count(WM_TIMER, 6) >= 5; }, WaitMs));
    EXPECT_EQ(w.Count(WM_TIMER, 5), 0u);
    KillTimer(w.handle, 5);
    KillTimer(w.handle, 6);
}

TEST(MessageLayer, TimersOfTheSameIdInTwoWindowsAreSeparate) {
    std::vector<RecordingWindow::Message> log;
    RecordingWindow a(&log), b(&log);
    SetTimer(a.handle, 1, 10);
    SetTimer(b.handle, 1, 10);
    EXPECT_TRUE(KillTimer(a.handle, 1));
    size_t before = a.Count(WM_TIMER, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Count(WM_TIMER, 1) >= 3; }, WaitMs));
    EXPECT_EQ(a.Count(WM_TIMER, 1), before);
    KillTimer(b.handle, 1);
}

TEST(MessageLayer, UnregisteringKillsTheTimers) {
    std::vector<RecordingWindow::Message> log;
    RecordingWindow witness(&log);
    HWND gone;
    {
        RecordingWindow w(&log);
        gone = w.handle;
        SetTimer(w.handle, 1, 10);
    }
    EXPECT_FALSE(KillTimer(gone, 1));
    SetTimer(witness.handle, 2, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return witness.Count(WM_TIMER, 2) >= 3; }, WaitMs));
    for (const auto& m : log)
        EXPECT_NE(m.window, gone);
    KillTimer(witness.handle, 2);
}

TEST(MessageLayer, IsOneSharedLibrary) {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&SendMessage), &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("liblumeqa_msg.so"), std::string::npos)
        << info.dli_fname;
}

} // namespace
