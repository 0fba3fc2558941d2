#include "ClipboardText.h"

#include "TextCodec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumeqa::platform {

std::string ClipboardText::Get() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return {};
    const QByteArray utf8 = clipboard->text().toUtf8();
    return Utf8ToGb18030(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void ClipboardText::Set(const std::string& gb) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setText(QString::fromStdString(Gb18030ToUtf8(gb)));
}

} // namespace lumeqa::platform
