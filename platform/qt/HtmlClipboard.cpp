#include "HtmlClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumeqa::platform {

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool HtmlClipboard::Put(std::string_view formatBuffer, std::string_view html) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/html"), Bytes(html));
    data->setData(QString::fromLatin1(HtmlFormatMimeType), Bytes(formatBuffer));
    // The clipboard takes the data over.
    clipboard->setMimeData(data);
    return true;
}

std::string HtmlClipboard::FormatBuffer() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return {};
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return {};
    const QByteArray bytes = data->data(QString::fromLatin1(HtmlFormatMimeType));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace lumeqa::platform
