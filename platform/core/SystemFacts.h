#pragma once

#include <string>

namespace lumeqa::platform {

// What the program asks of the system at start-up.
class SystemFacts {
  public:
    // The current directory, empty when the system does not tell.
    static std::string CurrentDirectory();
    // Whether the character set of the user's locale is Big5 (a traditional-Chinese system).
    static bool LocaleIsBig5();
    // Whether a character set name names Big5 ("BIG5", "big5", "Big5-HKSCS", ...).
    static bool IsBig5Name(const std::string& charset);
};

} // namespace lumeqa::platform
