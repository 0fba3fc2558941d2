#include "ApplicationObject.h"
#include "BstrText.h"
#include "DocxProbe.h"
#include "EqFieldCode.h"
#include "FastExportChunks.h"
#include "LateBoundCalls.h"
#include "MemoryHtmlClipboard.h"
#include "OfficeTestSupport.h"
#include "RubyPairingWalk.h"
#include "WordApplicationServer.h"
#include "WordFastExport.h"
#include "WordNormalExport.h"
#include "WpsApplicationServer.h"
#include "WpsExport.h"
#include "WpsInstance.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lumeqa::exports {
namespace {

using platform::DispatchPtr;
using platform::Variant;
using test::DocxProbe;
using test::Gb;

// Pinyin above hanzi: 中 over zhong1, a full-width comma in both lines, 国 over guo2.
const char* PinyinAbove = "zhong1 ， guo2\r\n中 ， 国";
const char* Utf8Codes[] = {
    "EQ \\* jc0 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(zhong1),中)",
    "EQ \\* jc0 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 36(guo2),国)",
};

// A server whose documents a fake desktop shows.
struct Office {
    test::FakeViewer viewer;
    test::ScratchDir dir;
    MemoryHtmlClipboard clipboard;

    platform::OfficeServerOptions Options() {
        platform::OfficeServerOptions options;
        options.viewer = &viewer;
        options.clipboard = &clipboard;
        options.documentFolder = dir.File("shown");
        return options;
    }
    DocxProbe Shown(std::size_t i = 0) const {
        return viewer.opened.size() > i ? DocxProbe(viewer.opened[i].first) : DocxProbe("");
    }
};

platform::AutomationRun Normal(const DispatchPtr& word, const char* resultUtf8,
                               const HtmlStyle& style, bool addSpace, bool pinyinAbove = true) {
    return WordNormalExport::Run(word, RubyPairingWalk(Gb(resultUtf8), pinyinAbove), pinyinAbove,
                                 style, addSpace);
}

TEST(OfficeWordExport, NormalExportWritesOneEquationFieldPerRubyUnit) {
    Office office;
    const DispatchPtr word = platform::WordApplicationServer::Create(office.Options());
    const platform::AutomationRun run = Normal(word, PinyinAbove, HtmlStyle{}, false);
    ASSERT_FALSE(run.Failed()) << run.Description();
    // Shown once the export let go of its objects, and never saved anywhere else.
    ASSERT_EQ(office.viewer.opened.size(), 1u);
    EXPECT_EQ(office.viewer.opened[0].second, platform::DocumentViewer::Program::Default);
    const auto& state = std::dynamic_pointer_cast<platform::ApplicationObject>(word)->State();
    ASSERT_EQ(state.Documents().size(), 1u);
    EXPECT_EQ(state.Documents()[0]->path, office.viewer.opened[0].first);

    const DocxProbe probe = office.Shown();
    ASSERT_TRUE(probe.Ok());
    std::vector<std::string> expected(std::begin(Utf8Codes), std::end(Utf8Codes));
    EXPECT_EQ(probe.Strings("//w:instrText"), expected);
    // Fields without a kept result, which programs compute from their code on opening.
    EXPECT_EQ(probe.Count("//w:fldChar[@w:fldCharType='begin'][@w:dirty='true']"), 2);
    EXPECT_EQ(probe.Count("//w:fldChar[@w:fldCharType='separate']"), 0);
    EXPECT_EQ(probe.Count("//w:fldChar[@w:fldCharType='end']"), 2);
    // The leading space, the comma and the field codes are in the base font: 宋体 36.
    EXPECT_EQ(probe.Strings("//w:p/w:r/w:t"), (std::vector<std::string>{" ", "，"}));
    EXPECT_EQ(probe.Count("//w:p/w:r[w:t or w:instrText][w:rPr/w:rFonts/@w:eastAsia='宋体']"
                          "[w:rPr/w:sz/@w:val='72']"),
              4);
    EXPECT_EQ(probe.Count("//w:p"), 2); // the line end, then the last paragraph
}

TEST(OfficeWordExport, HanziAboveTakesThePinyinAsBase) {
    Office office;
    HtmlStyle style;
    style.fontPinyin = Gb("仿宋");
    style.sizePinyin = 10.5f;
    const platform::AutomationRun run =
        Normal(platform::WordApplicationServer::Create(office.Options()), "中 国\nzhong1 guo2",
               style, false, false);
    ASSERT_FALSE(run.Failed()) << run.Description();
    const DocxProbe probe = office.Shown();
    EXPECT_EQ(probe.Strings("//w:instrText"),
              (std::vector<std::string>{
                  "EQ \\* jc0 \\* \"Font:宋体\" \\* hps36\\o(\\s\\up 10.5(中),zhong1)",
                  "EQ \\* jc0 \\* \"Font:宋体\" \\* hps36\\o(\\s\\up 10.5(国),guo2)"}));
    EXPECT_EQ(probe.Value("string((//w:instrText)[1]/../w:rPr/w:rFonts/@w:eastAsia)"), "仿宋");
    EXPECT_EQ(probe.Value("string((//w:instrText)[1]/../w:rPr/w:sz/@w:val)"), "21");
}

TEST(OfficeWordExport, AddSpaceTypesOneSpaceAfterEveryFieldAndNoneAfterPlainText) {
    Office office;
    ASSERT_FALSE(Normal(platform::WordApplicationServer::Create(office.Options()), PinyinAbove,
                        HtmlStyle{}, true)
                     .Failed());
    const DocxProbe probe = office.Shown();
    // " " before the first field, then after each field a space; none after the comma.
    EXPECT_EQ(probe.Strings("//w:p/w:r/w:t"), (std::vector<std::string>{" ", " ，", " "}));
    EXPECT_EQ(probe.Count("//w:r[w:fldChar/@w:fldCharType='end']/following-sibling::w:r[1]"
                          "[starts-with(w:t, ' ')]"),
              2);
}

TEST(OfficeWordExport, EmptyResultGivesADocumentWithASingleSpace) {
    Office office;
    ASSERT_FALSE(
        Normal(platform::WordApplicationServer::Create(office.Options()), "", HtmlStyle{}, true)
            .Failed());
    const DocxProbe probe = office.Shown();
    EXPECT_EQ(probe.Strings("//w:t"), std::vector<std::string>{" "});
    EXPECT_EQ(probe.Count("//w:fldChar"), 0);
}

// Passes every call on to a real object, records it, and fails TypeText with a description
// of its own.
class FailingTypeText final : public platform::DispatchObject {
  public:
    FailingTypeText(DispatchPtr inner, std::vector<platform::DISPID>& calls)
        : inner_(std::move(inner)), calls_(calls) {}
    platform::HRESULT GetIDsOfNames(std::u16string_view name, platform::DISPID& id) override {
        return inner_->GetIDsOfNames(name, id);
    }
    platform::HRESULT Invoke(platform::DISPID id, unsigned kinds, std::span<Variant> args,
                             Variant* result, platform::ExceptionInfo* error) override {
        calls_.push_back(id);
        // The real objects take only their own kind as arguments.
        for (Variant& arg : args)
            if (const auto proxy = std::dynamic_pointer_cast<FailingTypeText>(arg.AsDispatch()))
                arg = Variant::Dispatch(proxy->inner_);
        if (id == 507 && (kinds & platform::DISPATCH_METHOD)) {
            error->description = "Word is busy";
            return platform::DISP_E_EXCEPTION;
        }
        const platform::HRESULT hr = inner_->Invoke(id, kinds, args, result, error);
        if (result && result->AsDispatch())
            *result =
                Variant::Dispatch(std::make_shared<FailingTypeText>(result->AsDispatch(), calls_));
        return hr;
    }

