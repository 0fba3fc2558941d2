#pragma once

#include <QByteArray>
#include <QKeyCombination>
#include <QString>

#include <optional>
#include <vector>

namespace lumeqa::platform {

// An accelerator resource as data: keys with their modifiers, each giving a command.
struct AcceleratorTable {
    struct Entry {
        QKeyCombination keys; // key and the exact modifiers (Ctrl, Shift, Alt)
        int command = 0;
    };
    int id = 0;
    std::vector<Entry> entries;

    // The command of a key press, or nothing. The modifiers must match exactly; the keypad
    // modifier does not count.
    std::optional<int> CommandFor(QKeyCombination pressed) const;

    // Entries are written {"keys": "Ctrl+E", "command": 32779}, keys in Qt's portable form.
    static std::optional<AcceleratorTable> Parse(const QByteArray& json, QString* error = nullptr);
    // The table of the program's resources (":/lumeqa/accelerators/<id>.json").
    static std::optional<AcceleratorTable> Load(int id, QString* error = nullptr);
};

} // namespace lumeqa::platform
