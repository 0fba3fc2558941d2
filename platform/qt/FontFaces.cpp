#include "FontFaces.h"

#include "DialogUnits.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumeqa::platform {

namespace {

const QString SongTi = QString::fromUtf8("宋体");
const QString SystemFace = QStringLiteral("System");
constexpr int SystemFontPixels = 16;

QString InstalledSimSun() {
    const QStringList families = QFontDatabase::families();
    for (const QString& name : {QStringLiteral("SimSun"), SongTi})
        if (families.contains(name, Qt::CaseInsensitive))
            return name;
    return {};
}

} // namespace

QString FontFaces::Resolve(const QString& face) {
    if (face == SongTi || face.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0 ||
        face.compare(SystemFace, Qt::CaseInsensitive) == 0) {
        QString simsun = InstalledSimSun();
        return simsun.isEmpty() ? SongFallback() : simsun;
    }
    return face;
}

QFont FontFaces::PixelFont(const QString& face, int pixelHeight, int weight) {
    QFont font(Resolve(face));
    // A height of 0 (or less) leaves the face's default size, as a font request without a
    // height does.
    if (pixelHeight > 0)
        font.setPixelSize(pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(weight < 1 ? 1 : (weight > 1000 ? 1000 : weight)));
    return font;
}

QFont FontFaces::DialogFont(const QString& face, int pointSize) {
    if (face.compare(SystemFace, Qt::CaseInsensitive) == 0)
        return PixelFont(face, SystemFontPixels);
    return PixelFont(face, MulDiv(pointSize, 96, 72));
}

} // namespace lumeqa::platform
