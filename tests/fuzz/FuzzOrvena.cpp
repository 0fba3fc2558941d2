// The Orvena pass on arbitrary tables, texts, options and switches, with the indexes checked
// against the literal searches of the stores.
//
// Input: three header bytes, then pieces separated by NUL bytes:
//   bytes 0, 1  the options word (low byte first)
//   byte 2      bit 0 NeedReplace, bit 1 the traditional folding fails, bit 2 empty separators
//   pieces      OrvenaReadingTable, OrvenaPhraseTable, replacement pairs (one text per line),
//               and the text (the rest of the input, NUL bytes included)

#include "Engine.h"
#include "FuzzSupport.h"
#include "Gb18030.h"
#include "Options.h"
#include "Services.h"
#include "TextMetrics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

// Folds 國 to 国; or fails, leaving rubbish in its output.
class ToyFolding : public TraditionalFolding {
  public:
    bool fail = false;
    bool ToSimplified(const std::string& in, std::string& out) override {
        if (fail) {
            out = "\xFF\xFF rubbish";
            return false;
        }
        out = in;
        gb::ReplaceAllWholeChar(out, "\x87\xF8", "\xB9\xFA");
        return true;
    }
};

struct Output {
    std::string result, polyphones;
    bool operator==(const Output&) const = default;
};

// The Orvena pass on the text as given.
Output Convert(Engine& engine, const std::string& text, uint32_t options, bool noMarks) {
    ConversionRequest request;
    request.ChosenPass = ConversionRequest::Pass::Orvena;
    request.Options = options;
    request.SegmentFirst = false;
    if (noMarks)
        request.MarkLeft = request.MarkRight = "";
    const std::string before = text;
    ConversionResult r = engine.Convert(request, text);
    Expect(text == before, "the text converted stays as it was");
    return {r.Text, r.PolyphonesFound};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string header = input.substr(0, 3);
    header.resize(3, '\0');
    const uint32_t options = static_cast<uint8_t>(header[0]) |
                             static_cast<uint32_t>(static_cast<uint8_t>(header[1])) << 8;
    const uint8_t flags = static_cast<uint8_t>(header[2]);
    const std::vector<std::string> pieces =
        fuzz::SplitParts(std::string_view(input).substr(size < 3 ? size : 3), 4);
    const std::string& text = pieces[3];

    ReplaceList replacements;
    for (size_t from = 0; from < pieces[2].size();) {
        size_t lf = pieces[2].find('\n', from);
        if (lf == std::string::npos)
            lf = pieces[2].size();
        replacements.push_back(pieces[2].substr(from, lf - from));
        from = lf + 1;
    }

    ToyFolding folding;
    folding.fail = flags & 0x02;
    Engine indexed, literal;
    literal.SetLiteralSearches(true);
    for (Engine* e : {&indexed, &literal}) {
        e->MutableStores().OrvenaReadingTable = pieces[0];
        e->MutableStores().OrvenaPhraseTable = pieces[1];
        e->NeedReplace = flags & 0x01;
        e->ReplaceList = replacements;
        e->SetTraditionalFolding(&folding);
    }
    const bool noMarks = flags & 0x04;

    const Output a = Convert(indexed, text, options, noMarks);
    const Output b = Convert(literal, text, options, noMarks);
    if (!(a == b)) {
        fuzz::PrintBytes("text      ", text);
        fuzz::PrintBytes("indexed   ", a.result);
        fuzz::PrintBytes("literal   ", b.result);
        fuzz::PrintBytes("polyphones", a.polyphones);
        fuzz::PrintBytes("polyphones", b.polyphones);
        Expect(false, "indexed and literal searches give the same pass");
    }
    Expect(Convert(indexed, text, options, noMarks) == a, "a second pass gives the same output");
    if (text.empty())
        Expect(a.result.empty(), "an empty text gives an empty result");
    Expect(ColumnToOffset(a.result, DisplayWidth(a.result)) == static_cast<int>(a.result.size()),
           "walking the width of a text reaches its end");
    // The options that have no effect in this pass.
    const uint32_t inert = OptToneDigits | OptToneMarks | OptPrintForms | OptZhuyin;
    Expect(Convert(literal, text, options ^ inert, noMarks) == b,
           "tone digits, tone marks, print forms and zhuyin change nothing");
    return 0;
}
