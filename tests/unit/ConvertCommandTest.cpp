// The command line's conversion request: the pass the switches choose (kana, then Wubi codes
// over Orvena readings), the sandhi switches, the separators in GB18030, and the data files
// the chosen pass needs.
#include "ConvertCommand.h"
#include "CliSettings.h"
#include "Options.h"
#include "Services.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumeqa;
using lumeqa::cli::CliPass;
using lumeqa::cli::CliSettings;
using lumeqa::cli::ConvertCommand;
using lumeqa::test::G;

namespace {

TEST(ConvertCommandRequest, KanaThenWubiOverOrvenaThenTheStandardPass) {
    struct Case {
        CliPass pass;
        int wubi;
        uint32_t options;
        ConversionRequest::Pass expected;
        std::vector<std::string> files;
    };
    using P = ConversionRequest::Pass;
    const Case cases[] = {
        {CliPass::Standard, 0, 0, P::Standard, {"e3.dat", "e2.dat"}},
        {CliPass::Standard, 0, OptZhuyin, P::Standard, {"e3.dat", "e2.dat", "e4.dat"}},
        {CliPass::Standard, 1, OptZhuyin, P::Standard, {"e9.dat"}},
        {CliPass::Orvena, 0, 0, P::Orvena, {"e8.dat", "e7.dat"}},
        {CliPass::Orvena, 2, 0, P::Standard, {"e9.dat"}},
        {CliPass::Kana, 1, 0, P::Kana, {}},
        {CliPass::Kana, 0, OptHanziOnly, P::Kana, {"e1.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pass) * 100 + c.wubi * 10 + (c.options ? 1 : 0));
        CliSettings settings;
        settings.Pass = c.pass;
        settings.WubiOutput = c.wubi;
        settings.OptionBits = c.options;
        const ConversionRequest request = ConvertCommand::RequestFrom(settings);
        EXPECT_EQ(request.ChosenPass, c.expected);
        EXPECT_EQ(request.WubiOutput, c.wubi);
        EXPECT_EQ(ConvertCommand(settings, nullptr, nullptr).NeededFiles(), c.files);
    }
}

TEST(ConvertCommandRequest, SwitchesAndSeparatorsOfTheSettings) {
    CliSettings settings;
    settings.OptionBits = OptToneDigits | OptSegment;
    settings.ThirdTone = true;
    settings.YiQiBaBu = false;
    settings.MarkLeft = "【";
    settings.MarkRight = "】";
    settings.MarkFront = "«";
    settings.MarkEnd = "»";
    const ConversionRequest request = ConvertCommand::RequestFrom(settings);
    EXPECT_EQ(request.Options, settings.OptionsWord());
    EXPECT_TRUE(request.ThirdTone);
    EXPECT_FALSE(request.YiQiBaBu);
    EXPECT_EQ(request.MarkLeft, G("【"));
    EXPECT_EQ(request.MarkRight, G("】"));
    EXPECT_EQ(request.MarkFront, G("«"));
    EXPECT_EQ(request.MarkEnd, G("»"));
    // The command line segments the text itself first.
    EXPECT_TRUE(request.Segments());

    settings.ThirdTone = false;
    settings.YiQiBaBu = true;
    const ConversionRequest other = ConvertCommand::RequestFrom(settings);
    EXPECT_FALSE(other.ThirdTone);
    EXPECT_TRUE(other.YiQiBaBu);
}

} // namespace
