#include "MenuTemplate.h"

#include "TemplateJson.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumeqa::platform {

namespace {

using json::SetError;

bool ParseItem(const QJsonObject& o, MenuItem& item, QString* error);

bool ParseItems(const QJsonValue& value, std::vector<MenuItem>& out, QString* error) {
    if (!value.isArray()) {
        SetError(error, QStringLiteral("\"items\" must be a list"));
        return false;
    }
    for (const QJsonValue& v : value.toArray()) {
        MenuItem item;
        if (!ParseItem(v.toObject(), item, error))
            return false;
        out.push_back(std::move(item));
    }
    return true;
}

bool ParseItem(const QJsonObject& o, MenuItem& item, QString* error) {
    if (o.value(QLatin1String("separator")).toBool()) {
        item.separator = true;
        return true;
    }
    item.caption = o.value(QLatin1String("caption")).toString();
    item.grayed = o.value(QLatin1String("grayed")).toBool();
    if (o.contains(QLatin1String("items")))
        return ParseItems(o.value(QLatin1String("items")), item.items, error);
    return json::IntMember(o, "id", item.id, error);
}

} // namespace

std::optional<MenuTemplate> MenuTemplate::Parse(const QByteArray& text, QString* error) {
    auto object = json::ParseObject(text, error);
    if (!object)
        return std::nullopt;
    MenuTemplate t;
    if (!json::IntMember(*object, "id", t.id, error))
        return std::nullopt;
    if (!ParseItems(object->value(QLatin1String("popups")), t.popups, error))
        return std::nullopt;
    return t;
}

std::optional<MenuTemplate> MenuTemplate::Load(int id, QString* error) {
    auto text = json::ReadResource(QStringLiteral(":/lumeqa/menus/%1.json").arg(id));
    if (!text) {
        SetError(error, QStringLiteral("no menu %1").arg(id));
        return std::nullopt;
    }
    auto t = Parse(*text, error);
    if (t && t->id != id) {
        SetError(error, QStringLiteral("menu %1 says it is %2").arg(id).arg(t->id));
        return std::nullopt;
    }
    return t;
}

} // namespace lumeqa::platform