  private:
    DispatchPtr inner_;
    std::vector<platform::DISPID>& calls_;
};

TEST(OfficeWordExport, AutomationErrorEndsTheExportAtTheFailingCall) {
    Office office;
    std::vector<platform::DISPID> calls;
    const auto word = std::make_shared<FailingTypeText>(
        platform::WordApplicationServer::Create(office.Options()), calls);
    const platform::AutomationRun run = Normal(word, PinyinAbove, HtmlStyle{}, false);
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.Description(), "Word is busy");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), 507); // nothing after the failing TypeText
    // The partial document is still shown, as a window left open would show it.
    EXPECT_EQ(office.viewer.opened.size(), 1u);
}

TEST(OfficeWordExport, FastExportPastesNativeRubiesAndSavesTheDocument) {
    Office office;
    platform::OfficeServerOptions options = office.Options();
    options.viewer = nullptr;
    const DispatchPtr word = platform::WordApplicationServer::Create(options);
    HtmlStyle style;
    style.colorPinyin = 0xFF0000; // blue, as 0x00BBGGRR
    const HtmlDocument html = HtmlBuilder::Build(Gb(PinyinAbove), true, style);
    const std::string path = office.dir.File("Wenlix.docx");
    const platform::AutomationRun run =
        WordFastExport::Run(word, html, true, style, office.clipboard, office.clipboard, path);
    ASSERT_FALSE(run.Failed()) << run.Description();
    EXPECT_FALSE(office.clipboard.Read().html);
    // Word quit.
    Variant result;
    EXPECT_EQ(platform::LateBoundCalls::Get(word, u"Documents", result),
              platform::RPC_E_DISCONNECTED);

    const DocxProbe probe(path);
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Count("//w:fldChar"), 0);
    EXPECT_EQ(probe.Strings("//w:ruby/w:rt//w:t"), (std::vector<std::string>{"zhong1", "guo2"}));
    EXPECT_EQ(probe.Strings("//w:ruby/w:rubyBase//w:t"), (std::vector<std::string>{"中", "国"}));
    // The readings keep the style sheet's pinyin look; every base has the base font.
    EXPECT_EQ(probe.Value("string((//w:ruby/w:rt//w:color)[1]/@w:val)"), "0000FF");
    EXPECT_EQ(probe.Value("string((//w:ruby/w:rt//w:sz)[1]/@w:val)"), "48");
    EXPECT_EQ(
        probe.Count("//w:rubyBase/w:r[w:rPr/w:rFonts/@w:eastAsia='宋体'][w:rPr/w:sz/@w:val='72']"),
        2);
    EXPECT_EQ(probe.Strings("//w:p/w:r/w:t"), std::vector<std::string>{"，"});
    EXPECT_EQ(probe.Count("//w:br"), 1);
}

