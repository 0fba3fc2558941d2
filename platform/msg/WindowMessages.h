#pragma once

#include <cstdint>

// The types and numbers of the message layer: window handles, message parameters, the window
// messages and notification codes the program uses, and the command IDs of dialogs. The values
// are those of the classic desktop API, so that the program's numbers (control IDs, the private
// messages from WM_USER on, the splitter's notification 1025) keep their meaning.
namespace lumeqa::platform {

using HWND = std::uintptr_t; // an opaque window handle; 0 is no window
using UINT = std::uint32_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(
        static_cast<std::int32_t>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                                  ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16)));
}
constexpr unsigned LOWORD(std::uintptr_t v) {
    return static_cast<unsigned>(v & 0xFFFFu);
}
constexpr unsigned HIWORD(std::uintptr_t v) {
    return static_cast<unsigned>((v >> 16) & 0xFFFFu);
}
// Signed coordinates packed by MAKELPARAM.
constexpr int GET_X_LPARAM(LPARAM l) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::uintptr_t>(l) & 0xFFFFu));
}
constexpr int GET_Y_LPARAM(LPARAM l) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>((static_cast<std::uintptr_t>(l) >> 16) & 0xFFFFu));
}

// A message parameter that carries an address, and the address it carries (null for 0). The
// message families' send and decode pairs are the only users.
inline WPARAM AddressWParam(const void* address) {
    return reinterpret_cast<WPARAM>(address);
}
inline LPARAM AddressLParam(const void* address) {
    return reinterpret_cast<LPARAM>(address);
}
template <class T> T* ParamAddress(WPARAM wParam) {
    return reinterpret_cast<T*>(wParam);
}
template <class T> T* ParamAddress(LPARAM lParam) {
    return reinterpret_cast<T*>(lParam);
}

// Window messages.
constexpr UINT WM_SIZE = 0x0005; // wParam SIZE_*, lParam MAKELPARAM(client width, height)
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_NOTIFY = 0x004E;      // wParam control ID, lParam pointer to an NMHDR record
constexpr UINT WM_CONTEXTMENU = 0x007B; // wParam window, lParam MAKELPARAM(screen x, y)
constexpr UINT WM_COMMAND = 0x0111;     // wParam MAKEWPARAM(ID, notification code), lParam 0
constexpr UINT WM_SYSCOMMAND = 0x0112;  // wParam the system-menu command
constexpr UINT WM_TIMER = 0x0113;       // wParam the timer ID
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// The main window's private messages, all sent synchronously.
constexpr UINT WM_GETWORD_CONVERT = WM_USER + 953; // 1977: captured text to convert for the tip
constexpr UINT WM_DUOYIN_HOVER = WM_USER + 954;    // 1978: the mouse rests on a polyphone
constexpr UINT WM_DUOYIN_APPLY = WM_USER + 955;    // 1979: apply a chosen reading
constexpr UINT WM_CONVERT_ENTER = WM_USER + 956;   // 1980: Enter in the input box
constexpr UINT WM_HOOK_HOTKEY = WM_USER + 958;     // 1982: a hotkey was pressed
constexpr UINT WM_GETWORD_READY = WM_USER + 1011;  // 2035: between the capture library's windows
// RegisterWindowMessage hands out numbers from this range.
constexpr UINT FirstRegisteredMessage = 0xC000;
constexpr UINT LastRegisteredMessage = 0xFFFF;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Notification codes of WM_COMMAND. A menu item and a button click come with 0, an accelerator
// with 1.
constexpr UINT CommandFromMenu = 0;
constexpr UINT CommandFromAccelerator = 1;
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_EDITCHANGE = 5;

// Command IDs of dialogs and answers of message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The head of every WM_NOTIFY record; a control's own notification extends it.
struct NMHDR {
    HWND hwndFrom = 0;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// The lParam of WM_NOTIFY: the address of the record that starts with the header (valid during
// the send only).
inline LPARAM NotifyParam(const NMHDR& header) {
    return AddressLParam(&header);
}
// The header of a WM_NOTIFY record; null when lParam is 0.
inline const NMHDR* DecodeNotify(LPARAM lParam) {
    return ParamAddress<const NMHDR>(lParam);
}

} // namespace lumeqa::platform
