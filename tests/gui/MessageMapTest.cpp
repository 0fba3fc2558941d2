#include "MessageMap.h"
#include "MessageLayer.h"
#include "SplitterMessages.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using namespace lumeqa::platform;
using lumeqa::messages::NMSPLITTER;

namespace {

class MappedWindow : public MessageReceiver {
  public:
    MappedWindow() { handle = RegisterWindow(this, nullptr); }
    ~MappedWindow() override { UnregisterWindow(handle); }

    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        LRESULT result = 0;
        if (Dispatch(m, w, l, result))
            return result;
        log.push_back("default");
        return -1;
    }

    bool Dispatch(UINT m, WPARAM w, LPARAM l, LRESULT& result) {
        static const MessageMap<MappedWindow> map{
            OnCommand(1, &MappedWindow::Convert),
            OnCommand(32779, &MappedWindow::Clear),
            OnControl(1054, LBN_SELCHANGE, &MappedWindow::ListChanged),
            OnControl(1032, EN_CHANGE, &MappedWindow::EditChanged),
            OnNotify(1095, WM_USER + 1, &MappedWindow::SplitterMoved),
            OnMessage(WM_TIMER, &MappedWindow::Timer),
            OnMessage(WM_USER + 2035, &MappedWindow::Private),
            OnMessage(WM_USER + 2035, &MappedWindow::Shadowed),
        };
        return map.Dispatch(*this, m, w, l, result);
    }

    void Convert() { log.push_back("convert"); }
    void Clear() { log.push_back("clear"); }
    void ListChanged() { log.push_back("list"); }
    void EditChanged() { log.push_back("edit"); }
    void SplitterMoved(const NMHDR& header, LRESULT& result) {
        const NMSPLITTER& n = lumeqa::messages::DecodeSplitterMoved(header);
        log.push_back("splitter " + std::to_string(n.distance));
        result = 11;
    }
    LRESULT Timer(WPARAM id, LPARAM) {
        log.push_back("timer " + std::to_string(id));
        return 0;
    }
    LRESULT Private(WPARAM w, LPARAM l) {
        log.push_back("private");
        return static_cast<LRESULT>(w) + l;
    }
    LRESULT Shadowed(WPARAM, LPARAM) {
        log.push_back("shadowed");
        return 0;
    }

    HWND handle = 0;
    std::vector<std::string> log;
};

struct MapCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* handledBy;
    LRESULT result;
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageMapDispatch : public ::testing::TestWithParam<MapCase> {};

NMSPLITTER down20{{0, 1095, WM_USER + 1}, 20};
NMSPLITTER otherCode{{0, 1095, WM_USER + 2}, 20};
NMSPLITTER otherId{{0, 1094, WM_USER + 1}, 20};

const MapCase MapCases[] = {
    {"button click", WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0, "convert", 0},
    {"menu item", WM_COMMAND, MAKEWPARAM(32779, CommandFromMenu), 0, "clear", 0},
    {"accelerator", WM_COMMAND, MAKEWPARAM(32779, CommandFromAccelerator), 0, "clear", 0},
    {"other code of a command", WM_COMMAND, MAKEWPARAM(1, EN_CHANGE), 0, "default", -1},
    {"list selection", WM_COMMAND, MAKEWPARAM(1054, LBN_SELCHANGE), 0, "list", 0},
    {"list double click", WM_COMMAND, MAKEWPARAM(1054, LBN_DBLCLK), 0, "default", -1},
    {"edit change", WM_COMMAND, MAKEWPARAM(1032, EN_CHANGE), 0, "edit", 0},
    {"unmapped id", WM_COMMAND, MAKEWPARAM(1040, BN_CLICKED), 0, "default", -1},
    {"notification", WM_NOTIFY, 1095, NotifyParam(down20.hdr), "splitter 20", 11},
    {"notification other code", WM_NOTIFY, 1095, NotifyParam(otherCode.hdr), "default", -1},
    {"notification other id", WM_NOTIFY, 1094, NotifyParam(otherId.hdr), "default", -1},
    {"notification without record", WM_NOTIFY, 1095, 0, "default", -1},
    {"timer", WM_TIMER, 2, 0, "timer 2", 0},
    {"private message, first entry wins", WM_USER + 2035, 3, 4, "private", 7},
    {"unmapped message", WM_USER + 1977, 0, 0, "default", -1},
};

TEST_P(MessageMapDispatch, GoesToTheMappedHandler) {
    const MapCase& c = GetParam();
    MappedWindow w;
    // Through the message layer, as the other windows and the libraries send.
    EXPECT_EQ(SendMessage(w.handle, c.message, c.wParam, c.lParam), c.result);
    ASSERT_EQ(w.log.size(), 1u);
    EXPECT_EQ(w.log[0], c.handledBy);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageMapDispatch, ::testing::ValuesIn(MapCases),
                         [](const auto& testCase) {
                             std::string n = testCase.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

} // namespace
