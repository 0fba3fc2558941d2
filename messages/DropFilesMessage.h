#pragma once

#include "MessageLayer.h"
#include "MessageMap.h"
#include "WindowMessages.h"

#include <string>
#include <vector>

// WM_DROPFILES, which the main window sends itself when files are dropped on it or its boxes:
// wParam is the address of a DroppedFiles record, valid during the send only (the message is
// never posted); lParam is 0. The result is 0.
namespace lumeqa::messages {

// The files of one drop.
struct DroppedFiles {
    std::vector<std::string> paths; // local paths in the drop's order
};

inline platform::LRESULT SendDropFiles(platform::HWND window, const DroppedFiles& files) {
    return platform::SendMessage(window, platform::WM_DROPFILES, platform::AddressWParam(&files),
                                 0);
}

// The record of the message; a message without one is a drop of no files.
inline const DroppedFiles& DecodeDropFiles(platform::WPARAM wParam, platform::LPARAM) {
    static const DroppedFiles none;
    const auto* files = platform::ParamAddress<const DroppedFiles>(wParam);
    return files ? *files : none;
}

// The message map's entry for a handler of the decoded record.
template <class T>
typename platform::MessageMap<T>::Entry OnDropFiles(void (T::*handler)(const DroppedFiles&)) {
    return platform::OnPayload(platform::WM_DROPFILES, &DecodeDropFiles, handler);
}

} // namespace lumeqa::messages
