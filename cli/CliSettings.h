#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumeqa::cli {

enum class InputEncoding {
    Auto,    // UTF-8 unless the bytes read as GB18030 as a whole (platform::GuessEncoding)
    Utf8,    // invalid sequences become U+FFFD (and are reported)
    Gb18030, // taken as they are
};

enum class CliAction { Convert, Help, Version };

// Which pass converts.
enum class CliPass {
    Standard, // pinyin, zhuyin or Wubi codes
    Orvena,   // Orvena readings (the standard pass still gives Wubi codes)
    Kana,     // Japanese readings in kana
};

// Everything the command line asks for.
struct CliSettings {
    CliAction Action = CliAction::Convert;
    // Bits of the options word from the bit options, --options and --first-start, ORed.
    uint32_t OptionBits = 0;
    // Layout bits chosen with --layout (0: pinyin only); they replace the layout bits of
    // OptionBits.
    std::optional<uint32_t> Layout;
    int WubiOutput = 0; // 0 off, 1 Wubi 86, 2 Wubi 98
    // Separators of the side-by-side layouts, UTF-8.
    std::string MarkLeft = "(";
    std::string MarkRight = ")";
    CliPass Pass = CliPass::Standard;
    // Text before and after each sentence of the kana pass's side-by-side layouts, UTF-8.
    std::string MarkFront;
    std::string MarkEnd;
    bool ThirdTone = false;
    bool YiQiBaBu = true;
    std::string DataFolder; // empty: found by DataFolderLocator
    // Converts although the reading or the phrase table is missing, unreadable or damaged.
    bool AllowMissingData = false;
    InputEncoding Encoding = InputEncoding::Auto;
    // Input files in order; "-" is standard input. None: standard input.
    std::vector<std::string> Files;
    // --html: the result goes there as an HTML file with ruby instead of to standard output
    // ("-": standard output); empty for none.
    std::string HtmlFile;
    // --docx: the result goes there as a Word document (.docx) with ruby instead ("-":
    // standard output); empty for none.
    std::string DocxFile;

    // The options word of the pass.
    uint32_t OptionsWord() const;
};

} // namespace lumeqa::cli
