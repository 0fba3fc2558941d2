// Word segmentation on arbitrary word-list files and texts, with the word index checked
// against the binary search of the sorted lists.
//
// Input: one header byte, then pieces separated by NUL bytes:
//   byte 0  bit k (k = 0 to 3): the file of words of k + 2 characters is missing
//   pieces  the files of words of 2, 3, 4 and 5 characters, and the text (the rest of the
//           input, NUL bytes included)

#include "Engine.h"
#include "FuzzSupport.h"
#include "Gb18030.h"
#include "WordLists.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

// The segmented text is the text with ASCII spaces put in; only a lead byte at the very end,
// which has no second byte, is left out.
bool OnlySpacesAdded(std::string_view text, std::string_view out) {
    size_t t = 0;
    for (char c : out) {
        if (t < text.size() && text[t] == c)
            ++t;
        else if (c != ' ')
            return false;
    }
    return t == text.size() ||
           (t + 1 == text.size() && gb::IsHigh(static_cast<unsigned char>(text[t])));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const uint8_t missing = size ? static_cast<uint8_t>(input[0]) : 0;
    const std::vector<std::string> pieces =
        fuzz::SplitParts(std::string_view(input).substr(size ? 1 : 0), 5);
    const std::string& text = pieces[4];

    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n) {
        const std::string name = "dat/" + WordLists::FileName(n);
        if (missing & (1 << (n - WordLists::Shortest)))
            scratch.Remove(name);
        else
            scratch.Write(name, pieces[n - WordLists::Shortest]);
    }
    const bool complete = (missing & 0x0F) == 0;

    Engine indexed, literal;
    literal.SetLiteralSearches(true);
    for (Engine* e : {&indexed, &literal}) {
        e->SetDataFiles(fuzz::PlainDataFiles::Get());
        e->LoadDictionariesFrom(scratch.path() + "/dat", {});
    }

    std::string a = "untouched", b = "untouched";
    const bool fa = indexed.SegmentText(text, a);
    const bool fb = literal.SegmentText(text, b);
    Expect(fa == complete && fb == complete, "segmentation works exactly when all lists load");
    if (!complete) {
        Expect(a == "untouched" && b == "untouched", "a failed segmentation leaves the output");
        return 0;
    }
    if (a != b) {
        fuzz::PrintBytes("text   ", text);
        fuzz::PrintBytes("indexed", a);
        fuzz::PrintBytes("literal", b);
        Expect(false, "indexed and literal word lookups segment alike");
    }
    Expect(OnlySpacesAdded(text, a), "segmentation only adds spaces");
    std::string again;
    Expect(indexed.SegmentText(text, again) && again == a, "a second segmentation is the same");

    // Every window of the text, at every length, as a word.
    const size_t positions = text.size() < 256 ? text.size() : 256;
    for (size_t pos = 0; pos < positions; ++pos)
        for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n) {
            const std::string_view w = std::string_view(text).substr(pos);
            Expect(indexed.IsWord(w, n) == literal.IsWord(w, n),
                   "indexed and literal word lookups agree");
        }
    // Every listed word is found.
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n) {
        const WordList& list = indexed.WordLists().List(n);
        for (size_t r = 0; r < list.Count() && r < 256; ++r)
            Expect(indexed.IsWord(list.Record(r), n), "a listed word is found");
    }
    return 0;
}
