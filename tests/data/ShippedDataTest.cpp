// The shipped tables: a Big5 system loads a pair of its own (e6.dat, e5.dat), and reads every
// text as any other system does, simplified and traditional characters alike.
#include "Engine.h"
#include "Options.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::U;

namespace {

// True when a UTF-8 text holds a CJK ideograph (a character copied through without a reading).
bool HoldsIdeograph(const std::string& utf8) {
    for (size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
        // U+4E00 to U+9FFF: E4 B8 80 to E9 BF BF.
        if ((b0 == 0xE4 && b1 >= 0xB8) || (b0 >= 0xE5 && b0 <= 0xE9))
            return true;
    }
    return false;
}

TEST(ShippedData, ABig5SystemReadsEveryTextAsAnyOther) {
    Engine utf8;
    utf8.SetDataFiles(lumeqa::test::SystemFiles());
    utf8.LoadDictionaries(LUMEQA_SOURCE_DIR, {.Big5System = false});
    Engine big5;
    big5.SetDataFiles(lumeqa::test::SystemFiles());
    big5.LoadDictionaries(LUMEQA_SOURCE_DIR, {.Big5System = true});
    const std::vector<std::string> texts = {
        "这是一个示例!",
        "這是一個示例。銀行行長說：為了乾淨，我們著手重新整理。",
        "重庆的银行行长还没有睡觉，他觉得长大了。",
    };
    const std::vector<std::uint32_t> options = {
        OptToneMarks | OptAddSpaces,
        OptToneDigits | OptAddSpaces,
        OptZhuyin | OptAddSpaces,
    };
    for (const std::string& text : texts) {
        for (const std::uint32_t o : options) {
            SCOPED_TRACE(text + " options " + std::to_string(o));
            ConversionRequest request;
            request.Options = o;
            const std::string expected = utf8.Convert(request, G(text)).Text;
            EXPECT_FALSE(HoldsIdeograph(U(expected))) << U(expected);
            const std::string result = big5.Convert(request, G(text)).Text;
            EXPECT_EQ(U(result), U(expected));
        }
    }
}

} // namespace
