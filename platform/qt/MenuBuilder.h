#pragma once

#include "MenuTemplate.h"
#include "WindowMessages.h"

class QMenu;
class QPoint;
class QWidget;

namespace lumeqa::platform {

// Makes Qt menus from menu resources. Choosing an item posts WM_COMMAND with its ID (code 0)
// to the owner window, so that the command arrives as an ordinary command once the menu has
// closed. Each action has its ID as object name and as data; a caption's text after a tab is
// shown as the item's key.
class MenuBuilder {
  public:
    // A pop-up menu of the items of `popup` (the caller owns it, or `parent` when given).
    static QMenu* BuildPopup(const MenuItem& popup, HWND owner, QWidget* parent = nullptr);

    // Loads menu `menuId`, shows its pop-up number `index` at a screen position with its left
    // edge there and waits until it closes; returns the chosen ID (also posted to the owner),
    // or 0 when nothing was chosen or the menu does not exist.
    static int TrackPopupMenu(int menuId, int index, const QPoint& screenPosition, HWND owner);
};

} // namespace lumeqa::platform
