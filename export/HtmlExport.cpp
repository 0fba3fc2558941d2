#include "HtmlExport.h"

#include "ExportOptionsPrompt.h"
#include "HtmlBuilder.h"
#include "HtmlFile.h"
#include "Options.h"
#include "StackedLayoutCheck.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace lumeqa::exports {

namespace {

constexpr const char* Failed = "产生失败!\n\tTovrik";
constexpr const char* OpenQuestion = "产生成功,要打开此文件吗?";

} // namespace

HtmlExport::HtmlExport(QWidget* owner, const platform::UiServices& services,
                       ExportOptionsPrompt& options)
    : owner_(owner), services_(services), options_(options) {}

int HtmlExport::Show(const char* utf8, unsigned type) {
    return services_.messageBoxes->MessageBox(owner_, QString::fromUtf8(utf8), QString(), type);
}

void HtmlExport::Run(const std::string& resultText, std::uint32_t lastOptions) {
    if (const std::string_view problem = StackedLayoutCheck::Problem(lastOptions);
        !problem.empty()) {
        Show(std::string(problem).c_str(), platform::MB_OK);
        return;
    }

    ExportOptionsVisibility visibility;
    visibility.colorPickers = true;
    visibility.addSpace = false;
    visibility.fastExport = false;
    const std::optional<ExportStyle> style = options_.Run(visibility);
    if (!style)
        return;

    const std::optional<QString> chosen =
        platform::AskSavePath(*services_.fileDialogs, owner_, QString::fromLatin1(SuggestedName),
                              QString::fromLatin1(DefaultExtension));
    if (!chosen)
        return;
    const QString path = *chosen;

    const bool pinyinAbove = (lastOptions & LayoutPinyinAbove) != 0;
    const HtmlDocument document = HtmlBuilder::Build(resultText, pinyinAbove, style->look);
    switch (HtmlFile::Write(QFile::encodeName(path).toStdString(), HtmlFile::Content(document))) {
    case HtmlFile::WriteResult::NotCreated:
        return;
    case HtmlFile::WriteResult::WriteFailed:
        Show(Failed, platform::MB_OK);
        return;
    case HtmlFile::WriteResult::Written:
        break;
    }
    // An absolute path, so that no part of the name is taken for an address's scheme.
    if (Show(OpenQuestion, platform::MB_YESNO) == platform::IDYES)
        services_.desktop->Open(QFileInfo(path).absoluteFilePath());
}

} // namespace lumeqa::exports
