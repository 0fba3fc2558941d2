#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace lumeqa::platform {

// What a file dialog shows: its caption, the folder and file name it starts with, and the
// filter in Qt's form ("Text files (*.txt);;All files (*)").
struct FileDialogRequest {
    QString caption;
    QString directory;
    QString fileName;
    QString filter;
    // The extension (without the dot) a saved name typed without one gets; empty for none.
    QString defaultSuffix;
};

// The path with ".suffix" appended when its file name has no extension and the suffix is not
// empty.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

// The platform's modal file dialogs. The answer is the chosen path, or nothing when the user
// cancels. Tests put a fake in its place.
class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> GetOpenFileName(QWidget* owner,
                                                   const FileDialogRequest& request) = 0;
    // Asks before replacing an existing file. A name chosen without an extension gets the
    // request's default suffix (WithDefaultSuffix).
    virtual std::optional<QString> GetSaveFileName(QWidget* owner,
                                                   const FileDialogRequest& request) = 0;
};

// Asks where to save, suggesting `fileName`; a name typed without an extension gets
// `defaultSuffix`. Nothing when the user cancels.
std::optional<QString> AskSavePath(FileDialogService& dialogs, QWidget* owner,
                                   const QString& fileName, const QString& defaultSuffix);

} // namespace lumeqa::platform
