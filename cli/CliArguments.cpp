#include "CliArguments.h"

#include <algorithm>

namespace lumeqa::cli {

CliArguments::CliArguments(const std::vector<OptionSpec>& options) : options_(options) {}

const OptionSpec* CliArguments::Find(std::string_view name) const {
    for (const OptionSpec& option : options_)
        if (option.Name == name)
            return &option;
    return nullptr;
}

ParseResult CliArguments::Parse(const std::vector<std::string>& args) const {
    ParseResult result;
    auto fail = [&result](std::string message) {
        result.Error = std::move(message);
        return result;
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            result.Settings.Files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg;
        std::string_view inlineValue;
        bool hasInlineValue = false;
        if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionSpec* option = Find(name);
        if (!option)
            return fail("unknown option '" + std::string(name) + "'");
        std::string_view value;
        if (!option->TakesValue()) {
            if (hasInlineValue)
                return fail("option '" + std::string(name) + "' takes no value");
        } else if (hasInlineValue) {
            value = inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail("option '" + std::string(name) + "' needs a value (" +
                        std::string(option->ValueName) + ")");
        }
        if (std::string error = option->Apply(result.Settings, value); !error.empty())
            return fail(std::string(name) + ": " + error);
    }
    result.Ok = true;
    return result;
}

std::string CliArguments::HelpText(std::string_view program) const {
    std::string text;
    text += "Usage: " + std::string(program) + " [OPTION]... [FILE]...\n";
    text += "Converts Chinese text to pinyin, zhuyin or Wubi codes. The FILEs are read one after\n"
            "the other (standard input when there are none, or for -); the result goes to\n"
            "standard output. Text is UTF-8 both ways.\n\nOptions:\n";
    size_t width = 0;
    auto head = [](const OptionSpec& o) {
        std::string h(o.Name);
        if (o.TakesValue())
            h += " " + std::string(o.ValueName);
        return h;
    };
    for (const OptionSpec& option : options_)
        width = std::max(width, head(option).size());
    for (const OptionSpec& option : options_) {
        std::string h = head(option);
        text += "  " + h + std::string(width - h.size() + 2, ' ') + std::string(option.Help) + "\n";
    }
    text += "\nExit status: 0 done, 1 an input could not be read or the result not written,\n"
            "2 wrong arguments, 3 the data folder or a data file the chosen conversion reads is\n"
            "missing, unreadable or damaged (see --allow-missing-data). The files each\n"
            "conversion reads: pinyin e3.dat and e2.dat, zhuyin also e4.dat; Orvena e8.dat and\n"
            "e7.dat; Wubi (also with --orvena) e9.dat; --romaji e1.dat; kana none.\n";
    return text;
}

} // namespace lumeqa::cli
