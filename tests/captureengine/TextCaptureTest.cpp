#include "TextCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumeqa::captureengine {
namespace {

using namespace std::chrono_literals;

// A text source the test answers for: each lookup waits until the test releases it.
struct Desk {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<int, int>> asked;
    int released = 0;
    std::string answer;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> posted;
    // How often the source was let handle its connections, in all and before the last lookup.
    int idles = 0;
    int idlesBeforeLookup = 0;

    // Waits (with a generous limit) until the condition holds.
    template <class F> bool WaitFor(F condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, condition);
    }
    void Release(std::string text) {
        std::lock_guard lock(mutex);
        answer = std::move(text);
        ++released;
        changed.notify_all();
    }
};

class HeldSource : public TextSource {
  public:
    explicit HeldSource(Desk& desk) : desk_(desk) {}
    void Idle() override {
        std::lock_guard lock(desk_.mutex);
        ++desk_.idles;
    }
    std::string TextAt(int x, int y) override {
        std::unique_lock lock(desk_.mutex);
        desk_.idlesBeforeLookup = desk_.idles;
        desk_.asked.emplace_back(x, y);
        const int ticket = static_cast<int>(desk_.asked.size());
        desk_.changed.notify_all();
        desk_.changed.wait(lock, [&] { return desk_.released >= ticket; });
        return desk_.answer;
    }

  private:
    Desk& desk_;
};

class TextCaptureTest : public ::testing::Test {
  protected:
    TextCaptureTest()
        : capture([this] { return std::make_unique<HeldSource>(desk); },
                  [this](std::uintptr_t window, std::uintptr_t wParam) {
                      std::lock_guard lock(desk.mutex);
                      desk.posted.emplace_back(window, wParam);
                      desk.changed.notify_all();
                  }) {
        capture.Start();
    }
    ~TextCaptureTest() override {
        // Nothing may stay held, or the worker never ends.
        desk.Release(desk.answer);
        {
            std::lock_guard lock(desk.mutex);
            desk.released = 1 << 20;
        }
        desk.changed.notify_all();
        capture.Stop();
    }
    std::size_t Asked() {
        std::lock_guard lock(desk.mutex);
        return desk.asked.size();
    }
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> Posted() {
        std::lock_guard lock(desk.mutex);
        return desk.posted;
    }
    std::string Fetch(std::int64_t size = 1024) {
        std::string buffer(static_cast<std::size_t>(size > 0 ? size : 1), '\x7f');
        capture.CopyText(buffer.data(), size);
        return std::string(buffer.c_str());
    }

    Desk desk;
    TextCapture capture;
};

TEST_F(TextCaptureTest, ArmedItLooksAtThePointAndTellsTheWindow) {
    capture.Arm(42, 300, 200);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    EXPECT_EQ(desk.asked[0], std::make_pair(300, 200));
    // What came in on the source's connections was handled before it looked.
    EXPECT_GE(desk.idlesBeforeLookup, 1);
    desk.Release("\xd6\xd0\xb9\xfa"); // 中国
    ASSERT_TRUE(desk.WaitFor([&] { return desk.posted.size() == 1; }));
    EXPECT_EQ(Posted()[0], std::make_pair(std::uintptr_t{42}, std::uintptr_t{0}));
    EXPECT_EQ(Fetch(), "\xd6\xd0\xb9\xfa");
    EXPECT_TRUE(capture.Armed());
}

TEST_F(TextCaptureTest, NothingFoundIsANonZeroWParamAndAnEmptyText) {
    capture.Arm(7, 1, 1);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    desk.Release("");
    ASSERT_TRUE(desk.WaitFor([&] { return desk.posted.size() == 1; }));
    EXPECT_EQ(Posted()[0].first, 7u);
    EXPECT_NE(Posted()[0].second, 0u);
    EXPECT_EQ(Fetch(), "");
}

TEST_F(TextCaptureTest, DisarmingDropsThePendingAnswer) {
    capture.Arm(42, 10, 10);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    capture.Disarm();
    EXPECT_FALSE(capture.Armed());
    desk.Release("late");
    // A second arming shows that the worker went past the dropped answer.
    capture.Arm(43, 20, 20);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 2; }));
    desk.Release("next");
    ASSERT_TRUE(desk.WaitFor([&] { return !desk.posted.empty(); }));
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].first, 43u);
    EXPECT_EQ(Fetch(), "next");
}