TEST(OfficeWordExport, FastExportInThreeChunksJoinsThemSeamlessly) {
    Office office;
    platform::OfficeServerOptions options = office.Options();
    options.viewer = nullptr;
    std::string result;
    constexpr int Lines = 900;
    for (int i = 0; i < Lines; ++i)
        result += "zhong1 guo2\n中 国\n";
    const HtmlDocument html = HtmlBuilder::Build(Gb(result.c_str()), true, HtmlStyle{});
    ASSERT_GT(html.body.size(), 2 * FastExportChunks::ChunkSize);
    ASSERT_LT(html.body.size(), 3 * FastExportChunks::ChunkSize);
    const std::string path = office.dir.File("long.docx");
    ASSERT_FALSE(WordFastExport::Run(platform::WordApplicationServer::Create(options), html, true,
                                     HtmlStyle{}, office.clipboard, office.clipboard, path)
                     .Failed());
    const DocxProbe probe(path);
    EXPECT_EQ(probe.Count("//w:ruby"), 2 * Lines);
    // One paragraph: the pieces carry their own paragraph tags, but no break between them.
    EXPECT_EQ(probe.Count("//w:p"), 1);
    EXPECT_EQ(probe.Count("//w:br"), Lines);
}

platform::OfficeApplication& StateOf(const DispatchPtr& server) {
    return std::dynamic_pointer_cast<platform::ApplicationObject>(server)->State();
}

