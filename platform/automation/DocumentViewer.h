#pragma once

#include <string>

namespace lumeqa::platform {

// The desktop's programs for word-processing documents (.docx), which show the documents of a
// visible office server. The program asks the desktop (XdgDocumentViewer); tests put a fake in
// its place.
class DocumentViewer {
  public:
    enum class Program {
        Default, // the desktop's handler for .docx
        Wps,     // WPS Office when it is installed, else the desktop's handler
    };
    virtual ~DocumentViewer() = default;
    // A program can open a .docx file for `program` (for Wps: WPS Office or the desktop's
    // handler).
    virtual bool CanOpen(Program program) = 0;
    // Opens the file in a window of its own; false when nothing could be started.
    virtual bool Open(const std::string& path, Program program) = 0;
    // Tells the user that a document could not be shown (UTF-8).
    virtual void ReportFailure(const std::string& message) = 0;
};

} // namespace lumeqa::platform
