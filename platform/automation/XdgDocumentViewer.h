#pragma once

#include "DocumentViewer.h"

class QWidget;

namespace lumeqa::platform {

class MessageBoxService;

// The desktop's programs for .docx files, as the freedesktop.org tools know them: a program
// can open them when `xdg-mime query default` names a handler for their type; WPS Office is
// its `wps` program on the path.
class XdgDocumentViewer final : public DocumentViewer {
  public:
    static constexpr const char* DocxType =
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

    XdgDocumentViewer(QWidget* owner, MessageBoxService& messages)
        : owner_(owner), messages_(messages) {}

    bool CanOpen(Program program) override;
    bool Open(const std::string& path, Program program) override;
    void ReportFailure(const std::string& message) override;

  private:
    QWidget* owner_;
    MessageBoxService& messages_;
};

} // namespace lumeqa::platform
