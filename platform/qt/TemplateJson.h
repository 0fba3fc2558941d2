#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// Small helpers shared by the readers of the resource files (dialogs, menus, accelerators).
namespace lumeqa::platform::json {

// The top-level object of a JSON text, or nothing (and a message in `error`).
std::optional<QJsonObject> ParseObject(const QByteArray& text, QString* error);
// The bytes of a resource file, or nothing when it does not exist.
std::optional<QByteArray> ReadResource(const QString& path);
void SetError(QString* error, const QString& message);
// An integer member; false (and a message) when it is missing or not an integer.
bool IntMember(const QJsonObject& object, const char* name, int& out, QString* error);

} // namespace lumeqa::platform::json
