// Opening the main window: the option controls from "Type", the sample text converted, the
// Japanese input service, the settings file with garbage values, a damaged data file.
#include "ControlIds.h"
#include "FontFaces.h"
#include "JapaneseServiceFinder.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"
#include "Options.h"
#include "RequestFromSettings.h"

#include <QProgressBar>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

const std::string SampleUtf8 = "这是一个示例! \r\nPravindov4.7\r\n可以通过右键菜单改变文字大小\r\n"
                               "或者将结果导出为MS Word/WPS/HTML格式";

} // namespace

TEST_F(MainWindowTest, FirstStartChecksTheDefaultsAndConvertsTheSample) {
    struct Case {
        const char* name;
        bool big5;
        std::set<int> checked;
        std::uint32_t word;
    };
    const Case cases[] = {
        {"simplified-Chinese locale",
         false,
         {1023, 1017, 1013, 1012, 1014, 1015},
         OptCapitalize | OptTraditional | OptAddSpaces | OptToneMarks | OptPrintForms},
        {"Big5 locale: no tone marks, no print forms",
         true,
         {1023, 1017, 1013, 1012},
         OptCapitalize | OptTraditional | OptAddSpaces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        big5Locale = c.big5;
        Open();
        EXPECT_EQ(CheckedControls(W()), c.checked);
        EXPECT_EQ(state.LastOptions, c.word);
        EXPECT_EQ(state.Big5System, c.big5);
        EXPECT_EQ(InputUtf8(), Lines(SampleUtf8));
        EXPECT_EQ(U(app::texts::SampleText()), SampleUtf8);
        EXPECT_EQ(ResultUtf8(), Expected(SampleUtf8, c.word));
        EXPECT_FALSE(ResultUtf8().empty());
        // No Japanese input service: the kana switch stays disabled.
        EXPECT_FALSE(Button(ids::Kana)->isEnabled());
        EXPECT_TRUE(Button(ids::Traditional)->isEnabled());
        EXPECT_EQ(Button(ids::Wubi)->text(), QString::fromUtf8("输出五笔编码86"));
        // The progress bar is hidden between conversions and counts to 10.
        auto* bar = W().ControlAs<QProgressBar>(ids::ProgressBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(bar->maximum(), 10);
        EXPECT_EQ(W().InputFont().pixelSize(), 20);
        EXPECT_EQ(W().InputFont().family(),
                  platform::FontFaces::Resolve(QString::fromUtf8("宋体")));
        Close();
        // Type is written at shutdown, from the last conversion.
        EXPECT_EQ(SettingOnDisk("Type"), std::to_string(c.word));
        std::filesystem::remove(dir.path() + "/dat/Vantaleo.ini");
        state = {};
    }
}

TEST_F(MainWindowTest, TypeRestoresTheOptionControls) {
    struct Case {
        const char* name;
        std::int32_t type;
        std::set<int> checked;
        std::uint32_t word; // the word the start-up conversion then uses
    };
    const Case cases[] = {
        {"nothing: lower case and readings only", 0, {1019, 1023}, 0},
        {"one layout radio, the first in order",
         OptToneDigits | OptUpperCase | OptAddSpaces | LayoutPinyinAbove | LayoutHanziLeft |
             OptEditPolyphones,
         {1010, 1018, 1012, 1024, 1031},
         OptToneDigits | OptUpperCase | OptAddSpaces | LayoutPinyinAbove | OptEditPolyphones},
        {"initials alone among the case bits", OptInitialsOnly, {1030, 1023}, OptInitialsOnly},
        {"initials with capitals: the radio only",
         OptInitialsOnly | OptCapitalize,
         {1017, 1023},
         OptCapitalize},
        {"initials with upper case: the radio only",
         OptInitialsOnly | OptUpperCase,
         {1018, 1023},
         OptUpperCase},
        {"capitals win over upper case", OptCapitalize | OptUpperCase, {1017, 1023}, OptCapitalize},
        {"each check box",
         OptToneDigits | OptHanziOnly | OptAddSpaces | OptTraditional | OptToneMarks |
             OptPrintForms | OptEditPolyphones | OptZhuyin,
         {1010, 1011, 1012, 1013, 1014, 1015, 1019, 1023, 1031, 1034},
         OptToneDigits | OptHanziOnly | OptAddSpaces | OptTraditional | OptToneMarks |
             OptPrintForms | OptEditPolyphones | OptZhuyin},
        {"hanzi above", LayoutHanziAbove | LayoutPinyinLeft, {1019, 1025}, LayoutHanziAbove},
        {"hanzi left", LayoutHanziLeft | LayoutPinyinLeft, {1019, 1026}, LayoutHanziLeft},
        {"pinyin left", LayoutPinyinLeft, {1019, 1027}, LayoutPinyinLeft},
        {"segmentation is never restored",
         OptSegment | OptToneDigits,
         {1010, 1019, 1023},
         OptToneDigits},
        {"a negative word other than -1 is bits as well",
         -2,
         {1011, 1012, 1013, 1014, 1015, 1017, 1024, 1031, 1034},
         OptHanziOnly | OptAddSpaces | OptTraditional | OptToneMarks | OptPrintForms |
             OptCapitalize | LayoutPinyinAbove | OptEditPolyphones | OptZhuyin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings("[Dialog]\nType=" + std::to_string(c.type) + "\n");
        Open();
        EXPECT_EQ(CheckedControls(W()), c.checked);
        EXPECT_EQ(state.LastOptions, c.word);
        EXPECT_EQ(ResultUtf8(), Expected(SampleUtf8, c.word));
        Close();
    }
}

TEST_F(MainWindowTest, WithoutTheSampleBothBoxesStartEmpty) {
    WriteSettings("[Dialog]\nShowSample=0\n");
    Open();
    EXPECT_EQ(InputUtf8(), "");
    EXPECT_EQ(ResultUtf8(), "");
}

TEST_F(MainWindowTest, GarbageSettingsReadAsTheirRulesSay) {
    // Integers that are no numbers read as 0, colours digit by digit; missing keys keep their
    // defaults.
    WriteSettings("[Dialog]\nType=abc\nFontSize=huge\nBKColor=GG7777\nWubiVer=x1\n"
                  "ShowSample=yes\nDuoYinZiColor=ff0000zz\nMARKLEFT=<<<<<<<<<<<<<<<<<<<<\n");
    Open();
    EXPECT_EQ(CheckedControls(W()), (std::set<int>{1019, 1023}));
    EXPECT_EQ(state.LastOptions, 0u);
    // ShowSample=yes is 0: no sample.
    EXPECT_EQ(InputUtf8(), "");
    // FontSize 0: the face's own size.
    EXPECT_EQ(settings.FontSize, 0);
    EXPECT_LE(W().InputFont().pixelSize(), 0);
    // WubiVer 0 is not 1: the 98 caption.
    EXPECT_EQ(Button(ids::Wubi)->text(), QString::fromUtf8("输出五笔编码98"));
    ASSERT_EQ(colors.calls.size(), 1u);
    EXPECT_EQ(colors.calls[0].first, platform::Rgb(0, 0x77, 0x77));
    EXPECT_EQ(colors.calls[0].second, platform::Rgb(0xFF, 0x77, 0xFF)); // the default
    EXPECT_EQ(settings.PolyphoneColor, platform::Rgb(0xFF, 0, 0));
    EXPECT_EQ(settings.MarkLeft, std::string(15, '<'));
    EXPECT_EQ(app::RequestFromSettings(settings, state, 0).MarkLeft, std::string(15, '<'));

    // The window works on: a conversion with the restored word.
    SetInputUtf8("中国");
    Click(ids::Convert);
    EXPECT_EQ(ResultUtf8(), Expected("中国", 0));
}

TEST_F(MainWindowTest, TheJapaneseServiceIsFoundByItsDescription) {
    FakeReverseConversion other("Korean input");
    FakeReverseConversion empty("");
    FakeReverseConversion japanese("Japanese reverse conversion (IME Standard)");
    FakeReverseConversion second("IME Standard 2");
    struct Case {
        const char* name;
        const char* imeInputName; // nullptr: the key is missing
        std::vector<ReverseConversion*> services;
        ReverseConversion* found;
    };
    const Case cases[] = {
        {"the default name", nullptr, {&other, &japanese, &second}, &japanese},
        {"the first that matches", "IME Standard", {&second, &japanese}, &second},
        {"case matters", "ime standard", {&other, &japanese}, nullptr},
        {"an empty name: the first with a description", "", {&empty, &other, &japanese}, &other},
        {"no services", nullptr, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.imeInputName
                          ? std::string("[Dialog]\nIMEInputName=") + c.imeInputName + "\n"
                          : std::string());
        inputServices = c.services;
        engine.SetReverseConversion(nullptr);
        Open();
        EXPECT_EQ(Button(ids::Kana)->isEnabled(), c.found != nullptr);
        EXPECT_EQ(engine.Reverse(), c.found);
        Close();
    }
}

TEST(JapaneseServiceFinder, LooksAtTwentyServicesAndTheFirst255BytesOfEach) {
    FakeReverseConversion plain("plain");
    FakeReverseConversion late(std::string(255, 'x') + "IME");
    FakeReverseConversion wanted("IME");
    std::vector<ReverseConversion*> services(app::JapaneseServiceFinder::MaxServices, &plain);
    services.push_back(&wanted);
    EXPECT_EQ(app::JapaneseServiceFinder::Find(services, "IME"), nullptr);
    services[19] = &wanted;
    EXPECT_EQ(app::JapaneseServiceFinder::Find(services, "IME"), &wanted);
    EXPECT_EQ(app::JapaneseServiceFinder::Find({&late}, "IME"), nullptr);
    EXPECT_EQ(app::JapaneseServiceFinder::Find({&late}, "xx"), &late);
}

TEST_F(MainWindowTest, TemporaryFilesLeftByAKilledRunAreRemovedAtStart) {
    // A process number above any the system gives out: no such process runs.
    const std::string gone = "2147483647";
    const std::vector<std::string> leftovers = {
        "dat/e2.dat.tmp-" + gone + "-0", "dat/Vantaleo.ini.tmp-" + gone + "-12",
        "dat/e2.dat.tmp" + gone, // the name an older version gave its temporary file
    };
    const std::vector<std::string> kept = {
        // A replacement in progress in a process that runs (this one).
        "dat/e2.dat.tmp-" + std::to_string(::getpid()) + "-0",
        // Files of the user that only look alike.
        "dat/notes.tmp.txt",
        "dat/e2.dat.tmp-12x-0",
        "dat/.tmp-" + gone + "-0",
    };
    for (const std::string& name : leftovers)
        dir.Write(name, "half a file");
    for (const std::string& name : kept)
        dir.Write(name, "kept");
    Open();
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "/" + name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(dir.path() + "/" + name)) << name;
    // The data itself is loaded as usual.
    EXPECT_EQ(engine.Loader().FileStatus("e2.dat")->state, DataFileStatus::State::Loaded);
}

TEST_F(MainWindowTest, ADamagedDataFileIsNamedInTheMissingFileMessage) {
    auto cut = [this](const std::string& name) {
        const std::string path = dir.path() + "/dat/" + name;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    };
    auto foreign = [this](const std::string& name) {
        dir.Write("dat/" + name, "not a data file of this program");
    };
    auto remove = [this](const std::string& name) {
        std::filesystem::remove(dir.path() + "/dat/" + name);
    };
    struct Case {
        const char* name;
        bool big5;
        std::vector<std::pair<std::function<void(const std::string&)>, std::string>> spoil;
        std::vector<std::string> named; // the files the boxes name, in order
    };
    const Case cases[] = {
        {"the reading table cut short", false, {{cut, "e3.dat"}}, {"e3.dat"}},
        {"the phrase table in another format", false, {{foreign, "e2.dat"}}, {"e2.dat"}},
        {"both: one box each", false, {{foreign, "e2.dat"}, {cut, "e3.dat"}}, {"e3.dat", "e2.dat"}},
        {"Big5 locale: the file it reads", true, {{cut, "e6.dat"}, {cut, "e3.dat"}}, {"e6.dat"}},
        // No file is no damaged file: the window starts without a box, as it always has.
        {"a missing reading table", false, {{remove, "e3.dat"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData();
        for (const auto& [spoil, file] : c.spoil)
            spoil(file);
        big5Locale = c.big5;
        boxes.texts.clear();
        boxes.captions.clear();
        boxes.types.clear();
        // A start of the program: an engine that has loaded nothing yet.
        Engine started;
        started.SetDataFiles(lumeqa::test::SystemFiles());
        started.SetMessageService(&boxes);
        app::MainWindowContext context = PrepareContext();
        context.engine = &started;
        OpenWith(std::move(context));
        std::vector<std::string> texts, captions;
        for (const std::string& file : c.named) {
            texts.push_back("缺少文件! " + file);
            captions.push_back("缺少文件!");
        }
        auto utf8 = [](const std::vector<QString>& shown) {
            std::vector<std::string> out;
            for (const QString& s : shown)
                out.push_back(s.toStdString());
            return out;
        };
        EXPECT_EQ(utf8(boxes.texts), texts);
        EXPECT_EQ(utf8(boxes.captions), captions);
        EXPECT_EQ(boxes.types, std::vector<unsigned>(c.named.size(), platform::MB_OK));
        // The window converts all the same, with what it could load.
        EXPECT_EQ(ResultUtf8(), Expected(SampleUtf8, state.LastOptions));
        Close();
        state = {};
    }
}
