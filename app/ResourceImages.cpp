#include "ResourceImages.h"

namespace lumeqa::app {

QPixmap ResourceImages::Bitmap(int id) {
    return QPixmap(QStringLiteral(":/images/%1.png").arg(id));
}

QIcon ResourceImages::ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/%1-32.png").arg(Icon), QSize(32, 32));
    icon.addFile(QStringLiteral(":/images/%1.png").arg(Icon), QSize(256, 256));
    return icon;
}

} // namespace lumeqa::app
