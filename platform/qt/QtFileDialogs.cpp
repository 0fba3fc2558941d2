#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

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

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || path.isEmpty())
        return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

std::optional<QString> AskSavePath(FileDialogService& dialogs, QWidget* owner,
                                   const QString& fileName, const QString& defaultSuffix) {
    FileDialogRequest request;
    request.fileName = fileName;
    request.defaultSuffix = defaultSuffix;
    return dialogs.GetSaveFileName(owner, request);
}

std::optional<QString> QtFileDialogs::GetOpenFileName(QWidget* owner,
                                                      const FileDialogRequest& request) {
    return Answer(
        QFileDialog::getOpenFileName(owner, request.caption, StartPath(request), request.filter));
}

std::optional<QString> QtFileDialogs::GetSaveFileName(QWidget* owner,
                                                      const FileDialogRequest& request) {
    const std::optional<QString> chosen = Answer(
        QFileDialog::getSaveFileName(owner, request.caption, StartPath(request), request.filter));
    if (!chosen)
        return chosen;
    return WithDefaultSuffix(*chosen, request.defaultSuffix);
}

} // namespace lumeqa::platform
