// The desktop's programs for .docx files as XdgDocumentViewer asks for them, with stand-ins for
// xdg-mime and wps on the path.
#include "MainWindowFixture.h"
#include "XdgDocumentViewer.h"

#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace lumeqa;
using namespace lumeqa::test;

namespace {

class OfficeDesktopViewerTest : public testing::Test {
  protected:
    OfficeDesktopViewerTest() : savedPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        std::filesystem::create_directories(Bin());
        setenv("PATH", (Bin() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~OfficeDesktopViewerTest() override { setenv("PATH", savedPath_.c_str(), 1); }

    std::string Bin() const { return dir.path() + "/bin"; }
    void Script(const std::string& name, const std::string& body) {
        const std::string path = Bin() + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    TempDir dir;
    FakeMessageBoxes boxes;
    platform::XdgDocumentViewer viewer{nullptr, boxes};

  private:
    std::string savedPath_;
};

TEST_F(OfficeDesktopViewerTest, AProgramCanOpenDocumentsWhenXdgMimeNamesAHandler) {
    struct Case {
        const char* script;
        bool canOpen;
    } cases[] = {
        {"[ \"$1 $2 $3\" = \"query default "
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document\" ] && "
         "echo libreoffice-writer.desktop",
         true},
        {"echo", false},
        {"echo writer.desktop; exit 4", false},
    };
    for (const Case& c : cases) {
        Script("xdg-mime", c.script);
        EXPECT_EQ(viewer.CanOpen(platform::DocumentViewer::Program::Default), c.canOpen)
            << c.script;
    }
    // Without xdg-mime on the path nothing can be asked: no program is known.
    std::filesystem::remove(Bin() + "/xdg-mime");
    setenv("PATH", Bin().c_str(), 1);
    EXPECT_FALSE(viewer.CanOpen(platform::DocumentViewer::Program::Default));
}

TEST_F(OfficeDesktopViewerTest, InstalledWpsOpensDocumentsForTheWpsExportOnly) {
    Script("xdg-mime", "echo");
    Script("wps", "exit 0");
    EXPECT_TRUE(viewer.CanOpen(platform::DocumentViewer::Program::Wps));
    EXPECT_FALSE(viewer.CanOpen(platform::DocumentViewer::Program::Default));
}

TEST_F(OfficeDesktopViewerTest, WpsGetsThePathAsOneArgument) {
    const std::string record = dir.path() + "/args";
    Script("wps", "for a in \"$@\"; do printf '[%s]' \"$a\"; done > '" + record + "'");
    const std::string document = dir.path() + "/a b; 'c'.docx";
    ASSERT_TRUE(viewer.Open(document, platform::DocumentViewer::Program::Wps));
    // The program runs on its own; wait for what it wrote.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        QThread::msleep(10);
    std::ifstream in(record);
    const std::string args((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(args, "[" + document + "]");
}

TEST_F(OfficeDesktopViewerTest, FailuresAreShownInAMessageBox) {
    viewer.ReportFailure("cannot write /x.docx");
    EXPECT_EQ(boxes.texts, (std::vector<QString>{QStringLiteral("cannot write /x.docx")}));
}

} // namespace
