#include "TemplateJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace lumeqa::platform::json {

void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

std::optional<QJsonObject> ParseObject(const QByteArray& text, QString* error) {
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        SetError(error,
                 parseError.errorString() + " at offset " + QString::number(parseError.offset));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        SetError(error, QStringLiteral("the text is not a JSON object"));
        return std::nullopt;
    }
    return doc.object();
}

std::optional<QByteArray> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool IntMember(const QJsonObject& object, const char* name, int& out, QString* error) {
    QJsonValue v = object.value(QLatin1String(name));
    double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0) {
        SetError(error, QStringLiteral("\"%1\" must be an integer").arg(QLatin1String(name)));
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

} // namespace lumeqa::platform::json