TEST_F(TextCaptureTest, ArmingAgainReplacesTheEarlierCapture) {
    capture.Arm(1, 10, 10);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    // While the first lookup runs, the user presses Control again elsewhere.
    capture.Arm(2, 50, 60);
    desk.Release("first");
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 2; }));
    EXPECT_EQ(desk.asked[1], std::make_pair(50, 60));
    desk.Release("second");
    ASSERT_TRUE(desk.WaitFor([&] { return !desk.posted.empty(); }));
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].first, 2u);
    EXPECT_EQ(Fetch(), "second");
}

TEST_F(TextCaptureTest, ArmingForgetsTheTextFoundBefore) {
    capture.Arm(1, 10, 10);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    desk.Release("old");
    ASSERT_TRUE(desk.WaitFor([&] { return desk.posted.size() == 1; }));
    capture.Arm(1, 10, 10);
    // A time-out fetches now: what the earlier capture found is not shown again.
    EXPECT_EQ(Fetch(), "");
}

TEST_F(TextCaptureTest, StoppedItAnswersNoMore) {
    capture.Arm(1, 10, 10);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    // Stopped while the lookup is under way: the lookup ends only after the stop has begun,
    // and what it finds is not posted.
    std::thread stopper([&] { capture.Stop(); });
    for (auto until = std::chrono::steady_clock::now() + 10s;
         capture.Running() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(capture.Running());
    {
        std::lock_guard lock(desk.mutex);
        desk.released = 1 << 20;
    }
    desk.changed.notify_all();
    stopper.join();
    EXPECT_FALSE(capture.Running());
    EXPECT_TRUE(Posted().empty());
    // Started again, it works as before.
    capture.Start();
    capture.Arm(5, 1, 2);
    ASSERT_TRUE(desk.WaitFor([&] { return !desk.posted.empty(); }));
    EXPECT_EQ(Posted()[0].first, 5u);
}

// GB18030 text: "a" (1 byte), 中 (2 bytes), U+20000 (4 bytes: 95 32 82 36), "b".
const std::string Mixed = "a\xd6\xd0\x95\x32\x82\x36"
                          "b";

struct CutCase {
    std::size_t maxBytes;
    std::size_t kept;
};

class CutAtCharacter : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtCharacter, KeepsWholeCharactersOnly) {
    EXPECT_EQ(TextCapture::CutAtCharacter(Mixed, GetParam().maxBytes),
              Mixed.substr(0, GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Limits, CutAtCharacter,
                         ::testing::Values(CutCase{0, 0}, CutCase{1, 1}, CutCase{2, 1},
                                           CutCase{3, 3}, CutCase{4, 3}, CutCase{5, 3},
                                           CutCase{6, 3}, CutCase{7, 7}, CutCase{8, 8},
                                           CutCase{100, 8}));

TEST_F(TextCaptureTest, CopyTextFitsTheBufferWithItsTerminator) {
    capture.Arm(1, 0, 0);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.asked.size() == 1; }));
    desk.Release(Mixed);
    ASSERT_TRUE(desk.WaitFor([&] { return desk.posted.size() == 1; }));
    // A buffer of n bytes holds at most n - 1 text bytes, whole characters only.
    EXPECT_EQ(Fetch(9), Mixed);
    EXPECT_EQ(Fetch(8), Mixed.substr(0, 7));
    EXPECT_EQ(Fetch(7), Mixed.substr(0, 3));
    EXPECT_EQ(Fetch(3), Mixed.substr(0, 1));
    EXPECT_EQ(Fetch(1), "");
    char untouched = 'x';
    EXPECT_EQ(capture.CopyText(&untouched, 0), 0u);
    EXPECT_EQ(untouched, 'x');
    EXPECT_EQ(capture.CopyText(&untouched, -5), 0u);
    EXPECT_EQ(capture.CopyText(nullptr, 10), 0u);
}

} // namespace
} // namespace lumeqa::captureengine
