#include "CliOptionTable.h"

#include "Options.h"
#include "TextCodec.h"

#include <array>
#include <charconv>
#include <utility>

namespace lumeqa::cli {

std::optional<uint32_t> ParseOptionsWord(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {

std::string ParseRawWord(CliSettings& s, std::string_view value) {
    std::optional<uint32_t> word = ParseOptionsWord(value);
    if (!word)
        return "not a 32-bit number (decimal or 0x hex): '" + std::string(value) + "'";
    s.OptionBits |= *word;
    return {};
}

std::string ParseLayout(CliSettings& s, std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 5> layouts{{
        {"pinyin", 0},
        {"pinyin-above", LayoutPinyinAbove},
        {"hanzi-above", LayoutHanziAbove},
        {"hanzi-left", LayoutHanziLeft},
        {"pinyin-left", LayoutPinyinLeft},
    }};
    for (const auto& [name, bits] : layouts) {
        if (value == name) {
            s.Layout = bits;
            return {};
        }
    }
    return "unknown layout '" + std::string(value) +
           "' (pinyin, pinyin-above, hanzi-above, hanzi-left, pinyin-left)";
}

std::string ParseWubi(CliSettings& s, std::string_view value) {
    if (value == "86")
        s.WubiOutput = 1;
    else if (value == "98")
        s.WubiOutput = 2;
    else
        return "unknown Wubi version '" + std::string(value) + "' (86 or 98)";
    return {};
}

std::string ParseEncoding(CliSettings& s, std::string_view value) {
    if (value == "auto")
        s.Encoding = InputEncoding::Auto;
    else if (value == "utf-8")
        s.Encoding = InputEncoding::Utf8;
    else if (value == "gb18030")
        s.Encoding = InputEncoding::Gb18030;
    else
        return "unknown encoding '" + std::string(value) + "' (auto, utf-8 or gb18030)";
    return {};
}

OptionSpec::Action SetMark(std::string CliSettings::*mark) {
    return [mark](CliSettings& s, std::string_view value) {
        if (!platform::IsValidUtf8(value))
            return std::string("not valid UTF-8");
        s.*mark = std::string(value);
        return std::string();
    };
}

std::string ParseDataFolder(CliSettings& s, std::string_view value) {
    if (value.empty())
        return "needs a folder";
    s.DataFolder = std::string(value);
    return {};
}

// The file an export goes to.
OptionSpec::Action SetExportFile(std::string CliSettings::*file) {
    return [file](CliSettings& s, std::string_view value) {
        if (value.empty())
            return std::string("needs a file name");
        s.*file = std::string(value);
        return std::string();
    };
}

} // namespace

const std::vector<OptionSpec>& CliOptionTable() {
    // clang-format off
    static const std::vector<OptionSpec> table = {
        BitOption("--tone-digits", OptToneDigits, "end every reading with its tone digit"),
        BitOption("--capitalize", OptCapitalize, "upper-case the first letter of every reading"),
        BitOption("--upper-case", OptUpperCase, "upper-case every reading"),
        BitOption("--initials-only", OptInitialsOnly, "only the first letter of every reading"),
        BitOption("--hanzi-only", OptHanziOnly, "drop ASCII text (line breaks stay)"),
        BitOption("--add-spaces", OptAddSpaces, "a space after every syllable (none inside a character with its combining marks, an emoji sequence or a flag)"),
        BitOption("--traditional", OptTraditional, "map traditional characters to simplified first"),
        BitOption("--tone-marks", OptToneMarks, "tone marks on the vowels (zhuyin: tone symbols)"),
        BitOption("--print-forms", OptPrintForms, "print forms of g, a and v"),
        BitOption("--edit-polyphones", OptEditPolyphones, "the polyphone bit (no effect on the text)"),
        BitOption("--zhuyin", OptZhuyin, "zhuyin symbols instead of pinyin"),
        BitOption("--segment", OptSegment, "segment the text into words first; a word's syllables stay together"),
        FlagOption("--orvena", "Orvena readings instead of pinyin", [](CliSettings& s) { s.Pass = CliPass::Orvena; }),
        FlagOption("--kana", "Japanese text: the readings in kana (needs MeCab)", [](CliSettings& s) { s.Pass = CliPass::Kana; }),
        FlagOption("--kana-all", "with --kana: every candidate reading, joined by |",
                   [](CliSettings& s) { s.Pass = CliPass::Kana; s.OptionBits |= OptToneMarks; }),
        FlagOption("--romaji", "with --kana: the readings in romaji",
                   [](CliSettings& s) { s.Pass = CliPass::Kana; s.OptionBits |= OptHanziOnly; }),
        ValueOption("--layout", "LAYOUT", "pinyin, pinyin-above, hanzi-above, hanzi-left or pinyin-left", ParseLayout),
        ValueOption("--options", "N", "the raw options word, decimal or 0x hex (ORed with the others)", ParseRawWord),
        FlagOption("--first-start", "the options of a first start of the program",
                   [](CliSettings& s) { s.OptionBits |= FirstStartOptions; }),
        ValueOption("--wubi", "86|98", "Wubi codes instead of readings", ParseWubi),
        ValueOption("--mark-left", "S", "separator before a reading in the side-by-side layouts", SetMark(&CliSettings::MarkLeft)),
        ValueOption("--mark-right", "S", "separator after a reading in the side-by-side layouts", SetMark(&CliSettings::MarkRight)),
        ValueOption("--mark-front", "S", "kana pass: text before each sentence in the side-by-side layouts", SetMark(&CliSettings::MarkFront)),
        ValueOption("--mark-end", "S", "kana pass: text after each sentence in the side-by-side layouts", SetMark(&CliSettings::MarkEnd)),
        FlagOption("--third-tone", "third-tone sandhi on: a third tone before another turns second, within words and the groups they form (我很好 wǒ hén hǎo)", [](CliSettings& s) { s.ThirdTone = true; }),
        FlagOption("--no-third-tone", "third-tone sandhi off (the default)", [](CliSettings& s) { s.ThirdTone = false; }),
        FlagOption("--yiqibabu", "the rule of 一七八不 on (the default)", [](CliSettings& s) { s.YiQiBaBu = true; }),
        FlagOption("--no-yiqibabu", "the rule of 一七八不 off", [](CliSettings& s) { s.YiQiBaBu = false; }),
        ValueOption("--input-encoding", "ENC", "auto (the default: UTF-8 unless the text reads as GB18030 as a whole), utf-8 or gb18030; bad UTF-8 sequences become U+FFFD, counted on standard error", ParseEncoding),
        ValueOption("--html", "FILE", "write an HTML file with the readings as ruby instead (needs --layout pinyin-above or hanzi-above and --add-spaces; - for standard output)", SetExportFile(&CliSettings::HtmlFile)),
        ValueOption("--docx", "FILE", "write a Word document (.docx) with the readings as ruby instead (needs --layout pinyin-above or hanzi-above and --add-spaces; - for standard output; control characters, U+FFFE and U+FFFF are left out, counted on standard error)", SetExportFile(&CliSettings::DocxFile)),
        ValueOption("--dat", "DIR", "the folder of the data files (default: ./dat, else the installed data)", ParseDataFolder),
        FlagOption("--allow-missing-data", "convert even when the data folder or a data file the chosen conversion reads (see Exit status) is missing, unreadable or damaged (characters without data are copied)",
                   [](CliSettings& s) { s.AllowMissingData = true; }),
        FlagOption("--help", "show this help", [](CliSettings& s) { s.Action = CliAction::Help; }),
        FlagOption("--version", "show the version", [](CliSettings& s) { s.Action = CliAction::Version; }),
    };
    // clang-format on
    return table;
}

} // namespace lumeqa::cli
