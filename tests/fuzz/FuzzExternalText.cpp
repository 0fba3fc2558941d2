// The reading of text from outside (dropped files, the command-line input) on arbitrary bytes:
// the encoding rule, the replacement of bad UTF-8 sequences and their count.

#include "FuzzSupport.h"
#include "TextCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

namespace {

size_t Replacements(std::string_view utf8) {
    size_t n = 0;
    for (size_t at = utf8.find("\xEF\xBF\xBD"); at != std::string_view::npos;
         at = utf8.find("\xEF\xBF\xBD", at + 3))
        ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::DecodeProblems problems;
    const std::string gb = platform::ExternalToGb18030(bytes, problems);
    if (platform::GuessEncoding(bytes) == platform::TextEncoding::Gb18030) {
        Expect(!platform::IsValidUtf8(bytes), "valid UTF-8 is read as UTF-8");
        Expect(gb == bytes, "GB18030 text is taken as it is");
        Expect(problems.badSequences == 0, "no count for GB18030 text");
        return 0;
    }
    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::string back = platform::Gb18030ToUtf8(gb);
    Expect(platform::IsValidUtf8(back), "the decoded text is valid UTF-8");
    Expect((problems.badSequences == 0) == platform::IsValidUtf8(text),
           "bad sequences are counted exactly when there are some");
    if (problems.badSequences > 0) {
        Expect(problems.firstBadOffset < size, "the first bad sequence is inside the text");
        Expect(Replacements(back) >= problems.badSequences, "each bad sequence is a U+FFFD");
    } else if (Replacements(back) == 0) {
        // (A few private-use characters have no GB18030 form in the system's tables; they
        // come back as U+FFFD.)
        Expect(back == text, "valid UTF-8 comes back as it was");
    }
    return 0;
}
