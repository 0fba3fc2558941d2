#pragma once

#include <string>
#include <vector>

namespace lumeqa::exports {

// One step of the ruby pairing walk over a result in a stacked layout: a character run with its
// reading, text that is written as it stands, or the end of a line pair. Texts are GB18030.
struct RubyUnit {
    enum class Kind { Ruby, Plain, LineEnd };
    Kind kind = Kind::Plain;
    std::string hanzi;  // Ruby: the run of characters from the hanzi line
    std::string pinyin; // Ruby: its word from the pinyin line (may be empty)
    std::string text;   // Plain: the text
};

using RubyUnits = std::vector<RubyUnit>;

} // namespace lumeqa::exports
