// The main window's side of screen capture: WM_GETWORD_CONVERT converts the captured text
// with the last options word into the library's reply buffer, and the capture check box on a
// Wayland session.
#include "CInputEdit.h"
#include "ControlIds.h"
#include "Gb18030.h"
#include "GetWordMessages.h"
#include "MainWindowFixture.h"
#include "Options.h"
#include "RequestFromSettings.h"

#include <cstddef>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

// The library's reply buffer, with a guard zone after it.
struct GuardedReply {
    messages::TipReplyBuffer buffer{};
    char past[8] = {};
};
static_assert(sizeof(messages::TipReplyBuffer) == 4096);
static_assert(offsetof(GuardedReply, past) == sizeof(messages::TipReplyBuffer));

class CaptureReplyTest : public MainWindowTest {
  protected:
    // The library asks for the tip's text (GB18030 both ways); the buffer comes zero-filled.
    std::string Reply(const std::string& capturedGb) {
        GuardedReply reply;
        reply.past[0] = 'x'; // past the end: must stay
        messages::SendGetWordConvert(W().Handle(), capturedGb.c_str(), &reply.buffer);
        EXPECT_EQ(reply.past[0], 'x');
        return std::string(reply.buffer.data());
    }
    static std::string TrimmedRight(std::string text) {
        text.erase(text.find_last_not_of(" \t\n\v\f\r") + 1);
        return text;
    }
};

TEST_F(CaptureReplyTest, PinyinAboveGivesTwoLinesWithoutTrailingWhiteSpace) {
    Open();
    Click(ids::LayoutPinyinAbove);
    ASSERT_TRUE(state.LastOptions & LayoutPinyinAbove);
    const std::string reply = Lines(U(Reply(G("中国人民"))));
    const std::string full = Expected("中国人民", state.LastOptions);
    ASSERT_NE(TrimmedRight(full), full); // the pass's text ends in white space
    EXPECT_EQ(reply, TrimmedRight(full));
    EXPECT_EQ(std::count(reply.begin(), reply.end(), '\n'), 1) << reply;
    EXPECT_NE(reply.find("Zh"), std::string::npos) << reply;
}

TEST_F(CaptureReplyTest, UsesThePassOfTheSwitchesAndNoWrap) {
    Open();
    // The simulated line wrap of the window is not applied to the tip.
    settings.WrapLinesOn = true;
    settings.SplitLine = 4;
    Click(ids::Orvena);
    const std::string reply = Lines(U(Reply(G("中国人民"))));
    EXPECT_EQ(reply, TrimmedRight(Expected("中国人民", state.LastOptions, Pass::Orvena)));
    EXPECT_EQ(reply.find('\n'), std::string::npos) << reply;
}

TEST_F(CaptureReplyTest, ALongResultIsCutTo4095BytesOnACharacterBoundary) {
    Open();
    Click(ids::LayoutHanziAbove);
    for (const char* lead : {"", "a", "ab"}) {
        SCOPED_TRACE(lead);
        std::string captured = lead;
        for (int i = 0; i < 1200; ++i)
            captured += G("中");
        const std::string reply = Reply(captured);
        // The window's conversion of the same text with the same word.
        const std::string full =
            engine.Convert(app::RequestFromSettings(settings, state, state.LastOptions), captured)
                .Text;
        ASSERT_GT(full.size(), 4095u);
        EXPECT_LE(reply.size(), 4095u);
        EXPECT_EQ(full.compare(0, reply.size(), reply), 0);
        // Nothing more of the text would fit whole.
        EXPECT_GT(reply.size() + gb::CharLength(full, reply.size()), 4095u);
    }
}

TEST_F(CaptureReplyTest, SegmentationLeavesTheInputBoxAndItsUndoTextAlone) {
    Open();
    SetInputUtf8("银行人民");
    Click(ids::Segment);
    ASSERT_TRUE(state.LastOptions & OptSegment);
    const std::string input = InputUtf8();
    const std::string undo = state.SegmentUndoText;
    ASSERT_EQ(U(undo), "银行人民");
    const std::string result = ResultUtf8();

    const std::string reply = Lines(U(Reply(G("中国人民"))));
    EXPECT_EQ(InputUtf8(), input);
    EXPECT_EQ(state.SegmentUndoText, undo);
    EXPECT_EQ(ResultUtf8(), result);
    EXPECT_EQ(reply, TrimmedRight(Expected("中国 人民", state.LastOptions)));
    EXPECT_NE(reply, TrimmedRight(Expected("中国人民", state.LastOptions)));
}

TEST_F(CaptureReplyTest, NoBufferNoReply) {
    Open();
    const std::string captured = G("中国");
    EXPECT_EQ(messages::SendGetWordConvert(W().Handle(), captured.c_str(), nullptr), 0);
    // No captured text: an empty reply.
    messages::TipReplyBuffer buffer;
    buffer.fill('x');
    messages::SendGetWordConvert(W().Handle(), nullptr, &buffer);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(MainWindowTest, OnAWaylandSessionScreenCaptureStaysOffWithAMessage) {
    doubles.waylandSession = true;
    withCapture = true;
    Open();
    Click(ids::ScreenCapture);
    EXPECT_FALSE(Button(ids::ScreenCapture)->isChecked());
    EXPECT_TRUE(capture.calls.empty());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("X11")));
    EXPECT_TRUE(boxes.texts[0].endsWith(QStringLiteral("\n\tTovrik")));
    // Turning it off again needs nothing of the library.
    Close();
    EXPECT_TRUE(capture.calls.empty());
}

} // namespace
