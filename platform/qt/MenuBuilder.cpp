#include "MenuBuilder.h"

#include "MessageLayer.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace lumeqa::platform {

namespace {

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, HWND owner) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(item.caption);
            sub->setEnabled(!item.grayed);
            AddItems(sub, item.items, owner);
        } else {
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(QString::number(item.id));
            action->setData(item.id);
            action->setEnabled(!item.grayed);
            const unsigned id = static_cast<unsigned>(item.id) & 0xFFFFu;
            QObject::connect(action, &QAction::triggered, action, [owner, id] {
                PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, CommandFromMenu), 0);
            });
        }
    }
}

} // namespace

QMenu* MenuBuilder::BuildPopup(const MenuItem& popup, HWND owner, QWidget* parent) {
    auto* menu = new QMenu(popup.caption, parent);
    AddItems(menu, popup.items, owner);
    return menu;
}

int MenuBuilder::TrackPopupMenu(int menuId, int index, const QPoint& screenPosition, HWND owner) {
    auto menuTemplate = MenuTemplate::Load(menuId);
    if (!menuTemplate || index < 0 || static_cast<size_t>(index) >= menuTemplate->popups.size())
        return 0;
    std::unique_ptr<QMenu> menu(
        BuildPopup(menuTemplate->popups[static_cast<size_t>(index)], owner, WindowWidget(owner)));
    QAction* chosen = menu->exec(screenPosition);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace lumeqa::platform
