#include "OfficeApplication.h"

#include "DocxWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace lumeqa::platform {

struct DocumentUse {
    std::weak_ptr<OfficeApplication> app;
    std::weak_ptr<OfficeDocument> document;
    ~DocumentUse() {
        const auto a = app.lock();
        const auto d = document.lock();
        if (a && d)
            a->Released(*d);
    }
};

void OfficeApplication::SetVisible(bool visible) {
    visible_ = visible;
    if (!visible)
        return;
    for (const auto& document : documents_)
        if (document->use.expired())
            Released(*document);
}

std::shared_ptr<OfficeDocument> OfficeApplication::AddDocument(bool visible) {
    auto document = std::make_shared<OfficeDocument>();
    document->visible = visible;
    documents_.push_back(document);
    return document;
}

std::shared_ptr<OfficeDocument> OfficeApplication::ActiveDocument() const {
    return documents_.empty() ? nullptr : documents_.back();
}

void OfficeApplication::CloseDocument(const std::shared_ptr<OfficeDocument>& document) {
    document->open = false;
    std::erase(documents_, document);
}

void OfficeApplication::Quit() {
    for (const auto& document : documents_)
        document->open = false;
    documents_.clear();
    quit_ = true;
}

std::shared_ptr<void> OfficeApplication::UseOf(const std::shared_ptr<OfficeDocument>& document) {
    if (std::shared_ptr<void> use = document->use.lock())
        return use;
    auto use = std::make_shared<DocumentUse>();
    use->app = weak_from_this();
    use->document = document;
    document->use = use;
    return use;
}

void OfficeApplication::Released(OfficeDocument& document) {
    if (quit_ || !visible_ || !document.open || !document.visible || !options_.viewer ||
        (document.shown && document.writtenRevision == document.model.Revision()))
        return;
    Show(document);
}

void OfficeApplication::Show(OfficeDocument& document) {
    DocumentViewer& viewer = *options_.viewer;
    if (document.path.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.documentFolder, ec);
        std::string name =
            (std::filesystem::path(options_.documentFolder) / "Lumeqa-XXXXXX.docx").string();
        // A name of its own, made by the system so that no two documents share a file.
        const int fd = mkstemps(name.data(), 5);
        if (fd < 0) {
            viewer.ReportFailure("The document could not be written to " + options_.documentFolder +
                                 ": " + std::strerror(errno));
            return;
        }
        close(fd);
        document.path = name;
    }
    if (document.writtenRevision != document.model.Revision()) {
        std::string error;
        if (!DocxWriter::Write(document.path, document.model.Elements(), error)) {
            viewer.ReportFailure("The document could not be written to " + document.path + ": " +
                                 error);
            return;
        }
        document.writtenRevision = document.model.Revision();
    }
    if (document.shown)
        return;
    document.shown = true;
    if (!viewer.Open(document.path, options_.program))
        viewer.ReportFailure("No program could open " + document.path);
}

} // namespace lumeqa::platform
