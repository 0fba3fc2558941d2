// The standard pass on arbitrary dictionaries, texts, options and switches, with the indexes
// checked against the literal searches of the stores.
//
// Input: three header bytes, then pieces separated by NUL bytes:
//   bytes 0, 1  the options word (low byte first)
//   byte 2      bits 0-1 WubiOutput (3 counts as 0), bit 2 ThirdTone, bit 3 YiQiBaBu,
//               bit 4 NeedReplace, bit 5 Orvena (the Orvena pass runs too), bit 6 the
//               traditional folding fails, bit 7 empty separators
//   pieces      ReadingTable, PhraseTable, OrvenaReadingTable, OrvenaPhraseTable, WubiTable,
//               SandhiWords, zhuyin tab lines, replacement pairs (one text per line), and the
//               text (the rest of the input, NUL bytes included)

#include "DictionaryLoader.h"
#include "Engine.h"
#include "FuzzSupport.h"
#include "Gb18030.h"
#include "Options.h"
#include "Services.h"
#include "SyllableRenderer.h"
#include "TextMetrics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

enum Piece {
    Reading,
    Phrase,
    OrvenaReading,
    OrvenaPhrase,
    Wubi,
    Sandhi,
    Zhuyin,
    Replace,
    Text,
    PieceCount
};

// Folds 國 and 長 to 国 and 长; or fails, leaving rubbish in its output.
class ToyFolding : public TraditionalFolding {
  public:
    bool fail = false;
    bool ToSimplified(const std::string& in, std::string& out) override {
        if (fail) {
            out = "\xFF\xFF rubbish";
            return false;
        }
        out = Fold(in);
        return true;
    }
    static std::string Fold(std::string s) {
        gb::ReplaceAllWholeChar(s, "\x87\xF8", "\xB9\xFA");
        gb::ReplaceAllWholeChar(s, "\xE9\x4C", "\xB3\xA4");
        return s;
    }
};

// Checks the progress steps of one pass: shown, then 2, 3, ... at most up to 10, then hidden.
class CheckedProgress : public ProgressService {
  public:
    void Show() override {
        Expect(!shown, "progress shown once per pass");
        shown = true;
        next = 2;
    }
    void SetPosition(int position) override {
        Expect(shown, "progress moves only while shown");
        Expect(position == next && position <= 10, "progress moves 2, 3, ... 10");
        ++next;
    }
    void Hide() override {
        Expect(shown, "progress hidden after it was shown");
        shown = false;
    }
    bool shown = false;
    int next = 2;
};

struct Output {
    std::string result, polyphones, wordPinyin, wordHanzi;
    bool operator==(const Output&) const = default;
};

Output Convert(Engine& engine, const std::string& text, const ConversionRequest& request) {
    const std::string before = text;
    ConversionResult r = engine.Convert(request, text);
    Expect(text == before, "the text converted stays as it was");
    return {r.Text, r.PolyphonesFound, r.WordPinyin, r.WordHanzi};
}

