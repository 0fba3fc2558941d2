#pragma once

#include "MessageLayer.h"
#include "MessageMap.h"
#include "WindowMessages.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The notification of a splitter bar when a drag ends: WM_NOTIFY with wParam the control ID and
// lParam the address of an NMSPLITTER record (valid during the send only), code SplitterMoved.
namespace lumeqa::messages {

inline constexpr platform::UINT SplitterMoved = 1025; // WM_USER + 1

struct NMSPLITTER {
    platform::NMHDR hdr;
    std::int32_t distance = 0; // the drag line's final place minus the bar's centre at the press
};
// The header starts the record, so the header's address is the record's.
static_assert(std::is_standard_layout_v<NMSPLITTER> && offsetof(NMSPLITTER, hdr) == 0);

inline platform::LRESULT SendSplitterMoved(platform::HWND target, const NMSPLITTER& record) {
    return platform::SendMessage(target, platform::WM_NOTIFY,
                                 static_cast<platform::WPARAM>(record.hdr.idFrom),
                                 platform::NotifyParam(record.hdr));
}

// The record whose header a SplitterMoved notification carries.
inline const NMSPLITTER& DecodeSplitterMoved(const platform::NMHDR& header) {
    return *reinterpret_cast<const NMSPLITTER*>(&header);
}

// The message map's entry for a handler of the decoded record from control `id`.
template <class T>
typename platform::MessageMap<T>::Entry OnSplitterMoved(int id,
                                                        void (T::*handler)(const NMSPLITTER&)) {
    return platform::OnDecodedNotify<T>(
        id, SplitterMoved, [handler](T& window, platform::WPARAM, platform::LPARAM l) {
            (window.*handler)(DecodeSplitterMoved(*platform::DecodeNotify(l)));
            return platform::LRESULT{0};
        });
}

} // namespace lumeqa::messages
