// Exporting the result as an HTML file through the main window's command: the layout checks,
// the options and save dialogs, the file as written, and the offer to open it.
#include "CResultEdit.h"
#include "ControlIds.h"
#include "ExportMessages.h"
#include "ExportOptionsPrompt.h"
#include "MainWindowFixture.h"
#include "Options.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::ExportOptionsVisibility;

namespace {

const char* const Failed = "产生失败!\n\tTovrik";

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ruby element of the file for a base and its annotation.
std::string Ruby(const std::string& base, const std::string& annotation) {
    return "<ruby><rb>" + base + "</rb><rp>(</rp><rt>" + annotation + "</rt><rp>)</rp></ruby>\r\n";
}

constexpr std::uint32_t Digits = OptToneDigits | OptAddSpaces;

class HtmlExportTest : public MainWindowTest {
  protected:
    HtmlExportTest() : prompt(settings) { doubles.exportOptions = &prompt; }

    // Opens the window converting `input` with an options word.
    void OpenWith(std::uint32_t options, const std::string& input) {
        WriteSettings("[Dialog]\nType=" + std::to_string(options) + "\n");
        Open();
        SetInputUtf8(input);
        Click(ids::Convert);
        ASSERT_EQ(state.LastOptions, options);
    }

    std::string Path(const std::string& name) const { return dir.path() + "/" + name; }

    FakeExportOptions prompt;
};

} // namespace

TEST_F(HtmlExportTest, NeedsAStackedLayoutWithSpaces) {
    struct Case {
        std::uint32_t options;
        const char* message;
    };
    const Case cases[] = {
        {Digits, NeedLayout},
        {Digits | LayoutHanziLeft, NeedLayout},
        {Digits | LayoutPinyinLeft, NeedLayout},
        {OptToneDigits | LayoutPinyinAbove, NeedSpaces},
        {OptToneDigits | LayoutHanziAbove, NeedSpaces},
    };
    Open();
    fileDialogs.saveAnswer = QString::fromStdString(Path("never.html"));
    for (const Case& c : cases) {
        boxes.texts.clear();
        boxes.types.clear();
        state.LastOptions = c.options;
        Command(ids::CmdExportHtml);
        EXPECT_EQ(boxes.texts, (std::vector<QString>{QString::fromUtf8(c.message)})) << c.options;
        EXPECT_EQ(boxes.types, (std::vector<unsigned>{platform::MB_OK})) << c.options;
    }
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(fileDialogs.saveRequests.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("never.html")));
}

TEST_F(HtmlExportTest, CancellingADialogStopsQuietly) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    fileDialogs.saveAnswer = QString::fromStdString(Path("out.html"));
    prompt.answer = false;
    Command(ids::CmdExportHtml);
    ASSERT_EQ(prompt.asked.size(), 1u);
    // Colour pickers on, the boxes of the Word export off.
    EXPECT_TRUE(prompt.asked[0].colorPickers);
    EXPECT_FALSE(prompt.asked[0].addSpace);
    EXPECT_FALSE(prompt.asked[0].fastExport);
    EXPECT_TRUE(fileDialogs.saveRequests.empty());

    prompt.answer = true;
    fileDialogs.saveAnswer.reset();
    Command(ids::CmdExportHtml);
    EXPECT_EQ(fileDialogs.saveRequests.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("out.html")));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HtmlExportTest, WritesPinyinAboveHanziAndOpensTheFile) {
    OpenWith(Digits | LayoutPinyinAbove, "中国，人民\n银行");
    fileDialogs.saveAnswer = QString::fromStdString(Path("out"));
    boxes.answers = {platform::IDYES};
    Command(ids::CmdExportHtml);

    ASSERT_EQ(fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fileDialogs.saveRequests[0].fileName, QStringLiteral("Wenlix.html"));
    EXPECT_EQ(fileDialogs.saveRequests[0].defaultSuffix, QStringLiteral("html"));
    EXPECT_EQ(fileDialogs.saveRequests[0].filter, QString());
    // A name typed without an extension gets ".html".
    const std::string path = Path("out.html");
    EXPECT_EQ(FileBytes(path),
              "<meta charset=\"utf-8\">\r\n"
              "<style>\r\n"
              ".wenlix {font-size:36pt;font-family:宋体;color:#FF0000;}\r\n"
              "ruby {font-size:36pt;font-family:宋体;color:#FF0000;ruby-align:center;}\r\n"
              "rt {font-size:24pt;font-family:宋体;color:#FF0000;}\r\n"
              "</style>\r\n"
              "<p class=\"wenlix\">\r\n" +
                  Ruby("中", "zhong1") + Ruby("国", "guo2") + "，" + Ruby("人", "ren2") +
                  Ruby("民", "min2") + "<br>\r\n" + Ruby("银", "yin2") + Ruby("行", "hang2") +
                  "<br>\r\n");
    EXPECT_EQ(boxes.texts, (std::vector<QString>{QString::fromUtf8(OpenQuestion)}));
    EXPECT_EQ(boxes.types, (std::vector<unsigned>{platform::MB_YESNO}));
    EXPECT_EQ(desktop.opened, (std::vector<QString>{QString::fromStdString(path)}));
}

