#pragma once

#include "HtmlBuilder.h"
#include "UiServices.h"

#include <cstdint>
#include <string>

class QWidget;

namespace lumeqa::app {
struct AppSettings;
}

namespace lumeqa::exports {

class ExportOptionsPrompt;

// The command that exports the result as an HTML file: checks the layout, runs the export
// options dialog and the save dialog, writes the file and offers to open it.
class HtmlExport {
  public:
    static constexpr const char* DefaultExtension = "html";
    static constexpr const char* SuggestedName = "Wenlix.html";

    // `settings` is read after the options dialog, which stores what the user confirmed.
    HtmlExport(QWidget* owner, const platform::UiServices& services, ExportOptionsPrompt& options,
               const app::AppSettings& settings);

    // The result text (GB18030) and the options word it was converted with.
    void Run(const std::string& resultText, std::uint32_t lastOptions);

    // The export settings as the HTML builder takes them.
    static HtmlStyle StyleOf(const app::AppSettings& settings);

  private:
    int Show(const char* utf8, unsigned type);

    QWidget* owner_;
    platform::UiServices services_;
    ExportOptionsPrompt& options_;
    const app::AppSettings& settings_;
};

} // namespace lumeqa::exports
