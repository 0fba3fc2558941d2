// The capture library's rules that need no window: modifiers, the hook's decisions, the key
// state, the known text classes, the probe strip, key symbols and the tip's measuring.
#include "HookProcedure.h"
#include "KeyState.h"
#include "ModifierRule.h"
#include "ProbeStrip.h"
#include "RecordKeySource.h"
#include "TextClasses.h"
#include "TipLayout.h"
#include "X11KeySyms.h"

#define XK_MISCELLANY
#define XK_LATIN1
#define XK_XKB_KEYS
#include <X11/keysymdef.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa::pinyinlib;

namespace {

constexpr ModifierState None{false, false, false};
constexpr ModifierState Ctrl{true, false, false};
constexpr ModifierState Shift{false, true, false};
constexpr ModifierState Alt{false, false, true};
constexpr ModifierState CtrlShift{true, true, false};
constexpr ModifierState CtrlAlt{true, false, true};
constexpr ModifierState AltShift{false, true, true};
constexpr ModifierState All{true, true, true};

TEST(PinyinModifiers, EachCodeAsksForItsKeysAndIgnoresOthers) {
    struct Case {
        int code;
        ModifierState state;
        bool satisfied;
    };
    const std::vector<Case> cases = {
        {0, Ctrl, true},      {0, None, false}, {0, Shift, false},     {0, CtrlAlt, true},
        {1, CtrlShift, true}, {1, Ctrl, false}, {1, Shift, false},     {1, All, true},
        {2, CtrlAlt, true},   {2, Ctrl, false}, {2, Alt, false},       {2, All, true},
        {3, AltShift, true},  {3, Alt, false},  {3, CtrlShift, false}, {3, All, true},
        {4, All, false},      {5, Ctrl, false}, {-1, Ctrl, false},     {100, All, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifierSatisfied(c.code, c.state), c.satisfied)
            << "code " << c.code << " ctrl " << c.state.control << " shift " << c.state.shift
            << " alt " << c.state.alt;
}

KeyRecord Down(int key) {
    return {true, key, key};
}

TEST(PinyinHook, DefaultHotkeysAreCtrlWithDigitsZeroAndEight) {
    const Hotkeys keys;
    EXPECT_EQ(HookProcedure(Down('0'), true, keys, Ctrl), HookAction::Hotkey1);
    EXPECT_EQ(HookProcedure(Down('8'), true, keys, Ctrl), HookAction::Hotkey2);
    EXPECT_EQ(HookProcedure(Down('0'), true, keys, None), HookAction::None);
    EXPECT_EQ(HookProcedure(Down('8'), true, keys, Alt), HookAction::None);
    EXPECT_EQ(HookProcedure(Down('9'), true, keys, Ctrl), HookAction::None);
}

TEST(PinyinHook, KeyOneWithWrongModifiersHidesKeyTwoOnTheSameKey) {
    Hotkeys keys;
    keys.key1 = 'P';
    keys.modifier1 = ModifierCtrlShift;
    keys.key2 = 'P';
    keys.modifier2 = ModifierCtrl;
    EXPECT_EQ(HookProcedure(Down('P'), true, keys, Ctrl), HookAction::None);
    EXPECT_EQ(HookProcedure(Down('P'), true, keys, CtrlShift), HookAction::Hotkey1);
}

TEST(PinyinHook, OnlyKeyPressesCount) {
    const Hotkeys keys;
    EXPECT_EQ(HookProcedure({false, '0', '0'}, true, keys, Ctrl), HookAction::None);
    EXPECT_EQ(HookProcedure({false, VK_CONTROL, VK_LCONTROL}, false, keys, None), HookAction::None);
}

TEST(PinyinHook, ModifierCodeFourOrMoreNeverMatches) {
    Hotkeys keys;
    keys.modifier1 = 4;
    keys.modifier2 = 7;
    EXPECT_EQ(HookProcedure(Down('0'), true, keys, All), HookAction::None);
    EXPECT_EQ(HookProcedure(Down('8'), true, keys, All), HookAction::None);
}

TEST(PinyinHook, ControlStartsACaptureOnlyWithHotkeysOffAndControlUp) {
    const Hotkeys keys;
    const KeyRecord leftControl{true, VK_CONTROL, VK_LCONTROL};
    const KeyRecord rightControl{true, VK_CONTROL, VK_RCONTROL};
    EXPECT_EQ(HookProcedure(leftControl, false, keys, None), HookAction::StartCapture);
    EXPECT_EQ(HookProcedure(rightControl, false, keys, Shift), HookAction::StartCapture);
    // Held down: the repeated presses start nothing.
    EXPECT_EQ(HookProcedure(leftControl, false, keys, Ctrl), HookAction::None);
    EXPECT_EQ(HookProcedure(leftControl, true, keys, None), HookAction::None);
    // With hotkeys off, the hotkeys are not seen.
    EXPECT_EQ(HookProcedure(Down('0'), false, keys, Ctrl), HookAction::None);
}

TEST(PinyinKeyState, EitherSideHoldsAModifierDown) {
    KeyState state;
    EXPECT_FALSE(state.Modifiers().control);
    state.Apply({true, VK_CONTROL, VK_LCONTROL});
    state.Apply({true, VK_CONTROL, VK_RCONTROL});
    state.Apply({false, VK_CONTROL, VK_LCONTROL});
    EXPECT_TRUE(state.Modifiers().control) << "the right key is still down";
    state.Apply({false, VK_CONTROL, VK_RCONTROL});
    EXPECT_FALSE(state.Modifiers().control);

    state.Apply({true, VK_SHIFT, VK_RSHIFT});
    state.Apply({true, VK_MENU, VK_LMENU});
    const ModifierState m = state.Modifiers();
    EXPECT_TRUE(m.shift);
    EXPECT_TRUE(m.alt);
    EXPECT_FALSE(m.control);

    state.Apply({true, 'A', 'A'});
    EXPECT_TRUE(state.IsDown('A'));
    state.Apply({false, 'A', 'A'});
    EXPECT_FALSE(state.IsDown('A'));
    // Keys without a code change nothing.
    state.Apply({true, 0, 0});
    EXPECT_FALSE(state.IsDown(0));
}

TEST(PinyinTextClasses, TheListIgnoresCaseAndWantsWholeNames) {
    for (const char* name :
         {"Edit", "edit", "EDIT", "Internet Explorer_Server", "RichEdit20W", "richedit50w",
          "ThunderRT6TextBox", "EXCEL<", "excel8", "ConsoleWindowClass", "_WwG", "tty", "TTYGRAB",
          "AVL_AVView", "AfxFrameOrView42s", "MozillaWindowClass", "HTML_Internet Explorer"})
        EXPECT_TRUE(IsKnownTextClass(name)) << name;
    for (const char* name : {"", "Edi", "Edit ", "EditBox", "Button", "EXCEL9", "XTerm",
                             "RichEdit60W", "ttyGrab2", "Mozilla"})
        EXPECT_FALSE(IsKnownTextClass(name)) << name;
}

TEST(PinyinTextClasses, ShellControlCountsByItsFirstTwelveCharacters) {
    for (const char* name : {"TShellContro", "TSHELLCONTROL", "tshellcontrox", "TShellControl42"})
        EXPECT_TRUE(IsKnownTextClass(name)) << name;
    EXPECT_FALSE(IsKnownTextClass("TShellContr"));
    EXPECT_FALSE(IsKnownTextClass("XShellControl"));
}

TEST(PinyinProbeStrip, KnownClassesSpanTheWindowAndStartAtMost200PixelsLeft) {
    struct Case {
        bool known;
        int left, right, cursorX;
        int stripLeft, stripWidth;
    };
    const std::vector<Case> cases = {
        {true, 100, 900, 600, 400, 792}, // far from the window's left edge
        {true, 100, 900, 250, 96, 792},  // near it
        {true, 100, 900, 296, 96, 792},  // exactly 200 pixels from the strip's start
        {true, 100, 900, 297, 97, 792},
        {false, 100, 900, 600, 600, 1}, // any other class: one pixel at the cursor
    };
    for (const Case& c : cases) {
        const ProbeStrip strip = ProbeStripFor(c.known, c.left, c.right, c.cursorX);
        EXPECT_EQ(strip.left, c.stripLeft) << c.cursorX;
        EXPECT_EQ(strip.width, c.stripWidth) << c.cursorX;
    }
}

TEST(PinyinKeySyms, KeysymsGiveVirtualKeyCodes) {
    struct Case {
        unsigned long keysym;
        int key;
        int sided;
    };
    const std::vector<Case> cases = {
        {XK_0, 48, 48},           {XK_8, 56, 56},
        {XK_a, 65, 65},           {XK_Z, 90, 90},
        {XK_F1, 112, 112},        {XK_F12, 123, 123},
        {XK_KP_0, 96, 96},        {XK_KP_Home, 36, 36},
        {XK_Control_L, 17, 162},  {XK_Control_R, 17, 163},
        {XK_Shift_L, 16, 160},    {XK_Shift_R, 16, 161},
        {XK_Alt_L, 18, 164},      {XK_ISO_Level3_Shift, 18, 165},
        {XK_Return, 13, 13},      {XK_space, 32, 32},
        {XK_semicolon, 186, 186}, {XK_apostrophe, 222, 222},
        {XK_Delete, 46, 46},      {XK_Left, 37, 37},
        {0x0ffffffUL, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lumeqa::platform::VirtualKeyOfKeysym(c.keysym), c.key) << std::hex << c.keysym;
        EXPECT_EQ(lumeqa::platform::SidedVirtualKeyOfKeysym(c.keysym), c.sided)
            << std::hex << c.keysym;
    }
    const KeyRecord r = RecordKeySource::RecordOf({true, 37, XK_Control_R});
    EXPECT_TRUE(r.down);
    EXPECT_EQ(r.key, VK_CONTROL);
    EXPECT_EQ(r.sidedKey, VK_RCONTROL);
}

// A font whose single-byte characters are 7 pixels wide, line feeds and carriage returns 3.
int FakeWidth(unsigned char c) {
    return c == '\n' || c == '\r' ? 3 : 7;
}

TEST(PinyinTipLayout, OneLineSitsAboveAndLeftOfTheCursor) {
    const TipPlacement p = LayOutTip("ab", 16, 500, 400, 1024, FakeWidth);
    EXPECT_EQ(p.height, 26);
    EXPECT_EQ(p.top, 400 - 36);
    EXPECT_EQ(p.left, 490);
    EXPECT_EQ(p.width, 14 + 10 + 8);
    EXPECT_EQ(p.anchorX, 500);
    EXPECT_EQ(p.anchorY, 400);
}

TEST(PinyinTipLayout, LinesAddTheirHeightAndTheWidestLineCounts) {
    const TipPlacement p = LayOutTip("abc\nab", 16, 500, 400, 1024, FakeWidth);
    EXPECT_EQ(p.height, 42);
    EXPECT_EQ(p.top, 400 - 42 - 10);
    // The first line is 21 wide; the second counts its line feed: 3 + 14.
    EXPECT_EQ(p.width, 21 + 18);
    const TipPlacement last = LayOutTip("a\nabcdef", 16, 500, 400, 1024, FakeWidth);
    EXPECT_EQ(last.width, 3 + 42 + 18);
}

TEST(PinyinTipLayout, ADoubleByteCharacterIsOneLineHeightWide) {
    // Two Chinese characters (GB18030 "中国") and one of four bytes.
    EXPECT_EQ(LayOutTip("\xD6\xD0\xB9\xFA", 16, 500, 400, 1024, FakeWidth).width, 32 + 18);
    EXPECT_EQ(LayOutTip("\xD6\xD0\xB9\xFA", 24, 500, 400, 1024, FakeWidth).width, 48 + 18);
    EXPECT_EQ(LayOutTip("\x81\x30\x81\x30", 16, 500, 400, 1024, FakeWidth).width, 32 + 18);
    // A lead byte at the very end counts once and reads nothing after it.
    EXPECT_EQ(LayOutTip(std::string_view("a\xD6", 2), 16, 500, 400, 1024, FakeWidth).width,
              7 + 16 + 18);
}

TEST(PinyinTipLayout, NearTheTopTheTipGoesBelowTheCursor) {
    const TipPlacement p = LayOutTip("ab", 16, 500, 20, 1024, FakeWidth);
    EXPECT_EQ(p.top, 20 + 16);
    EXPECT_EQ(p.anchorY, 20 + 26 + 16 + 10);
    // 36 pixels below the top is just enough room above.
    EXPECT_EQ(LayOutTip("ab", 16, 500, 36, 1024, FakeWidth).top, 0);
}

TEST(PinyinTipLayout, AtTheRightEdgeTheTipMovesLeft) {
    const TipPlacement p = LayOutTip("abcdefghij", 16, 1000, 400, 1024, FakeWidth);
    // W = 80; x + W - 3 may not pass the screen width.
    EXPECT_EQ(p.anchorX, 1024 - 80 + 3);
    EXPECT_EQ(p.left, 1024 - 80 + 3 - 10);
    EXPECT_EQ(p.width, 88);
}

TEST(PinyinTipLayout, TextWiderThanTheScreenFillsItFromTheLeft) {
    const std::string wide(200, 'x'); // 1400 pixels
    const TipPlacement p = LayOutTip(wide, 16, 300, 400, 800, FakeWidth);
    EXPECT_EQ(p.anchorX, 10);
    EXPECT_EQ(p.left, 0);
    EXPECT_EQ(p.width, 800 - 5);
    // Near the left edge the tip starts at 0 and keeps its width when it fits.
    const TipPlacement left = LayOutTip("ab", 16, 3, 400, 800, FakeWidth);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.width, 32);
}

TEST(PinyinTipLayout, WithoutALineHeightDoubleByteCharactersAddNothing) {
    const TipPlacement p = LayOutTip("\xD6\xD0"
                                     "a\n\xB9\xFA",
                                     0, 500, 400, 1024, FakeWidth);
    EXPECT_EQ(p.height, 10);
    EXPECT_EQ(p.width, 7 + 18);
}

TEST(PinyinTipLines, LineFeedsEndLinesAndACarriageReturnAfterOneIsSkipped) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(TipLines("one"), (Lines{"one"}));
    EXPECT_EQ(TipLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(TipLines("a\n\rb"), (Lines{"a", "b"}));
    EXPECT_EQ(TipLines("a\r\nb"), (Lines{"a\r", "b"}));
    EXPECT_EQ(TipLines("a\n\r\r\nb"), (Lines{"a", "\r", "b"}));
    EXPECT_EQ(TipLines("a\n"), (Lines{"a", ""}));
}

} // namespace
