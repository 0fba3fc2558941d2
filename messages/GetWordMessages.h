#pragma once

#include "MessageLayer.h"
#include "MessageMap.h"
#include "TipReplyBuffer.h"
#include "WindowMessages.h"

#include <cstring>
#include <string_view>

// WM_GETWORD_CONVERT, sent by the tip window of the capture library to its host: convert the
// captured text for the tip. wParam is the address of the captured text (GB18030,
// zero-terminated), lParam that of the reply buffer; both are valid during the send only. The
// host writes the zero-terminated reply into the buffer; the result is 0.
namespace lumeqa::messages {

struct GetWordConvert {
    std::string_view captured;       // empty when the message carries no text
    TipReplyBuffer* reply = nullptr; // null when it carries no buffer
};

inline platform::LRESULT SendGetWordConvert(platform::HWND host, const char* captured,
                                            TipReplyBuffer* reply) {
    return platform::SendMessage(host, platform::WM_GETWORD_CONVERT,
                                 platform::AddressWParam(captured), platform::AddressLParam(reply));
}

// The captured text is read up to its zero, at most TipReplyBufferSize bytes.
inline GetWordConvert DecodeGetWordConvert(platform::WPARAM wParam, platform::LPARAM lParam) {
    GetWordConvert request;
    if (const auto* text = platform::ParamAddress<const char>(wParam))
        request.captured = std::string_view(text, strnlen(text, TipReplyBufferSize));
    request.reply = platform::ParamAddress<TipReplyBuffer>(lParam);
    return request;
}

// The message map's entry for a handler of the decoded request.
template <class T>
typename platform::MessageMap<T>::Entry
OnGetWordConvert(void (T::*handler)(const GetWordConvert&)) {
    return platform::OnPayload(platform::WM_GETWORD_CONVERT, &DecodeGetWordConvert, handler);
}

} // namespace lumeqa::messages
