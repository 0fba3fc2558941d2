#pragma once

#include "UiServices.h"

#include <cstdint>
#include <string>

class QWidget;

namespace lumeqa::exports {

class ExportOptionsPrompt;

// The command that exports the result as an HTML file: checks the layout, runs the export
// options dialog and the save dialog, writes the file and offers to open it.
class HtmlExport {
  public:
    static constexpr const char* DefaultExtension = "html";
    static constexpr const char* SuggestedName = "Wenlix.html";

    // The export takes the options the user confirmed in the options dialog.
    HtmlExport(QWidget* owner, const platform::UiServices& services, ExportOptionsPrompt& options);

    // The result text (GB18030) and the options word it was converted with.
    void Run(const std::string& resultText, std::uint32_t lastOptions);

  private:
    int Show(const char* utf8, unsigned type);

    QWidget* owner_;
    platform::UiServices services_;
    ExportOptionsPrompt& options_;
};

} // namespace lumeqa::exports
