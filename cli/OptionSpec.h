#pragma once

#include "CliSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumeqa::cli {

// One command-line option: its name, the name of its value (empty for an option without a
// value), a line of help, and what it does to the settings. Apply returns an error text,
// empty on success.
struct OptionSpec {
    using Action = std::function<std::string(CliSettings&, std::string_view value)>;

    std::string_view Name;
    std::string_view ValueName;
    std::string_view Help;
    Action Apply;

    bool TakesValue() const { return !ValueName.empty(); }
};

// An option that ORs bits into the options word.
OptionSpec BitOption(std::string_view name, uint32_t bits, std::string_view help);
// An option without a value.
OptionSpec FlagOption(std::string_view name, std::string_view help,
                      std::function<void(CliSettings&)> set);
// An option with a value; `parse` returns an error text, empty on success.
OptionSpec ValueOption(std::string_view name, std::string_view valueName, std::string_view help,
                       OptionSpec::Action parse);

} // namespace lumeqa::cli
