#pragma once

#include "DocumentViewer.h"
#include "OfficeMembers.h"
#include "WordDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumeqa::platform {

class PasteClipboard;

// How an office server is set up: its members, where a visible document is shown and where
// its file goes, and the clipboard its Paste reads.
struct OfficeServerOptions {
    ServerMembers members;
    DocumentViewer* viewer = nullptr; // null: documents are never shown
    DocumentViewer::Program program = DocumentViewer::Program::Default;
    PasteClipboard* clipboard = nullptr; // null: Paste finds an empty clipboard
    std::string documentFolder;          // where shown documents are written
};

// One open document of a server.
struct OfficeDocument {
    WordDocument model;
    std::string path; // the file it was saved as or shown from; empty before
    bool open = true;
    bool visible = true;
    std::uint64_t writtenRevision = ~std::uint64_t{0}; // the revision its file holds
    bool shown = false;                                // opened in a program of the desktop
    std::weak_ptr<void> use;
};

// The state of one running office server: its documents, whether its window is visible, and
// whether it has quit. A visible server shows a document in a program of the desktop once the
// caller lets go of every object of that document: the document is written to a file of its
// own in the document folder and opened there.
class OfficeApplication : public std::enable_shared_from_this<OfficeApplication> {
  public:
    explicit OfficeApplication(OfficeServerOptions options) : options_(std::move(options)) {}

    const ServerMembers& Members() const { return options_.members; }
    PasteClipboard* Clipboard() const { return options_.clipboard; }
    bool HasQuit() const { return quit_; }
    bool Visible() const { return visible_; }

    void SetVisible(bool visible);
    std::shared_ptr<OfficeDocument> AddDocument(bool visible);
    std::shared_ptr<OfficeDocument> ActiveDocument() const;
    const std::vector<std::shared_ptr<OfficeDocument>>& Documents() const { return documents_; }
    void CloseDocument(const std::shared_ptr<OfficeDocument>& document);
    // Closes every document without saving; the server answers no call after it.
    void Quit();

    // A share in a document, held by each object given out for it.
    std::shared_ptr<void> UseOf(const std::shared_ptr<OfficeDocument>& document);

  private:
    friend struct DocumentUse;
    void Released(OfficeDocument& document);
    void Show(OfficeDocument& document);

    OfficeServerOptions options_;
    std::vector<std::shared_ptr<OfficeDocument>> documents_;
    bool visible_ = false;
    bool quit_ = false;
};

} // namespace lumeqa::platform
