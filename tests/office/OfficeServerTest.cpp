#include "ApplicationObject.h"
#include "BstrText.h"
#include "DispatchDriver.h"
#include "DocxProbe.h"
#include "LateBoundCalls.h"
#include "LocalAutomationClient.h"
#include "MemoryHtmlClipboard.h"
#include "OfficeTestSupport.h"
#include "WordApplicationServer.h"
#include "WpsApplicationServer.h"

#include <gtest/gtest.h>

namespace lumeqa::platform {
namespace {

using test::FakeViewer;

TEST(OfficeServer, ClientRegistersBothServersOnlyWhileAProgramCanOpenDocuments) {
    FakeViewer viewer;
    exports::MemoryHtmlClipboard clipboard;
    test::ScratchDir dir;
    LocalAutomationClient client(viewer, clipboard, dir.Path().string());
    for (const char* progId :
         {"Word.Application", "word.application", "wps.application", "WPS.Application"}) {
        const CreatedObject created = client.CreateObject(progId);
        EXPECT_EQ(created.result, S_OK) << progId;
        EXPECT_TRUE(created.object) << progId;
    }
    EXPECT_FALSE(client.ClassFromProgId("Excel.Application"));
    using Program = DocumentViewer::Program;
    EXPECT_EQ(viewer.asked, (std::vector<Program>{Program::Default, Program::Default,
                                                  Program::Default, Program::Default, Program::Wps,
                                                  Program::Wps, Program::Wps, Program::Wps}));
    viewer.canOpen = false;
    EXPECT_FALSE(client.ClassFromProgId("Word.Application"));
    EXPECT_TRUE(Failed(client.CreateObject("wps.application").result));
}

TEST(OfficeServer, WordMembersAreFoundByTheirIdentifiersAndNamesWpsOnlyItsOwn) {
    OfficeServerOptions options;
    const DispatchPtr word = WordApplicationServer::Create(options);
    const DispatchPtr wps = WpsApplicationServer::Create(options);
    struct Case {
        DispatchPtr server;
        const char16_t* name;
        HRESULT result;
        DISPID id;
    } cases[] = {
        {word, u"Visible", S_OK, 23},
        {word, u"documents", S_OK, 6},
        {word, u"Selection", S_OK, 5},
        {word, u"Quit", S_OK, 1105},
        {word, u"Caption", DISP_E_UNKNOWNNAME, 0},
        {wps, u"Visible", S_OK, 1},
        {wps, u"Quit", S_OK, 4},
        {wps, u"ActiveDocument", DISP_E_UNKNOWNNAME, 0},
    };
    for (const Case& c : cases) {
        DISPID id = -1;
        EXPECT_EQ(c.server->GetIDsOfNames(c.name, id), c.result) << Utf16ToUtf8(c.name);
        if (c.result == S_OK) {
            EXPECT_EQ(id, c.id) << Utf16ToUtf8(c.name);
        }
    }
    // A member called in a way it does not answer.
    Variant result;
    EXPECT_EQ(word->Invoke(6, DISPATCH_PROPERTYPUT, {}, &result, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(word->Invoke(999, DISPATCH_METHOD, {}, &result, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST(OfficeServer, WordDocumentHasNoProperty448AndSaveAsRefusesPasswords) {
    AutomationRun run;
    OfficeServerOptions options;
    DispatchDriver app(WordApplicationServer::Create(options), run);
    DispatchDriver documents = app.GetObject(6);
    DispatchDriver document(documents.Call(14).AsDispatch(), run);
    ASSERT_FALSE(run.Failed());
    Variant value[1] = {Variant::Bool(true)};
    EXPECT_EQ(document.Object()->Invoke(448, DISPATCH_PROPERTYPUT, value, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);

    test::ScratchDir dir;
    document.Call(376,
                  {Variant::Bstr(Utf8ToUtf16(dir.File("a.docx"))), Variant::I4(0), Variant::I2(0),
                   Variant::Bstr(u"secret")},
                  true);
    EXPECT_TRUE(run.Failed());
    EXPECT_EQ(run.Result(), DISP_E_EXCEPTION);
    EXPECT_NE(run.Description().find("password"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.docx")));
}

TEST(OfficeServer, SaveAsFailureIsDescribedWithThePath) {
    AutomationRun run;
    OfficeServerOptions options;
    DispatchDriver app(WordApplicationServer::Create(options), run);
    DispatchDriver document(app.GetObject(6).Call(14).AsDispatch(), run);
    document.Call(376, {Variant::Bstr(u"/nonexistent-folder-of-lumeqa/b.docx")}, true);
    ASSERT_TRUE(run.Failed());
    EXPECT_NE(run.Description().find("/nonexistent-folder-of-lumeqa/b.docx"), std::string::npos);
}

TEST(OfficeServer, AfterQuitEveryObjectIsDisconnected) {
    OfficeServerOptions options;
    const DispatchPtr wps = WpsApplicationServer::Create(options);
    const DispatchPtr documents = LateBoundCalls::GetObject(wps, u"Documents");
    Variant doc;
    ASSERT_EQ(LateBoundCalls::Method(documents, u"Add", {}, &doc), S_OK);
    Variant no[3] = {Variant::Bool(false), Variant::Bool(false), Variant::Bool(false)};
    ASSERT_EQ(LateBoundCalls::Method(wps, u"Quit", no), S_OK);
    Variant result;
    EXPECT_EQ(LateBoundCalls::Get(wps, u"Selection", result), RPC_E_DISCONNECTED);
    EXPECT_EQ(LateBoundCalls::Get(doc.AsDispatch(), u"Fields", result), RPC_E_DISCONNECTED);
    EXPECT_EQ(LateBoundCalls::Get(nullptr, u"Fields", result), E_POINTER);
}

TEST(OfficeServer, VisibleDocumentIsWrittenAndShownWhenTheCallerLetsGoOfIt) {
    FakeViewer viewer;
    test::ScratchDir dir;
    OfficeServerOptions options;
    options.viewer = &viewer;
    options.documentFolder = (dir.Path() / "documents").string();
    const DispatchPtr wps = WpsApplicationServer::Create(options);
    LateBoundCalls::Put(wps, u"Visible", Variant::Bool(true));
    {
        const DispatchPtr documents = LateBoundCalls::GetObject(wps, u"Documents");
        Variant doc;
        LateBoundCalls::Method(documents, u"Add", {}, &doc);
        const DispatchPtr selection = LateBoundCalls::GetObject(wps, u"Selection");
        const DispatchPtr range = LateBoundCalls::GetObject(selection, u"Range");
        LateBoundCalls::Put(range, u"Text", Variant::Bstr(u"hello"));
        EXPECT_TRUE(viewer.opened.empty());
    }
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_EQ(viewer.opened[0].second, DocumentViewer::Program::Wps);
    const std::filesystem::path shown = viewer.opened[0].first;
    EXPECT_EQ(shown.parent_path(), dir.Path() / "documents");
    EXPECT_EQ(shown.extension(), ".docx");
    const test::DocxProbe probe(shown.string());
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Value("string(//w:t)"), "hello");
    EXPECT_TRUE(viewer.failures.empty());
}

TEST(OfficeServer, ShowingFailureIsReported) {
    FakeViewer viewer;
    OfficeServerOptions options;
    options.viewer = &viewer;
    options.documentFolder = "/proc/lumeqa-cannot-be-made";
    const DispatchPtr word = WordApplicationServer::Create(options);
    AutomationRun run;
    DispatchDriver app(word, run);
    app.Put(23, Variant::Bool(true));
    app.GetObject(6).Call(14);
    ASSERT_FALSE(run.Failed());
    EXPECT_TRUE(viewer.opened.empty());
    ASSERT_EQ(viewer.failures.size(), 1u);
    EXPECT_NE(viewer.failures[0].find("/proc/lumeqa-cannot-be-made"), std::string::npos);
}

} // namespace
} // namespace lumeqa::platform
