#include "AcceleratorTable.h"

#include "TemplateJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QKeySequence>

namespace lumeqa::platform {

namespace {

constexpr Qt::KeyboardModifiers Counted =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

std::optional<int> AcceleratorTable::CommandFor(QKeyCombination pressed) const {
    for (const Entry& e : entries)
        if (e.keys.key() == pressed.key() &&
            (e.keys.keyboardModifiers() & Counted) == (pressed.keyboardModifiers() & Counted))
            return e.command;
    return std::nullopt;
}

std::optional<AcceleratorTable> AcceleratorTable::Parse(const QByteArray& text, QString* error) {
    auto object = json::ParseObject(text, error);
    if (!object)
        return std::nullopt;
    AcceleratorTable t;
    if (!json::IntMember(*object, "id", t.id, error))
        return std::nullopt;
    for (const QJsonValue& v : object->value(QLatin1String("entries")).toArray()) {
        QJsonObject o = v.toObject();
        QString keys = o.value(QLatin1String("keys")).toString();
        QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
            json::SetError(error, QStringLiteral("\"%1\" is not one key").arg(keys));
            return std::nullopt;
        }
        Entry e;
        e.keys = sequence[0];
        if (!json::IntMember(o, "command", e.command, error))
            return std::nullopt;
        t.entries.push_back(e);
    }
    return t;
}

std::optional<AcceleratorTable> AcceleratorTable::Load(int id, QString* error) {
    auto text = json::ReadResource(QStringLiteral(":/lumeqa/accelerators/%1.json").arg(id));
    if (!text) {
        json::SetError(error, QStringLiteral("no accelerator table %1").arg(id));
        return std::nullopt;
    }
    auto t = Parse(*text, error);
    if (t && t->id != id) {
        json::SetError(error,
                       QStringLiteral("accelerator table %1 says it is %2").arg(id).arg(t->id));
        return std::nullopt;
    }
    return t;
}

} // namespace lumeqa::platform
