#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace lumeqa::platform {

namespace {

QString StartPath(const FileDialogRequest& r) {
    if (r.fileName.isEmpty())
        return r.directory;
    if (r.directory.isEmpty())
        return r.fileName;
    return QDir(r.directory).filePath(r.fileName);
}

std::optional<QString> Answer(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> QtFileDialogs::GetOpenFileName(QWidget* owner,
                                                      const FileDialogRequest& request) {
    return Answer(
        QFileDialog::getOpenFileName(owner, request.caption, StartPath(request), request.filter));
}

std::optional<QString> QtFileDialogs::GetSaveFileName(QWidget* owner,
                                                      const FileDialogRequest& request) {
    return Answer(
        QFileDialog::getSaveFileName(owner, request.caption, StartPath(request), request.filter));
}

} // namespace lumeqa::platform
