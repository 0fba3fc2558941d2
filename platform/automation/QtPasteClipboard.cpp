#include "QtPasteClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumeqa::platform {

PasteClipboard::Content QtPasteClipboard::Read() {
    Content content;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return content;
    if (data->hasFormat(QStringLiteral("text/html"))) {
        const QByteArray html = data->data(QStringLiteral("text/html"));
        content.html = std::string(html.constData(), static_cast<std::size_t>(html.size()));
    }
    if (data->hasText())
        content.text = data->text().toStdString();
    return content;
}

void QtPasteClipboard::Clear() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

} // namespace lumeqa::platform
