#include "CliApplication.h"
#include "DataFileAccess.h"
#include "DocxProbe.h"
#include "HtmlBuilder.h"
#include "MemoryHtmlClipboard.h"
#include "OfficeTestSupport.h"
#include "StackedLayoutCheck.h"
#include "SystemDataFiles.h"
#include "WordApplicationServer.h"
#include "WordFastExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lumeqa::cli {
namespace {

using test::DocxProbe;

struct Cli {
    test::ScratchDir dir;
    std::string out;
    std::string err;

    Cli() {
        std::filesystem::create_directories(dir.Path() / "dat");
        WriteScrambledFile(&platform::SystemDataFiles::Instance(),
                           platform::Utf8ToGb18030("中zhong1\n国guo2\n"), dir.File("dat/e3.dat"));
        WriteScrambledFile(&platform::SystemDataFiles::Instance(),
                           platform::Utf8ToGb18030(".国\r\nguo2 中国\r\n"), dir.File("dat/e2.dat"));
    }

    int Run(const std::string& input, std::vector<std::string> args) {
        args.insert(args.begin(), {"--dat", dir.File("dat")});
        std::istringstream in(input);
        std::ostringstream o;
        std::ostringstream e;
        const int status =
            CliApplication(in, o, e, {dir.Path(), dir.Path() / "lumeqa-convert"}).Run(args);
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST(OfficeCli, DocxIsTheFastExportsDocumentOfTheConvertedText) {
    Cli cli;
    const std::vector<std::string> layout = {"--layout", "pinyin-above", "--add-spaces",
                                             "--tone-digits"};
    ASSERT_EQ(cli.Run("中国", layout), 0) << cli.err;
    const std::string converted = platform::Utf8ToGb18030(cli.out);

    std::vector<std::string> args = layout;
    args.insert(args.end(), {"--docx", cli.dir.File("cli.docx")});
    ASSERT_EQ(cli.Run("中国", args), 0) << cli.err;
    EXPECT_TRUE(cli.out.empty());

    exports::MemoryHtmlClipboard clipboard;
    platform::OfficeServerOptions options;
    options.clipboard = &clipboard;
    const std::string direct = cli.dir.File("direct.docx");
    ASSERT_FALSE(exports::WordFastExport::Run(
                     platform::WordApplicationServer::Create(options),
                     exports::HtmlBuilder::Build(converted, true, exports::HtmlStyle{}), true,
                     exports::HtmlStyle{}, clipboard, clipboard, direct)
                     .Failed());

    const DocxProbe made(cli.dir.File("cli.docx"));
    ASSERT_TRUE(made.Ok());
    EXPECT_EQ(made.Part("word/document.xml"), DocxProbe(direct).Part("word/document.xml"));
    EXPECT_EQ(made.Strings("//w:ruby/w:rt//w:t"), (std::vector<std::string>{"zhong1", "guo2"}));
    EXPECT_EQ(made.Strings("//w:ruby/w:rubyBase//w:t"), (std::vector<std::string>{"中", "国"}));
}

TEST(OfficeCli, DocxToStandardOutputIsTheSamePackage) {
    Cli cli;
    ASSERT_EQ(cli.Run("中国", {"--layout", "hanzi-above", "--add-spaces", "--docx", "-"}), 0)
        << cli.err;
    ASSERT_EQ(cli.out.substr(0, 2), "PK");
    {
        std::ofstream file(cli.dir.File("out.docx"), std::ios::binary);
        file << cli.out;
    }
    const DocxProbe probe(cli.dir.File("out.docx"));
    EXPECT_EQ(probe.Strings("//w:ruby/w:rt//w:t"), (std::vector<std::string>{"中", "国"}));
}

TEST(OfficeCli, DocxRefusesWhatTheExportsRefuseWithTheirMessages) {
    struct Case {
        std::vector<std::string> args;
        std::string_view message;
    } cases[] = {
        {{"--add-spaces", "--docx", "x.docx"}, exports::StackedLayoutCheck::NeedStackedLayout},
        {{"--layout", "hanzi-left", "--add-spaces", "--docx", "x.docx"},
         exports::StackedLayoutCheck::NeedStackedLayout},
        {{"--layout", "pinyin-above", "--docx", "x.docx"},
         exports::StackedLayoutCheck::NeedAddSpaces},
    };
    for (const Case& c : cases) {
        Cli cli;
        EXPECT_EQ(cli.Run("中国", c.args), 2) << c.args[1];
        EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
        EXPECT_TRUE(cli.out.empty());
        EXPECT_FALSE(std::filesystem::exists("x.docx"));
    }
}

// The characters XML cannot hold are left out of the document, which keeps everything else;
// standard error says how many.
TEST(OfficeCli, DocxSaysHowManyCharactersItLeftOut) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> plain; // the document's text outside the rubies
        const char* err;
    } cases[] = {
        {"a control character between two rubies",
         "中\x01国",
         {},
         "lumeqa-convert: --docx: 1 character a Word document cannot hold (a control character, "
         "U+FFFE or U+FFFF) was left out\n"},
        {"three of them in plain text",
         "a\x1F\xEF\xBF\xBE\xEF\xBF\xBF"
         "b中",
         {"ab"},
         "lumeqa-convert: --docx: 3 characters a Word document cannot hold (a control "
         "character, U+FFFE or U+FFFF) were left out\n"},
        {"line breaks are kept", "a\r\nb中", {"a", "b"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cli cli;
        ASSERT_EQ(cli.Run(c.input, {"--layout", "pinyin-above", "--add-spaces", "--tone-digits",
                                    "--docx", cli.dir.File("out.docx")}),
                  0);
        EXPECT_EQ(cli.err, c.err);
        const DocxProbe probe(cli.dir.File("out.docx"));
        ASSERT_TRUE(probe.Ok());
        EXPECT_EQ(probe.Strings("//w:ruby/w:rubyBase//w:t")[0], "中");
        EXPECT_EQ(probe.Strings("//w:r[not(ancestor::w:ruby)]/w:t"), c.plain);
    }
}

TEST(OfficeCli, DocxThatCannotBeWrittenFailsWithTheReason) {
    Cli cli;
    EXPECT_EQ(cli.Run("中国", {"--layout", "pinyin-above", "--add-spaces", "--docx",
                               "/nonexistent-folder-of-lumeqa/a.docx"}),
              1);
    EXPECT_NE(cli.err.find("/nonexistent-folder-of-lumeqa/a.docx"), std::string::npos) << cli.err;
}

} // namespace
} // namespace lumeqa::cli
