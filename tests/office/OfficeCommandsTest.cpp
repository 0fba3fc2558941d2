// The Word and WPS exports through the main window's commands: the layout checks, the options
// dialog, the messages when no program opens documents, the fast export's file, and the WPS
// instance the window keeps and quits.
#include "ApplicationObject.h"
#include "CResultEdit.h"
#include "ControlIds.h"
#include "DocxProbe.h"
#include "ExportMessages.h"
#include "ExportOptionsPrompt.h"
#include "LocalAutomationClient.h"
#include "MainWindowFixture.h"
#include "MemoryHtmlClipboard.h"
#include "OfficeTestSupport.h"
#include "Options.h"

#include <filesystem>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::ExportOptionsVisibility;

namespace {

const char* const NoWord = "请确认你安装了OfficeXP";
const char* const NoWps = "请确认你已经安装了WPS2005以上的版本！\n\tTovrik";

// The program's own client, keeping every server it starts for a look at its state.
class KeepingClient final : public platform::AutomationClient {
  public:
    KeepingClient(platform::DocumentViewer& viewer, platform::PasteClipboard& clipboard,
                  std::string folder)
        : inner_(viewer, clipboard, std::move(folder)) {}
    std::optional<std::string> ClassFromProgId(std::string_view progId) override {
        return inner_.ClassFromProgId(progId);
    }
    platform::CreatedObject CreateInstance(const std::string& classId) override {
        platform::CreatedObject created = inner_.CreateInstance(classId);
        if (created.object)
            started.push_back(created.object);
        return created;
    }
    platform::OfficeApplication& State(std::size_t i) const {
        return std::dynamic_pointer_cast<platform::ApplicationObject>(started.at(i))->State();
    }
    std::vector<platform::DispatchPtr> started;

  private:
    platform::LocalAutomationClient inner_;
};

constexpr std::uint32_t Digits = OptToneDigits | OptAddSpaces;

class OfficeCommandsTest : public MainWindowTest {
  protected:
    OfficeCommandsTest() : prompt(settings), client(viewer, memory, dir.path() + "/shown") {
        doubles.exportOptions = &prompt;
        doubles.htmlClipboard = &memory;
        doubles.pasteClipboard = &memory;
        doubles.automation = &client;
    }

    void OpenWith(std::uint32_t options, const std::string& input) {
        WriteSettings("[Dialog]\nType=" + std::to_string(options) + "\n");
        Open();
        SetInputUtf8(input);
        Click(ids::Convert);
        ASSERT_EQ(state.LastOptions, options);
    }

    std::vector<QString> Texts(std::initializer_list<const char*> utf8) const {
        std::vector<QString> out;
        for (const char* t : utf8)
            out.push_back(QString::fromUtf8(t));
        return out;
    }

    FakeExportOptions prompt;
    FakeViewer viewer;
    exports::MemoryHtmlClipboard memory;
    KeepingClient client;
};

TEST_F(OfficeCommandsTest, BothExportsNeedAStackedLayoutWithSpaces) {
    struct Case {
        std::uint32_t options;
        const char* message;
    } cases[] = {
        {OptAddSpaces, NeedLayout},
        {OptAddSpaces | LayoutHanziLeft, NeedLayout},
        {LayoutPinyinAbove, NeedSpaces},
    };
    for (const Case& c : cases) {
        for (int command : {ids::CmdExportWord, ids::CmdExportWps}) {
            OpenWith(c.options, "中国");
            boxes.texts.clear();
            Command(command);
            EXPECT_EQ(boxes.texts, Texts({c.message})) << c.options << " " << command;
            Close();
        }
    }
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(client.started.empty());
}

TEST_F(OfficeCommandsTest, OptionsDialogShowsWhatEachExportUsesAndCancelStops) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    prompt.answer = false;
    Command(ids::CmdExportWord);
    Command(ids::CmdExportWps);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_TRUE(prompt.asked[0].colorPickers);
    EXPECT_TRUE(prompt.asked[0].addSpace);
    EXPECT_TRUE(prompt.asked[0].fastExport);
    EXPECT_FALSE(prompt.asked[1].colorPickers);
    EXPECT_TRUE(prompt.asked[1].addSpace);
    EXPECT_FALSE(prompt.asked[1].fastExport);
    EXPECT_TRUE(client.started.empty());
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OfficeCommandsTest, WithoutAProgramForDocumentsTheServersCannotStart) {
    viewer.canOpen = false;
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    prompt.store = [](exports::ExportStyle& s) { s.fastExport = 0; };
    Command(ids::CmdExportWord);
    Command(ids::CmdExportWps);
    EXPECT_EQ(boxes.texts, Texts({NoWord, NoWps}));
    EXPECT_EQ(boxes.types, (std::vector<unsigned>{platform::MB_OK, platform::MB_OK}));
    // The fast export asks for its file first.
    prompt.store = [](exports::ExportStyle& s) { s.fastExport = 1; };
    fileDialogs.saveAnswer = QString::fromStdString(dir.path() + "/w.docx");
    Command(ids::CmdExportWord);
    EXPECT_EQ(fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(boxes.texts.back(), QString::fromUtf8(NoWord));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/w.docx"));
}

TEST_F(OfficeCommandsTest, NormalExportShowsTheDocumentWithoutDialogOrMessage) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    prompt.store = [](exports::ExportStyle& s) {
        s.fastExport = 0;
        s.addSpace = 1;
        s.look.alignMode = 4;
    };
    Command(ids::CmdExportWord);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(fileDialogs.saveRequests.empty());
    ASSERT_EQ(viewer.opened.size(), 1u);
    const DocxProbe probe(viewer.opened[0].first);
    EXPECT_EQ(probe.Strings("//w:instrText"),
              (std::vector<std::string>{
                  "EQ \\* jc4 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(zhong1),中)",
                  "EQ \\* jc4 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(guo2),国)"}));
    // Word stays open with the document.
    EXPECT_FALSE(client.State(0).HasQuit());
}

