#include "OptionSpec.h"

namespace lumeqa::cli {

OptionSpec BitOption(std::string_view name, uint32_t bits, std::string_view help) {
    return {name, {}, help, [bits](CliSettings& s, std::string_view) {
                s.OptionBits |= bits;
                return std::string();
            }};
}

OptionSpec FlagOption(std::string_view name, std::string_view help,
                      std::function<void(CliSettings&)> set) {
    return {name, {}, help, [set = std::move(set)](CliSettings& s, std::string_view) {
                set(s);
                return std::string();
            }};
}

OptionSpec ValueOption(std::string_view name, std::string_view valueName, std::string_view help,
                       OptionSpec::Action parse) {
    return {name, valueName, help, std::move(parse)};
}

} // namespace lumeqa::cli
