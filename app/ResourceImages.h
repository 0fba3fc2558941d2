#pragma once

#include <QIcon>
#include <QPixmap>

namespace lumeqa::app {

// The program's images by resource number: the button bitmaps and the program icon.
class ResourceImages {
  public:
    enum Id {
        Icon = 128,
        PasteButton = 129,
        CopyButton = 130,
        ConvertButton = 131,
        AboutButton = 132,
        OkButton = 135,
        CancelButton = 141,
        DeleteButton = 145,
        AddButton = 146,
        OptionsShown = 149,
        OptionsHidden = 150,
    };

    // The bitmap of a number; a null pixmap when the program has none (the button then shows
    // its caption).
    static QPixmap Bitmap(int id);
    // The program icon (resource 128) in every size the program has.
    static QIcon ProgramIcon();
};

} // namespace lumeqa::app