TEST_F(OfficeCommandsTest, FastExportSavesADocxAndOffersToOpenIt) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    fileDialogs.saveAnswer = QString::fromStdString(dir.path() + "/out");
    boxes.answers = {platform::IDYES};
    Command(ids::CmdExportWord);
    ASSERT_EQ(fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fileDialogs.saveRequests[0].fileName, QStringLiteral("Wenlix.docx"));
    EXPECT_EQ(fileDialogs.saveRequests[0].defaultSuffix, QStringLiteral("docx"));
    const std::string path = dir.path() + "/out.docx";
    const DocxProbe probe(path);
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Strings("//w:ruby/w:rt//w:t"), (std::vector<std::string>{"zhong1", "guo2"}));
    EXPECT_EQ(boxes.texts, Texts({OpenQuestion}));
    EXPECT_EQ(desktop.opened, (std::vector<QString>{QString::fromStdString(path)}));
    // Word quit; nothing was shown from its window; the clipboard is left empty.
    EXPECT_TRUE(client.State(0).HasQuit());
    EXPECT_TRUE(viewer.opened.empty());
    EXPECT_FALSE(memory.Read().html);
}

// Characters a Word document cannot hold are left out; the export's message says how many and
// the document keeps everything else.
TEST_F(OfficeCommandsTest, WordExportSaysHowManyCharactersItLeftOut) {
    const std::string leftOut = "有2个字符(控制字符、U+FFFE或U+FFFF)Word文档不能容纳, 没有导出!";
    struct Case {
        const char* name;
        int fast;
        const char* result; // the result box's text
        std::vector<std::string> messages;
    } cases[] = {
        {"normal export",
         0,
         "zhong1 \x01 guo2 \xEF\xBF\xBE\r\n中 \x01 国 \xEF\xBF\xBE",
         {leftOut + "\n\tTovrik"}},
        {"fast export",
         1,
         "zhong1 \x01 guo2 \xEF\xBF\xBE\r\n中 \x01 国 \xEF\xBF\xBE",
         {leftOut + "\n" + OpenQuestion}},
        {"normal export, nothing left out", 0, "zhong1 guo2\r\n中 国", {}},
        {"fast export, nothing left out", 1, "zhong1 guo2\r\n中 国", {OpenQuestion}},
    };
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.store = [&](exports::ExportStyle& s) { s.fastExport = c.fast; };
        const std::string path = dir.path() + "/out" + std::to_string(n++) + ".docx";
        fileDialogs.saveAnswer = QString::fromStdString(path);
        boxes.texts.clear();
        boxes.answers = {platform::IDNO};
        viewer.opened.clear();
        W().ResultBox()->SetTextGb(G(c.result));
        Command(ids::CmdExportWord);
        std::vector<std::string> shown;
        for (const QString& t : boxes.texts)
            shown.push_back(t.toStdString());
        EXPECT_EQ(shown, c.messages);
        const DocxProbe probe(c.fast ? path : viewer.opened.at(0).first);
        ASSERT_TRUE(probe.Ok());
        if (c.fast) {
            EXPECT_EQ(probe.Strings("//w:ruby/w:rt//w:t"),
                      (std::vector<std::string>{"zhong1", "guo2"}));
        } else {
            EXPECT_EQ(probe.Count("//w:instrText"), 2);
        }
    }
}

TEST_F(OfficeCommandsTest, WpsInstanceIsKeptUntilTheNextExportAndQuitWithTheWindow) {
    OpenWith(Digits | LayoutPinyinAbove, "中国");
    Command(ids::CmdExportWps);
    ASSERT_EQ(client.started.size(), 1u);
    EXPECT_FALSE(client.State(0).HasQuit());
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_EQ(viewer.opened[0].second, platform::DocumentViewer::Program::Wps);
    Command(ids::CmdExportWps);
    ASSERT_EQ(client.started.size(), 2u);
    EXPECT_TRUE(client.State(0).HasQuit());
    EXPECT_FALSE(client.State(1).HasQuit());
    Close();
    EXPECT_TRUE(client.State(1).HasQuit());
    EXPECT_TRUE(boxes.texts.empty());
}

} // namespace
