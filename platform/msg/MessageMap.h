#pragma once

#include "WindowMessages.h"

#include <initializer_list>
#include <variant>
#include <vector>

// Message maps: the table of a window class from (message, control ID, notification code) to
// one of its member functions.
//
//   bool CMainWindow::HandleMessage(UINT m, WPARAM w, LPARAM l, LRESULT& result) {
//       static const MessageMap<CMainWindow> map{
//           OnCommand(1, &CMainWindow::Convert),           // button 1, menu item or accelerator
//           OnCommand(32779, &CMainWindow::OnClear),
//           OnControl(1054, LBN_DBLCLK, &CMainWindow::OnListDoubleClick),
//           OnNotify(1095, 1025, &CMainWindow::OnSplitterMoved),
//           OnMessage(WM_TIMER, &CMainWindow::OnTimer),
//           OnMessage(WM_CONVERT_ENTER, &CMainWindow::OnConvertEnter),
//       };
//       return map.Dispatch(*this, m, w, l, result);
//   }
//
// The first entry that matches handles the message. A command handler's result is 0. A handler
// inherited from a base class needs the class named:
// OnCommand<CMainWindow>(2, &CMainWindow::OnCancel).
namespace lumeqa::platform {

template <class T> class MessageMap {
  public:
    using CommandHandler = void (T::*)();
    using MessageHandler = LRESULT (T::*)(WPARAM, LPARAM);
    using NotifyHandler = void (T::*)(NMHDR*, LRESULT*);

    enum class Match {
        Command, // WM_COMMAND with the ID and notification code 0 (button, menu) or 1 (accelerator)
        Control, // WM_COMMAND with the ID and exactly the code
        Notify,  // WM_NOTIFY from the ID with the code
        Message, // the message, whatever its parameters
    };

    struct Entry {
        Match match;
        UINT message;
        int id;
        UINT code;
        std::variant<CommandHandler, MessageHandler, NotifyHandler> handler;
    };

    MessageMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Calls the handler of the first matching entry; false when none matches.
    bool Dispatch(T& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
        for (const Entry& e : entries_) {
            if (!Matches(e, message, wParam, lParam))
                continue;
            result = 0;
            if (auto* command = std::get_if<CommandHandler>(&e.handler)) {
                (window.**command)();
            } else if (auto* handler = std::get_if<MessageHandler>(&e.handler)) {
                result = (window.**handler)(wParam, lParam);
            } else if (auto* notify = std::get_if<NotifyHandler>(&e.handler)) {
                (window.**notify)(reinterpret_cast<NMHDR*>(lParam), &result);
            }
            return true;
        }
        return false;
    }

  private:
    static bool SameId(int id, unsigned word) {
        return (static_cast<unsigned>(id) & 0xFFFFu) == word;
    }

    static bool Matches(const Entry& e, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (e.match) {
        case Match::Command:
            return message == WM_COMMAND && SameId(e.id, LOWORD(wParam)) &&
                   (HIWORD(wParam) == CommandFromMenu || HIWORD(wParam) == CommandFromAccelerator);
        case Match::Control:
            return message == WM_COMMAND && SameId(e.id, LOWORD(wParam)) &&
                   HIWORD(wParam) == e.code;
        case Match::Notify: {
            if (message != WM_NOTIFY || lParam == 0)
                return false;
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            return header->idFrom == static_cast<UINT_PTR>(e.id) && header->code == e.code;
        }
        case Match::Message:
            return message == e.message;
        }
        return false;
    }

    std::vector<Entry> entries_;
};

// A button click, menu item or accelerator with the command ID.
template <class T> typename MessageMap<T>::Entry OnCommand(int id, void (T::*handler)()) {
    return {MessageMap<T>::Match::Command, WM_COMMAND, id, 0, handler};
}

// A notification of a control (WM_COMMAND with the ID and the code).
template <class T>
typename MessageMap<T>::Entry OnControl(int id, UINT code, void (T::*handler)()) {
    return {MessageMap<T>::Match::Control, WM_COMMAND, id, code, handler};
}

// A WM_NOTIFY record from a control; the handler gets the record and the result to return.
template <class T>
typename MessageMap<T>::Entry OnNotify(int id, UINT code, void (T::*handler)(NMHDR*, LRESULT*)) {
    return {MessageMap<T>::Match::Notify, WM_NOTIFY, id, code, handler};
}

// Any message by number (WM_TIMER, WM_SIZE, private and registered messages).
template <class T>
typename MessageMap<T>::Entry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    return {MessageMap<T>::Match::Message, message, 0, 0, handler};
}

} // namespace lumeqa::platform
