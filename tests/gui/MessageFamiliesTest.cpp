// The message families between the program's own windows: what a send puts into the message
// reaches the handler of the family's map entry decoded, and a message without its payload
// decodes to none.
#include "ControlsTestSupport.h"
#include "DropFilesMessage.h"
#include "DuoYinMessages.h"
#include "GetWordMessages.h"
#include "MessageLayer.h"
#include "MessageMap.h"
#include "SplitterMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::platform;

namespace {

// What the family entries of a message map hand their handlers, in order.
struct Heard {
    bool Dispatch(UINT m, WPARAM w, LPARAM l) {
        static const MessageMap<Heard> map{
            messages::OnDropFiles(&Heard::Dropped),
            messages::OnGetWordConvert(&Heard::Convert),
            messages::OnDuoYinHover(&Heard::Hovered),
            messages::OnDuoYinApply(&Heard::Applied),
            messages::OnSplitterMoved(1095, &Heard::Moved),
        };
        LRESULT result = -1;
        return map.Dispatch(*this, m, w, l, result);
    }

    void Dropped(const messages::DroppedFiles& files) { drops.push_back(files.paths); }
    void Convert(const messages::GetWordConvert& request) {
        captured.emplace_back(request.captured);
        replyGiven.push_back(request.reply != nullptr);
        if (request.reply)
            (*request.reply)[0] = 'R';
    }
    void Hovered(const messages::DuoYinHover& hover) {
        hoverTexts.emplace_back(hover.character);
        hoverPoints.push_back(hover.point);
    }
    void Applied(const messages::DuoYinApply& apply) {
        readings.push_back(apply.reading ? std::optional<std::string>(*apply.reading)
                                         : std::nullopt);
    }
    void Moved(const messages::NMSPLITTER& record) { moves.push_back(record.distance); }

    std::vector<UINT> unhandled;
    std::vector<std::vector<std::string>> drops;
    std::vector<std::string> captured;
    std::vector<bool> replyGiven;
    std::vector<std::string> hoverTexts;
    std::vector<std::optional<messages::HoverPoint>> hoverPoints;
    std::vector<std::optional<std::string>> readings;
    std::vector<int> moves;
};

// A window that dispatches through the map.
struct FamilyWindow : Heard {
    test::CallbackWindow window{[this](UINT m, WPARAM w, LPARAM l) {
        if (!Dispatch(m, w, l))
            unhandled.push_back(m);
    }};
    const HWND handle = window.handle;
};

TEST(MessageFamilies, DropFilesCarriesThePathsInOrder) {
    FamilyWindow w;
    messages::SendDropFiles(w.handle, {{"/tmp/b.txt", "/tmp/a.txt"}});
    SendMessage(w.handle, WM_DROPFILES, 0, 0);
    ASSERT_EQ(w.drops.size(), 2u);
    EXPECT_EQ(w.drops[0], (std::vector<std::string>{"/tmp/b.txt", "/tmp/a.txt"}));
    EXPECT_TRUE(w.drops[1].empty());
}

TEST(MessageFamilies, GetWordConvertCarriesTheTextAndTheReplyBuffer) {
    FamilyWindow w;
    messages::TipReplyBuffer reply{};
    messages::SendGetWordConvert(w.handle, "\xD6\xD0", &reply);
    EXPECT_EQ(reply[0], 'R');
    // A text that does not end within the buffer's size is read up to that size.
    const std::string longText(messages::TipReplyBufferSize + 10, 'a');
    messages::SendGetWordConvert(w.handle, longText.c_str(), nullptr);
    SendMessage(w.handle, WM_GETWORD_CONVERT, 0, 0);
    EXPECT_EQ(w.captured, (std::vector<std::string>{
                              "\xD6\xD0", std::string(messages::TipReplyBufferSize, 'a'), ""}));
    EXPECT_EQ(w.replyGiven, (std::vector<bool>{true, false, false}));
}

TEST(MessageFamilies, DuoYinHoverCarriesTheCharacterAndThePoint) {
    FamilyWindow w;
    messages::SendDuoYinHover(w.handle, "\xD6\xD0", {12, -3});
    // The text is cut to the family's longest.
    messages::SendDuoYinHover(w.handle, std::string(40, 'x'), {});
    SendMessage(w.handle, WM_DUOYIN_HOVER, 0, 0);
    EXPECT_EQ(w.hoverTexts, (std::vector<std::string>{
                                "\xD6\xD0", std::string(messages::HoverTextBytes, 'x'), ""}));
    ASSERT_EQ(w.hoverPoints.size(), 3u);
    ASSERT_TRUE(w.hoverPoints[0]);
    EXPECT_EQ(w.hoverPoints[0]->x, 12);
    EXPECT_EQ(w.hoverPoints[0]->y, -3);
    EXPECT_TRUE(w.hoverPoints[1]);
    EXPECT_FALSE(w.hoverPoints[2]);
}

TEST(MessageFamilies, DuoYinApplyCarriesTheReading) {
    FamilyWindow w;
    messages::SendDuoYinApply(w.handle, "zhong4");
    messages::SendDuoYinApply(w.handle, "");
    SendMessage(w.handle, WM_DUOYIN_APPLY, 0, 0);
    EXPECT_EQ(w.readings, (std::vector<std::optional<std::string>>{"zhong4", "", std::nullopt}));
}

TEST(MessageFamilies, SplitterMovedReachesTheEntryOfItsControl) {
    FamilyWindow w;
    messages::NMSPLITTER record;
    record.hdr.idFrom = 1095;
    record.hdr.code = messages::SplitterMoved;
    record.distance = -42;
    messages::SendSplitterMoved(w.handle, record);
    record.hdr.idFrom = 1094;
    messages::SendSplitterMoved(w.handle, record);
    SendMessage(w.handle, WM_NOTIFY, 1095, 0);
    EXPECT_EQ(w.moves, (std::vector<int>{-42}));
    EXPECT_EQ(w.unhandled, (std::vector<UINT>{WM_NOTIFY, WM_NOTIFY}));
}

} // namespace
