#pragma once

#include "ExportStyle.h"
#include "UiServices.h"
#include "WpsInstance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace lumeqa::platform {
class AutomationClient;
class DocumentViewer;
class PasteClipboard;
} // namespace lumeqa::platform

namespace lumeqa::exports {

class ExportOptionsPrompt;
class HtmlClipboardWriter;

// The commands that export the result to Word and to WPS: they check the layout, run the
// export options dialog, start the office server and run the export on it, and keep the WPS
// instance between WPS exports.
class OfficeExportCommands {
  public:
    static constexpr const char* DefaultExtension = "docx";
    static constexpr const char* SuggestedName = "Wenlix.docx";
    static constexpr const char* NoWord = "请确认你安装了OfficeXP";
    static constexpr const char* NoWps = "请确认你已经安装了WPS2005以上的版本！\n\tTovrik";

    // `automation` and `clipboard` may be null: the program's own office servers and the
    // system clipboard are then used. The exports take the options the user confirmed in the
    // options dialog.
    OfficeExportCommands(QWidget* owner, const platform::UiServices& services,
                         ExportOptionsPrompt& options, HtmlClipboardWriter& htmlClipboard,
                         platform::AutomationClient* automation,
                         platform::PasteClipboard* clipboard);
    ~OfficeExportCommands();

    // The result text (GB18030) and the options word it was converted with.
    void ExportWord(const std::string& resultText, std::uint32_t lastOptions);
    void ExportWps(const std::string& resultText, std::uint32_t lastOptions);
    // Quits the WPS instance kept from the last WPS export.
    void QuitRunningWps() { wps_.QuitRunning(); }

  private:
    // The confirmed options, or nothing when the layout cannot be exported or the user cancelled.
    std::optional<ExportStyle> Prepared(std::uint32_t lastOptions, bool word);
    void NormalExport(const std::string& resultText, bool pinyinAbove, const ExportStyle& style);
    void FastExport(const std::string& resultText, bool pinyinAbove, const HtmlStyle& style);
    int Show(const std::string& utf8, unsigned type);

    QWidget* owner_;
    platform::UiServices services_;
    ExportOptionsPrompt& options_;
    HtmlClipboardWriter& htmlClipboard_;
    std::unique_ptr<platform::PasteClipboard> ownClipboard_;
    std::unique_ptr<platform::DocumentViewer> ownViewer_;
    std::unique_ptr<platform::AutomationClient> ownAutomation_;
    platform::PasteClipboard* clipboard_;
    platform::AutomationClient* automation_;
    WpsInstance wps_;
};

} // namespace lumeqa::exports