TEST(OfficeWpsExport, SizeIsCutToWholePointsWhileTheFieldsKeepTheSizeText) {
    Office office;
    const DispatchPtr wps = platform::WpsApplicationServer::Create(office.Options());
    HtmlStyle style;
    style.sizeHanzi = 10.5f;
    WpsExport::Run(wps, RubyPairingWalk(Gb(PinyinAbove), true), true, style, false);
    ASSERT_EQ(office.viewer.opened.size(), 1u);
    EXPECT_EQ(office.viewer.opened[0].second, platform::DocumentViewer::Program::Wps);
    const DocxProbe probe = office.Shown();
    EXPECT_EQ(probe.Strings("//w:instrText"),
              (std::vector<std::string>{
                  "EQ \\* jc0 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 10.5(zhong1),中)",
                  "EQ \\* jc0 \\* \"Font:宋体\" \\* hps24\\o(\\s\\up 10.5(guo2),国)"}));
    EXPECT_EQ(probe.Count("//w:p/w:r[w:t or w:instrText][w:rPr/w:sz/@w:val='20']"), 3);
    EXPECT_EQ(probe.Strings("//w:p/w:r/w:t"), std::vector<std::string>{"，"});
    // The instance stays running with its document.
    EXPECT_FALSE(StateOf(wps).HasQuit());
    EXPECT_EQ(StateOf(wps).Documents().size(), 1u);
}

TEST(OfficeWpsExport, HanziAboveStillUsesTheHanziFontAndAddSpaceFollowsFieldsOnly) {
    Office office;
    HtmlStyle style;
    style.fontHanzi = Gb("黑体");
    style.fontPinyin = "Arial";
    WpsExport::Run(platform::WpsApplicationServer::Create(office.Options()),
                   RubyPairingWalk(Gb("中 ， 国\nzhong1 ， guo2"), false), false, style, true);
    const DocxProbe probe = office.Shown();
    EXPECT_EQ(probe.Count("//w:p/w:r[w:t or w:instrText][w:rPr/w:rFonts/@w:eastAsia='黑体']"),
              probe.Count("//w:p/w:r[w:t or w:instrText]"));
    EXPECT_EQ(probe.Strings("//w:p/w:r/w:t"), (std::vector<std::string>{" ，", " "}));
    EXPECT_EQ(probe.Count("//w:r[w:fldChar/@w:fldCharType='end']/following-sibling::w:r[1]"
                          "[starts-with(w:t, ' ')]"),
              2);
}

TEST(OfficeWpsExport, SecondExportQuitsTheFirstInstance) {
    Office office;
    WpsInstance kept;
    kept.Keep(platform::WpsApplicationServer::Create(office.Options()));
    const DispatchPtr first = kept.Application();
    WpsExport::Run(first, RubyPairingWalk(Gb(PinyinAbove), true), true, HtmlStyle{}, false);
    kept.QuitRunning();
    EXPECT_FALSE(kept.Application());
    EXPECT_TRUE(StateOf(first).HasQuit());
    EXPECT_TRUE(StateOf(first).Documents().empty());
    kept.QuitRunning(); // nothing kept: nothing happens
}

// Hides one member name of every object of a server.
class WithoutMember final : public platform::DispatchObject {
  public:
    WithoutMember(DispatchPtr inner, std::u16string hidden)
        : inner_(std::move(inner)), hidden_(std::move(hidden)) {}
    platform::HRESULT GetIDsOfNames(std::u16string_view name, platform::DISPID& id) override {
        if (name == hidden_)
            return platform::DISP_E_UNKNOWNNAME;
        return inner_->GetIDsOfNames(name, id);
    }
    platform::HRESULT Invoke(platform::DISPID id, unsigned kinds, std::span<Variant> args,
                             Variant* result, platform::ExceptionInfo* error) override {
        const platform::HRESULT hr = inner_->Invoke(id, kinds, args, result, error);
        if (result && result->AsDispatch())
            *result =
                Variant::Dispatch(std::make_shared<WithoutMember>(result->AsDispatch(), hidden_));
        return hr;
    }

  private:
    DispatchPtr inner_;
    std::u16string hidden_;
};

TEST(OfficeWpsExport, FailingCallsArePassedOverLeavingAPartialDocument) {
    Office office;
    const auto wps = std::make_shared<WithoutMember>(
        platform::WpsApplicationServer::Create(office.Options()), u"Fields");
    WpsExport::Run(wps, RubyPairingWalk(Gb(PinyinAbove + std::string("\nni3\n你")), true), true,
                   HtmlStyle{}, false);
    const DocxProbe probe = office.Shown();
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Count("//w:fldChar"), 0);
    EXPECT_EQ(probe.Strings("//w:t"), std::vector<std::string>{"，"});
    EXPECT_EQ(probe.Count("//w:p"), 3); // both line ends were still typed
}

} // namespace
} // namespace lumeqa::exports
