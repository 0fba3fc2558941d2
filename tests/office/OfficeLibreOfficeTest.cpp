#include "HtmlBuilder.h"
#include "MemoryHtmlClipboard.h"
#include "OfficeTestSupport.h"
#include "RubyPairingWalk.h"
#include "WordApplicationServer.h"
#include "WordFastExport.h"
#include "WordNormalExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace lumeqa::exports {
namespace {

using test::Gb;

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// The text LibreOffice prints of a document, through a PDF; empty when the conversion failed.
std::string PdfText(const test::ScratchDir& dir, const std::string& docx) {
    // Paths of the scratch folder only: no character in them needs quoting beyond the quotes.
    const std::string profile = "file://" + dir.File("profile");
    const std::string convert = "soffice -env:UserInstallation=" + profile +
                                " --headless --convert-to pdf --outdir '" + dir.Path().string() +
                                "' '" + docx + "' >/dev/null 2>&1";
    if (std::system(convert.c_str()) != 0)
        return {};
    const std::string pdf = (dir.Path() / std::filesystem::path(docx).stem()).string() + ".pdf";
    const std::string text = dir.File("text.txt");
    if (std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'").c_str()) != 0)
        return {};
    std::ifstream in(text);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OfficeLibreOffice : public testing::Test {
  protected:
    void SetUp() override {
        if (!OnPath("soffice") || !OnPath("pdftotext"))
            GTEST_SKIP() << "LibreOffice (soffice) and pdftotext are not installed";
    }
};

const char* Result = "ni3 hao3 ， shi4 jie4\n你 好 ， 世 界\nzhong1 wen2\n中 文";
const char* Readings[] = {"ni3", "hao3", "shi4", "jie4", "zhong1", "wen2"};
const char* Characters[] = {"你", "好", "，", "世", "界", "中", "文"};

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Each reading and each character once: none lost, none shown twice.
void ExpectEveryReadingAndCharacter(const std::string& text) {
    ASSERT_FALSE(text.empty());
    for (const char* reading : Readings)
        EXPECT_EQ(Occurrences(text, reading), 1) << reading << " in\n" << text;
    for (const char* character : Characters)
        EXPECT_EQ(Occurrences(text, character), 1) << character << " in\n" << text;
}

TEST_F(OfficeLibreOffice, NormalExportPrintsEveryReadingAndCharacter) {
    test::FakeViewer viewer;
    test::ScratchDir dir;
    platform::OfficeServerOptions options;
    options.viewer = &viewer;
    options.documentFolder = dir.File("shown");
    ASSERT_FALSE(WordNormalExport::Run(platform::WordApplicationServer::Create(options),
                                       RubyPairingWalk(Gb(Result), true), true, HtmlStyle{}, true)
                     .Failed());
    ASSERT_EQ(viewer.opened.size(), 1u);
    ExpectEveryReadingAndCharacter(PdfText(dir, viewer.opened[0].first));
}

TEST_F(OfficeLibreOffice, FastExportPrintsEveryReadingAndCharacter) {
    test::ScratchDir dir;
    MemoryHtmlClipboard clipboard;
    platform::OfficeServerOptions options;
    options.clipboard = &clipboard;
    const std::string path = dir.File("fast.docx");
    ASSERT_FALSE(WordFastExport::Run(platform::WordApplicationServer::Create(options),
                                     HtmlBuilder::Build(Gb(Result), true, HtmlStyle{}), true,
                                     HtmlStyle{}, clipboard, clipboard, path)
                     .Failed());
    ExpectEveryReadingAndCharacter(PdfText(dir, path));
}

} // namespace
} // namespace lumeqa::exports
