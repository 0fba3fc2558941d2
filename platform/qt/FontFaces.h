#pragma once

#include <QFont>
#include <QString>

namespace lumeqa::platform {

// The font faces the program asks for by name, found on this system.
//
// "宋体" is SimSun where it is installed, else "AR PL UMing CN", a Song face whose ASCII and
// pinyin letters are exactly half as wide as a Chinese character (the two-line layouts depend
// on it). "System", the face of the dialog templates, is the classic system font: a Song
// face 16 pixels high, whatever size is asked. Any other face is taken as it is.
class FontFaces {
  public:
    static QString Resolve(const QString& face);

    // A font `pixelHeight` pixels high with a weight on the 100..900 scale (400 is normal). A
    // height of 0 or less gives the face's default size.
    static QFont PixelFont(const QString& face, int pixelHeight, int weight = 400);

    // The font of a dialog template: "System" as above; any other face at the point size
    // converted to pixels at 96 dots per inch, as the templates were laid out.
    static QFont DialogFont(const QString& face, int pointSize);

    // The Song face used when SimSun is missing.
    static QString SongFallback() { return QStringLiteral("AR PL UMing CN"); }
};

} // namespace lumeqa::platform
