#include "OfficeExportCommands.h"

#include "AutomationClient.h"
#include "ExportOptionsPrompt.h"
#include "HtmlBuilder.h"
#include "LocalAutomationClient.h"
#include "Options.h"
#include "QtPasteClipboard.h"
#include "RubyPairingWalk.h"
#include "StackedLayoutCheck.h"
#include "UserCacheFolder.h"
#include "WordApplicationServer.h"
#include "WordFastExport.h"
#include "WordNormalExport.h"
#include "WpsApplicationServer.h"
#include "WpsExport.h"
#include "XdgDocumentViewer.h"
#include "XmlUnfitCharacters.h"

#include <filesystem>

namespace lumeqa::exports {

namespace {

constexpr const char* OpenQuestion = "产生成功,要打开此文件吗?";

} // namespace

OfficeExportCommands::OfficeExportCommands(QWidget* owner, const platform::UiServices& services,
                                           ExportOptionsPrompt& options,
                                           HtmlClipboardWriter& htmlClipboard,
                                           platform::AutomationClient* automation,
                                           platform::PasteClipboard* clipboard)
    : owner_(owner), services_(services), options_(options), htmlClipboard_(htmlClipboard),
      clipboard_(clipboard), automation_(automation) {
    if (!clipboard_) {
        ownClipboard_ = std::make_unique<platform::QtPasteClipboard>();
        clipboard_ = ownClipboard_.get();
    }
    if (!automation_) {
        ownViewer_ = std::make_unique<platform::XdgDocumentViewer>(owner, *services.messageBoxes);
        ownAutomation_ = std::make_unique<platform::LocalAutomationClient>(
            *ownViewer_, *clipboard_,
            (std::filesystem::path(platform::UserCacheFolder()) / "documents").string());
        automation_ = ownAutomation_.get();
    }
}

// The WPS instance goes first: it may still write and show its documents.
OfficeExportCommands::~OfficeExportCommands() {
    wps_.QuitRunning();
}

int OfficeExportCommands::Show(const std::string& utf8, unsigned type) {
    return services_.messageBoxes->MessageBox(owner_, QString::fromStdString(utf8), QString(),
                                              type);
}

std::optional<ExportStyle> OfficeExportCommands::Prepared(std::uint32_t lastOptions, bool word) {
    if (const std::string_view problem = StackedLayoutCheck::Problem(lastOptions);
        !problem.empty()) {
        Show(std::string(problem), platform::MB_OK);
        return std::nullopt;
    }
    ExportOptionsVisibility visibility;
    visibility.colorPickers = word;
    visibility.addSpace = true;
    visibility.fastExport = word;
    return options_.Run(visibility);
}

void OfficeExportCommands::ExportWord(const std::string& resultText, std::uint32_t lastOptions) {
    const std::optional<ExportStyle> style = Prepared(lastOptions, true);
    if (!style)
        return;
    const bool pinyinAbove = (lastOptions & LayoutPinyinAbove) != 0;
    if (style->fastExport)
        FastExport(resultText, pinyinAbove, style->look);
    else
        NormalExport(resultText, pinyinAbove, *style);
}

void OfficeExportCommands::NormalExport(const std::string& resultText, bool pinyinAbove,
                                        const ExportStyle& style) {
    const platform::CreatedObject word =
        automation_->CreateObject(platform::WordApplicationServer::ProgId);
    if (platform::Failed(word.result) || !word.object) {
        Show(NoWord, platform::MB_OK);
        return;
    }
    const RubyUnits units = RubyPairingWalk(resultText, pinyinAbove);
    const platform::AutomationRun run =
        WordNormalExport::Run(word.object, units, pinyinAbove, style.look, style.addSpace != 0);
    if (run.Failed()) {
        Show(run.Description(), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    // The document is shown without a message, unless characters had to be left out.
    if (const std::size_t leftOut = XmlUnfitCharacters::In(units); leftOut > 0)
        Show(XmlUnfitCharacters::Sentence(leftOut) + "\n\tTovrik", platform::MB_OK);
}

void OfficeExportCommands::FastExport(const std::string& resultText, bool pinyinAbove,
                                      const HtmlStyle& style) {
    const std::optional<QString> chosen =
        platform::AskSavePath(*services_.fileDialogs, owner_, QString::fromLatin1(SuggestedName),
                              QString::fromLatin1(DefaultExtension));
    if (!chosen)
        return;
    const QString path = *chosen;
    const std::size_t leftOut = XmlUnfitCharacters::In(RubyPairingWalk(resultText, pinyinAbove));
    const HtmlDocument html = HtmlBuilder::Build(resultText, pinyinAbove, style);
    const platform::CreatedObject word =
        automation_->CreateObject(platform::WordApplicationServer::ProgId);
    if (platform::Failed(word.result) || !word.object) {
        Show(NoWord, platform::MB_OK);
        return;
    }
    const platform::AutomationRun run = WordFastExport::Run(
        word.object, html, pinyinAbove, style, htmlClipboard_, *clipboard_, path.toStdString());
    if (run.Failed()) {
        Show(run.Description(), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    std::string question = OpenQuestion;
    if (leftOut > 0)
        question = XmlUnfitCharacters::Sentence(leftOut) + "\n" + question;
    if (Show(question, platform::MB_YESNO) == platform::IDYES)
        services_.desktop->Open(path);
}

void OfficeExportCommands::ExportWps(const std::string& resultText, std::uint32_t lastOptions) {
    const std::optional<ExportStyle> style = Prepared(lastOptions, false);
    if (!style)
        return;
    const std::optional<std::string> classId =
        automation_->ClassFromProgId(platform::WpsApplicationServer::ProgId);
    if (!classId) {
        Show(NoWps, platform::MB_OK);
        return;
    }
    wps_.QuitRunning();
    const platform::CreatedObject wps = automation_->CreateInstance(*classId);
    if (platform::Failed(wps.result) || !wps.object) {
        Show(NoWps, platform::MB_OK);
        return;
    }
    wps_.Keep(wps.object);
    const bool pinyinAbove = (lastOptions & LayoutPinyinAbove) != 0;
    WpsExport::Run(wps_.Application(), RubyPairingWalk(resultText, pinyinAbove), pinyinAbove,
                   style->look, style->addSpace != 0);
}

} // namespace lumeqa::exports
