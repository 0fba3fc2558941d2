#include "QtDesktopService.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>

namespace lumeqa::platform {

QUrl QtDesktopService::UrlFor(const QString& target) {
    // A scheme has at least two letters, so that "C:" style paths are not taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

bool QtDesktopService::Open(const QString& target) {
    if (target.isEmpty())
        return false;
    return QDesktopServices::openUrl(UrlFor(target));
}

} // namespace lumeqa::platform
