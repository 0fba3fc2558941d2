#pragma once

#include "WindowMessages.h"

#include <functional>
#include <initializer_list>
#include <utility>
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
//
// A message that carries a payload is mapped by its family's entry (OnDropFiles,
// OnSplitterMoved, ...), which decodes the parameters and calls a handler of the payload.
namespace lumeqa::platform {

template <class T> class MessageMap {
  public:
    using CommandHandler = void (T::*)();
    using MessageHandler = LRESULT (T::*)(WPARAM, LPARAM);
    using NotifyHandler = void (T::*)(const NMHDR&, LRESULT&);
    // Takes the parameters and decodes them itself (the message families' entries).
    using DecodingHandler = std::function<LRESULT(T&, WPARAM, LPARAM)>;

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
        std::variant<CommandHandler, MessageHandler, NotifyHandler, DecodingHandler> handler;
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
                (window.**notify)(*DecodeNotify(lParam), result);
            } else if (auto* decoding = std::get_if<DecodingHandler>(&e.handler)) {
                result = (*decoding)(window, wParam, lParam);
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
            const NMHDR* header = message == WM_NOTIFY ? DecodeNotify(lParam) : nullptr;
            if (!header)
                return false;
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
typename MessageMap<T>::Entry OnNotify(int id, UINT code,
                                       void (T::*handler)(const NMHDR&, LRESULT&)) {
    return {MessageMap<T>::Match::Notify, WM_NOTIFY, id, code, handler};
}

// A WM_NOTIFY record from a control, to a handler that decodes the parameters.
template <class T>
typename MessageMap<T>::Entry OnDecodedNotify(int id, UINT code,
                                              typename MessageMap<T>::DecodingHandler handler) {
    return {MessageMap<T>::Match::Notify, WM_NOTIFY, id, code, std::move(handler)};
}

// Any message by number (WM_TIMER, WM_SIZE, private and registered messages).
template <class T>
typename MessageMap<T>::Entry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    return {MessageMap<T>::Match::Message, message, 0, 0, handler};
}

// A message by number, to a handler that decodes the parameters.
template <class T>
typename MessageMap<T>::Entry OnDecodedMessage(UINT message,
                                               typename MessageMap<T>::DecodingHandler handler) {
    return {MessageMap<T>::Match::Message, message, 0, 0, std::move(handler)};
}

// A message by number whose parameters `decode` turns into the payload the handler takes; the
// result is 0.
template <class T, class Payload, class Decoded>
typename MessageMap<T>::Entry OnPayload(UINT message, Decoded (*decode)(WPARAM, LPARAM),
                                        void (T::*handler)(const Payload&)) {
    return OnDecodedMessage<T>(message, [decode, handler](T& window, WPARAM w, LPARAM l) {
        (window.*handler)(decode(w, l));
        return LRESULT{0};
    });
}

} // namespace lumeqa::platform
