#include "QtClipboardService.h"

#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumeqa::platform {

QtClipboardService::~QtClipboardService() {
    Unwatch();
}

bool QtClipboardService::HasText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    const QMimeData* data = clipboard->mimeData();
    return data && data->hasText();
}

std::string QtClipboardService::Text() {
    return ClipboardText::Get();
}

void QtClipboardService::SetText(const std::string& gb) {
    ClipboardText::Set(gb);
}

void QtClipboardService::Clear() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

void QtClipboardService::Watch(std::function<void()> changed) {
    Unwatch();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    connection_ = QObject::connect(clipboard, &QClipboard::dataChanged, clipboard,
                                   [changed = std::move(changed)] {
                                       if (changed)
                                           changed();
                                   });
}

void QtClipboardService::Unwatch() {
    if (connection_)
        QObject::disconnect(connection_);
    connection_ = {};
}

} // namespace lumeqa::platform
