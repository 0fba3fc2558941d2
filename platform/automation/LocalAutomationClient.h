#pragma once

#include "AutomationClient.h"

#include <string>

namespace lumeqa::platform {

class DocumentViewer;
class PasteClipboard;

// The automation client of the program: "Word.Application" and "wps.application" are its own
// office servers, registered only while some program of the desktop can open their documents.
class LocalAutomationClient final : public AutomationClient {
  public:
    // `documentFolder`: where the servers write the documents they show.
    LocalAutomationClient(DocumentViewer& viewer, PasteClipboard& clipboard,
                          std::string documentFolder)
        : viewer_(viewer), clipboard_(clipboard), documentFolder_(std::move(documentFolder)) {}

    std::optional<std::string> ClassFromProgId(std::string_view progId) override;
    CreatedObject CreateInstance(const std::string& classId) override;

  private:
    DocumentViewer& viewer_;
    PasteClipboard& clipboard_;
    std::string documentFolder_;
};

} // namespace lumeqa::platform
