#pragma once

#include "MessageLayer.h"
#include "MessageMap.h"
#include "WindowMessages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The polyphone messages of the main window, both sent (their addresses are valid during the
// send only) and both with the result 0.
//
// WM_DUOYIN_HOVER, from the result box: the mouse rests on a polyphone. wParam is the address of
// the character's zero-terminated GB18030 text, lParam that of a HoverPoint in the box's client
// coordinates.
//
// WM_DUOYIN_APPLY, from the polyphone popup and the reading editor: apply the chosen reading to
// the character being edited. wParam is the address of the reading's zero-terminated text;
// lParam is 0.
namespace lumeqa::messages {

// The point of WM_DUOYIN_HOVER, laid out as the classic POINT.
struct HoverPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The longest character text WM_DUOYIN_HOVER carries, in bytes.
inline constexpr std::size_t HoverTextBytes = 31;

struct DuoYinHover {
    std::string_view character;      // empty when the message carries no text
    std::optional<HoverPoint> point; // none when it carries no point
};

// Sends the character (cut to HoverTextBytes bytes) and the point.
inline platform::LRESULT SendDuoYinHover(platform::HWND owner, std::string_view character,
                                         HoverPoint point) {
    std::array<char, HoverTextBytes + 1> text{};
    std::memcpy(text.data(), character.data(), std::min(character.size(), HoverTextBytes));
    return platform::SendMessage(owner, platform::WM_DUOYIN_HOVER,
                                 platform::AddressWParam(text.data()),
                                 platform::AddressLParam(&point));
}

inline DuoYinHover DecodeDuoYinHover(platform::WPARAM wParam, platform::LPARAM lParam) {
    DuoYinHover hover;
    if (const char* text = platform::ParamAddress<const char>(wParam))
        hover.character = text;
    if (const auto* point = platform::ParamAddress<const HoverPoint>(lParam))
        hover.point = *point;
    return hover;
}

struct DuoYinApply {
    std::optional<std::string_view> reading; // none when the message carries no text
};

inline platform::LRESULT SendDuoYinApply(platform::HWND owner, const std::string& reading) {
    return platform::SendMessage(owner, platform::WM_DUOYIN_APPLY,
                                 platform::AddressWParam(reading.c_str()), 0);
}

inline DuoYinApply DecodeDuoYinApply(platform::WPARAM wParam, platform::LPARAM) {
    DuoYinApply apply;
    if (const char* reading = platform::ParamAddress<const char>(wParam))
        apply.reading = reading;
    return apply;
}

// The message map's entries for handlers of the decoded messages.
template <class T>
typename platform::MessageMap<T>::Entry OnDuoYinHover(void (T::*handler)(const DuoYinHover&)) {
    return platform::OnPayload(platform::WM_DUOYIN_HOVER, &DecodeDuoYinHover, handler);
}

template <class T>
typename platform::MessageMap<T>::Entry OnDuoYinApply(void (T::*handler)(const DuoYinApply&)) {
    return platform::OnPayload(platform::WM_DUOYIN_APPLY, &DecodeDuoYinApply, handler);
}

} // namespace lumeqa::messages
