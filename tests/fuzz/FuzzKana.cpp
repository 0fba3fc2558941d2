// The kana pass on arbitrary kana tables, texts and options, with a reverse conversion whose
// answers come from the input.
//
// Input: three header bytes, then pieces separated by NUL bytes:
//   bytes 0, 1  the options word (low byte first)
//   byte 2      bit 0 no reverse conversion at all, bit 1 empty marks
//   pieces      KanaTable; the answers, one line each: a run, then its candidates, each
//               after a TAB ("!" alone after the run: the call fails); the text (the rest of
//               the input, NUL bytes included)

#include "Engine.h"
#include "FuzzSupport.h"
#include "Gb18030.h"
#include "Options.h"
#include "Services.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

class ListedAnswers : public ReverseConversion {
  public:
    explicit ListedAnswers(const std::string& lines) {
        for (size_t from = 0; from < lines.size();) {
            size_t lf = lines.find('\n', from);
            if (lf == std::string::npos)
                lf = lines.size();
            const std::string line = lines.substr(from, lf - from);
            from = lf + 1;
            std::vector<std::string> fields;
            for (size_t f = 0; f <= line.size();) {
                size_t tab = line.find('\t', f);
                if (tab == std::string::npos)
                    tab = line.size();
                fields.push_back(line.substr(f, tab - f));
                f = tab + 1;
            }
            if (fields.size() == 2 && fields[1] == "!")
                failing_[fields[0]] = true;
            else
                answers_[fields[0]].assign(fields.begin() + 1, fields.end());
        }
    }
    std::string Description() const override { return "listed answers (IME Standard)"; }
    bool Candidates(const std::string& run, std::vector<std::string>& candidates) override {
        candidates.clear();
        if (failing_.count(run))
            return false;
        auto it = answers_.find(run);
        if (it != answers_.end())
            candidates = it->second;
        return true;
    }

  private:
    std::map<std::string, std::vector<std::string>> answers_;
    std::map<std::string, bool> failing_;
};

// Whether some line of the text has anything but ASCII white space.
bool HasContent(const std::string& text) {
    for (unsigned char c : text)
        if (!gb::IsSpace(c))
            return true;
    return false;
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
        fuzz::SplitParts(std::string_view(input).substr(size < 3 ? size : 3), 3);
    const std::string& text = pieces[2];

    ListedAnswers answers(pieces[1]);
    Engine engine;
    engine.MutableStores().KanaTable = pieces[0];
    engine.SetReverseConversion(flags & 0x01 ? nullptr : &answers);
    ConversionRequest request;
    request.ChosenPass = ConversionRequest::Pass::Kana;
    request.Options = options;
    request.SegmentFirst = false;
    if (flags & 0x02)
        request.MarkLeft = request.MarkRight = "";
    request.MarkFront = "[";
    request.MarkEnd = "]";

    const std::string result = engine.Convert(request, text).Text;
    Expect(result.empty() == !HasContent(text), "only blank lines give an empty result");
    Expect(result.empty() || result.compare(result.size() - 2, 2, "\r\n") == 0,
           "the result ends with a line break");
    Expect(engine.Convert(request, text).Text == result, "a second pass gives the same output");
    return 0;
}
