#pragma once

#include "CliSettings.h"
#include "OptionSpec.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::cli {

struct ParseResult {
    bool Ok = false;
    std::string Error; // set when not Ok
    CliSettings Settings;
};

// Reads the command line against a table of options. Options are long options, written
// "--name", "--name VALUE" or "--name=VALUE", and may stand anywhere; every other argument is
// an input file ("-" is standard input); after "--" every argument is a file.
class CliArguments {
  public:
    explicit CliArguments(const std::vector<OptionSpec>& options);

    // The arguments after the program name.
    ParseResult Parse(const std::vector<std::string>& args) const;

    // The help text listing every option of the table.
    std::string HelpText(std::string_view program) const;

  private:
    const OptionSpec* Find(std::string_view name) const;

    const std::vector<OptionSpec>& options_;
};

} // namespace lumeqa::cli
