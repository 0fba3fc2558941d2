#pragma once

#include <string>
#include <vector>

namespace lumeqa {
class ReverseConversion;
}

namespace lumeqa::app {

// Finds the Japanese reverse conversion among the input services of the system, as the
// "IMEInputName" setting names it: the first service (of at most MaxServices, in list order)
// whose description is not empty and contains the name, a plain case-sensitive substring (an
// empty name matches every service with a description).
class JapaneseServiceFinder {
  public:
    static constexpr size_t MaxServices = 20;
    // Descriptions longer than this are cut before the search.
    static constexpr size_t MaxDescription = 255;

    static ReverseConversion* Find(const std::vector<ReverseConversion*>& services,
                                   const std::string& name);
};

} // namespace lumeqa::app