TEST_F(HtmlExportTest, HanziAboveTakesTheSettingsTheDialogStored) {
    OpenWith(Digits | LayoutHanziAbove, "中国");
    prompt.store = [](exports::ExportStyle& s) {
        s.look.fontPinyin = "Noto Sans";
        s.look.sizeHanzi = 10.5f;
        s.look.sizePinyin = 12;
        s.look.alignMode = 2;
        s.look.colorHanzi = 0x00FF00;
        s.look.colorPinyin = 0xFF0000;
    };
    const std::string path = Path("below.html");
    fileDialogs.saveAnswer = QString::fromStdString(path);
    boxes.answers = {platform::IDNO};
    Command(ids::CmdExportHtml);
    EXPECT_EQ(FileBytes(path),
              "<meta charset=\"utf-8\">\r\n"
              "<style>\r\n"
              ".wenlix {font-size:10.5pt;font-family:宋体;color:#00FF00;}\r\n"
              "ruby {font-size:12pt;font-family:Noto Sans;color:#0000FF;ruby-align: auto;}\r\n"
              "rt {font-size:10.5pt;font-family:宋体;color:#00FF00;}\r\n"
              "</style>\r\n"
              "<p class=\"wenlix\">\r\n" +
                  Ruby("zhong1", "中") + Ruby("guo2", "国") + "<br>\r\n");
    EXPECT_EQ(boxes.texts, (std::vector<QString>{QString::fromUtf8(OpenQuestion)}));
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HtmlExportTest, ReplacesTheFileAndEscapesTheText) {
    OpenWith(Digits | LayoutPinyinAbove, "a<b&c 中");
    const std::string path = Path("kept.html");
    dir.Write("kept.html", std::string(4096, '~'));
    fileDialogs.saveAnswer = QString::fromStdString(path);
    boxes.answers = {platform::IDNO};
    Command(ids::CmdExportHtml);
    const std::string bytes = FileBytes(path);
    EXPECT_EQ(bytes.find('~'), std::string::npos);
    const std::string body = bytes.substr(bytes.find("<p class"));
    EXPECT_EQ(body, "<p class=\"wenlix\">\r\na&lt;b&amp;c" + Ruby("中", "zhong1") + "<br>\r\n");
}

TEST_F(HtmlExportTest, AnEmptyResultGivesTheStyleAndTheParagraph) {
    OpenWith(Digits | LayoutPinyinAbove, "");
    const std::string path = Path("empty.html");
    fileDialogs.saveAnswer = QString::fromStdString(path);
    boxes.answers = {platform::IDNO};
    Command(ids::CmdExportHtml);
    const std::string bytes = FileBytes(path);
    EXPECT_EQ(bytes.substr(bytes.find("</style>")), "</style>\r\n<p class=\"wenlix\">\r\n");
}

TEST_F(HtmlExportTest, FileErrors) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    // A file that cannot be created: nothing is said.
    fileDialogs.saveAnswer = QString::fromStdString(Path("missing/out.html"));
    Command(ids::CmdExportHtml);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
    // A write that fails: the failure, and no question.
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", Path("full.html"));
        fileDialogs.saveAnswer = QString::fromStdString(Path("full.html"));
        Command(ids::CmdExportHtml);
        EXPECT_EQ(boxes.texts, (std::vector<QString>{QString::fromUtf8(Failed)}));
        EXPECT_EQ(boxes.types, (std::vector<unsigned>{platform::MB_OK}));
    }
    EXPECT_TRUE(desktop.opened.empty());
}