void ExpectSame(const Output& a, const Output& b, const char* what) {
    if (a == b)
        return;
    fuzz::PrintBytes("result     a", a.result);
    fuzz::PrintBytes("result     b", b.result);
    fuzz::PrintBytes("polyphones a", a.polyphones);
    fuzz::PrintBytes("polyphones b", b.polyphones);
    Expect(false, what);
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
        fuzz::SplitParts(std::string_view(input).substr(size < 3 ? size : 3), PieceCount);
    const std::string& text = pieces[Text];

    DictionaryStores stores;
    stores.ReadingTable = pieces[Reading];
    stores.PhraseTable = pieces[Phrase];
    BuildPhraseMap(stores.PhraseTable, stores.PhraseMap);
    stores.OrvenaReadingTable = pieces[OrvenaReading];
    stores.OrvenaPhraseTable = pieces[OrvenaPhrase];
    stores.WubiTable = pieces[Wubi];
    stores.SandhiWords = pieces[Sandhi];
    ParseZhuyinLines(pieces[Zhuyin], stores.ZhuyinMap);

    ReplaceList replacements;
    for (size_t from = 0; from < pieces[Replace].size();) {
        size_t lf = pieces[Replace].find('\n', from);
        if (lf == std::string::npos)
            lf = pieces[Replace].size();
        replacements.push_back(pieces[Replace].substr(from, lf - from));
        from = lf + 1;
    }

    // The engines live across inputs, as in the program: every input refills their stores, so
    // the indexes must follow.
    static ToyFolding folding;
    folding.fail = flags & 0x40;
    static CheckedProgress progress;
    static Engine indexed, literal;
    literal.SetLiteralSearches(true);
    for (Engine* e : {&indexed, &literal}) {
        e->MutableStores() = stores;
        e->NeedReplace = flags & 0x10;
        e->ReplaceList = replacements;
        e->SetTraditionalFolding(&folding);
    }
    indexed.SetProgressService(&progress);
    // The standard pass on the text as given (segmented already or not).
    ConversionRequest request;
    request.Options = options;
    request.WubiOutput = (flags & 3) == 3 ? 0 : flags & 3;
    request.ThirdTone = flags & 0x04;
    request.YiQiBaBu = flags & 0x08;
    request.SegmentFirst = false;
    if (flags & 0x80)
        request.MarkLeft = request.MarkRight = "";

    // Indexes and literal searches give the same pass.
    const Output a = Convert(indexed, text, request);
    Expect(!progress.shown, "progress hidden at the end of the pass");
    const Output b = Convert(literal, text, request);
    ExpectSame(a, b, "indexed and literal searches give the same pass");
    ExpectSame(Convert(indexed, text, request), a, "a second pass gives the same output");
    if (text.empty())
        Expect(a.result.empty(), "an empty text gives an empty result");

    // The Orvena pass shares the tables' indexes and the layouts.
    if (flags & 0x20) {
        ConversionRequest orvena = request;
        orvena.ChosenPass = ConversionRequest::Pass::Orvena;
        ExpectSame(Convert(indexed, text, orvena), Convert(literal, text, orvena),
                   "indexed and literal searches give the same Orvena pass");
    }

    // Folding: the pass works on the folded text, or on the text as it is when folding fails.
    if (options & OptTraditional) {
        const std::string folded = folding.fail ? text : ToyFolding::Fold(text);
        ConversionRequest plain = request;
        plain.Options = options & ~static_cast<uint32_t>(OptTraditional);
        ExpectSame(Convert(literal, folded, plain), b,
                   "the traditional option converts the folded text");
    }

    // The results can be measured and walked.
    Expect(ColumnToOffset(a.result, DisplayWidth(a.result)) == static_cast<int>(a.result.size()),
           "walking the width of a text reaches its end");
    std::string digits = a.result;
    ToneMarksToDigits(digits);

    // The phrase match at every position that holds a high byte (a pass asks for double-byte
    // characters only), in both modes.
    const size_t positions = text.size() < 512 ? text.size() : 512;
    for (int mode = 0; mode < 2; ++mode) {
        for (size_t pos = 0; pos + 2 <= positions; ++pos) {
            if (!gb::IsHigh(static_cast<unsigned char>(text[pos])))
                continue;
            std::string ra, na, rb, nb, pa, pb;
            const std::string_view c = std::string_view(text).substr(pos, 2);
            bool fa = indexed.MatchPhrase(mode, c, text, pos, ra, na, &pa);
            bool fb = literal.MatchPhrase(mode, c, text, pos, rb, nb, &pb);
            if (fa != fb || ra != rb || na != nb || pa != pb) {
                std::fprintf(stderr, "mode %d at %zu: indexed %d, literal %d\n", mode, pos, fa, fb);
                fuzz::PrintBytes("reading indexed", ra);
                fuzz::PrintBytes("reading literal", rb);
                Expect(false, "indexed and literal phrase matches agree");
            }
            // The numbered match of the standard pass, where the next character differs.
            if (mode == 0 && !(pos + 4 <= text.size() && text.compare(pos + 2, 2, c) == 0)) {
                std::string pn;
                const uint32_t number = indexed.MatchPhraseNumber(CharCode(c), text, pos, pn);
                Expect((number != Engine::NoReading) == fb &&
                           (!fb || indexed.PhraseReading(number) == gb::Trim(rb)) && pn == pb,
                       "the numbered phrase match agrees with the literal one");
            }
        }
    }

    // Lookups and reading lists of the characters of the text.
    int listed = 0;
    for (size_t i = 0; i < text.size() && listed < 64; i += gb::CharLength(text, i)) {
        if (!gb::IsHigh(static_cast<unsigned char>(text[i])))
            continue;
        const std::string_view c = std::string_view(text).substr(i, gb::CharLength(text, i));
        for (Engine::Table table : {Engine::Table::Reading, Engine::Table::OrvenaReading}) {
            std::string_view ra, rb;
            bool fa = indexed.DefaultReading(table, c, ra);
            bool fb = literal.DefaultReading(table, c, rb);
            Expect(fa == fb && ra == rb, "indexed and literal default readings agree");
        }
        if (c.size() == 2) {
            std::string_view rb;
            const bool fb = literal.DefaultReading(Engine::Table::Reading, c, rb);
            const uint32_t number = indexed.DefaultReadingNumber(CharCode(c));
            Expect((number != DefaultReadingIndex::None) == fb &&
                       (!fb || indexed.NumberedDefaultReading(number) == gb::Trim(rb)),
                   "the numbered default reading agrees with the literal one");
            Expect(indexed.DefaultTone(c) == literal.DefaultTone(c),
                   "indexed and literal tones of the default reading agree");
        }
        std::string_view wa, wb;
        bool fa = indexed.WubiField(c, wa);
        bool fb = literal.WubiField(c, wb);
        Expect(c.size() != 2 || (fa == fb && wa == wb), "indexed and literal Wubi fields agree");
        std::string list;
        indexed.ListReadings(c, options, flags & 0x20, list);
        ++listed;
    }
    return 0;
}
