#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace lumeqa::platform {

// One entry of a menu: a command, a separator or a pop-up with entries of its own. A caption
// may hold a tab; the text after it is shown right-aligned (the key of the command).
struct MenuItem {
    int id = 0;
    QString caption;
    bool separator = false;
    bool grayed = false;
    std::vector<MenuItem> items; // a pop-up when not empty

    bool IsPopup() const { return !items.empty(); }
};

// A menu resource as data: its pop-ups in order.
struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> popups;

    static std::optional<MenuTemplate> Parse(const QByteArray& json, QString* error = nullptr);
    // The menu of the program's resources with that number (":/lumeqa/menus/<id>.json").
    static std::optional<MenuTemplate> Load(int id, QString* error = nullptr);
};

} // namespace lumeqa::platform
