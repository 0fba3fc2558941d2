#include "XdgDocumentViewer.h"

#include "MessageBoxService.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace lumeqa::platform {

namespace {

constexpr int QueryTimeoutMs = 5000;

} // namespace

bool XdgDocumentViewer::CanOpen(Program program) {
    if (program == Program::Wps && !QStandardPaths::findExecutable(QStringLiteral("wps")).isEmpty())
        return true;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return false;
    QProcess query;
    query.start(
        tool, {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(DocxType)});
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool XdgDocumentViewer::Open(const std::string& path, Program program) {
    const QString file = QString::fromStdString(path);
    if (program == Program::Wps) {
        const QString wps = QStandardPaths::findExecutable(QStringLiteral("wps"));
        // The path is one argument of its own; no shell reads it.
        if (!wps.isEmpty() && QProcess::startDetached(wps, {file}))
            return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void XdgDocumentViewer::ReportFailure(const std::string& message) {
    messages_.MessageBox(owner_, QString::fromStdString(message), QString(),
                         MB_OK | MB_ICONWARNING);
}

} // namespace lumeqa::platform
