#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::exports {

// A stored reading (letters and a tone digit, as zhong1) split into initial, final and tone,
// and the choices the edit-reading dialog offers for each part.
struct ReadingParts {
    std::string initial;
    std::string final;
    std::string tone;

    // Byte 0 starts the initial when it is one of the one-letter initials, else the final; an
    // 'h' at byte 1 joins the initial; a later digit 1 to 6 is the tone and ends the walk; any
    // other byte joins the final.
    static ReadingParts Split(std::string_view reading);
    std::string Joined() const { return initial + final + tone; }

    // The 20 one-letter initials, then sh, ch, zh.
    static std::vector<std::string> Initials();
    // The 37 finals, in ascending order.
    static std::vector<std::string> Finals();
    // "1" to "5".
    static std::vector<std::string> Tones();
};

} // namespace lumeqa::exports
