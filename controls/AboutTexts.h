#pragma once

#include <QString>
#include <QStringList>

namespace lumeqa::controls {

// The texts of the About box.
class AboutTexts {
  public:
    // The program's name and version, who made it and when, what it does, thanks, that it is
    // free to use, where to send suggestions and get updates: 17 lines.
    static QStringList ProgramText();
    // A dedication: 16 lines.
    static QStringList PersonalText();
    // The line of the right double click.
    static QString WishLine();
};

} // namespace lumeqa::controls
