#pragma once

#include "RubyUnit.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeqa::exports {

// The characters a Word document (XML) cannot hold: U+0001 to U+001F other than tab, line feed
// and carriage return, U+FFFE and U+FFFF. The Word export leaves them out; its message says how
// many.
class XmlUnfitCharacters {
  public:
    // How many a GB18030 text holds.
    static std::size_t In(std::string_view gb);
    // How many the document of a result would lose: those of every unit's texts.
    static std::size_t In(const RubyUnits& units);
    // The sentence of the export's message (UTF-8), for a count above zero.
    static std::string Sentence(std::size_t count);
};

} // namespace lumeqa::exports
