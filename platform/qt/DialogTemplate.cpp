#include "DialogTemplate.h"

#include "TemplateJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <utility>

namespace lumeqa::platform {

namespace {

constexpr std::array<std::pair<const char*, ControlKind>, 11> Kinds{{
    {"pushbutton", ControlKind::PushButton},
    {"bitmapbutton", ControlKind::BitmapButton},
    {"checkbox", ControlKind::CheckBox},
    {"radiobutton", ControlKind::RadioButton},
    {"static", ControlKind::Static},
    {"groupbox", ControlKind::GroupBox},
    {"edit", ControlKind::Edit},
    {"richedit", ControlKind::RichEdit},
    {"listbox", ControlKind::ListBox},
    {"combobox", ControlKind::ComboBox},
    {"progress", ControlKind::ProgressBar},
}};

constexpr std::array<std::pair<const char*, std::uint32_t>, 18> ControlStyles{{
    {"disabled", StyleDisabled},
    {"hidden", StyleHidden},
    {"group", StyleGroup},
    {"default", StyleDefault},
    {"multiline", StyleMultiline},
    {"wantreturn", StyleWantReturn},
    {"vscroll", StyleVScroll},
    {"hscroll", StyleHScroll},
    {"border", StyleBorder},
    {"number", StyleNumber},
    {"readonly", StyleReadOnly},
    {"password", StylePassword},
    {"sort", StyleSort},
    {"dropdownlist", StyleDropDownList},
    {"ownerdrawfixed", StyleOwnerDrawFixed},
    {"hasstrings", StyleHasStrings},
    {"center", StyleCenter},
    {"right", StyleRight},
}};

constexpr std::array<std::pair<const char*, std::uint32_t>, 9> DialogStyles{{
    {"popup", DialogPopup},
    {"caption", DialogCaption},
    {"sysmenu", DialogSysMenu},
    {"minimizebox", DialogMinimizeBox},
    {"maximizebox", DialogMaximizeBox},
    {"thickframe", DialogThickFrame},
    {"modalframe", DialogModalFrame},
    {"visible", DialogVisible},
    {"thinborder", DialogThinBorder},
}};

using json::SetError;

template <size_t N>
bool ParseStyles(const QJsonValue& value,
                 const std::array<std::pair<const char*, std::uint32_t>, N>& names,
                 std::uint32_t& out, QString* error) {
    out = 0;
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        SetError(error, QStringLiteral("\"styles\" must be a list"));
        return false;
    }
    for (const QJsonValue& v : value.toArray()) {
        QString name = v.toString();
        bool known = false;
        for (const auto& [text, bit] : names)
            if (name == QLatin1String(text)) {
                out |= bit;
                known = true;
            }
        if (!known) {
            SetError(error, QStringLiteral("unknown style \"%1\"").arg(name));
            return false;
        }
    }
    return true;
}

bool ParseNumbers(const QJsonValue& value, const char* name, int count, int* out, QString* error) {
    QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != count) {
        SetError(error, QStringLiteral("\"%1\" must be a list of %2 integers")
                            .arg(QLatin1String(name))
                            .arg(count));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!a[i].isDouble() || a[i].toDouble() != static_cast<double>(a[i].toInt())) {
            SetError(error, QStringLiteral("\"%1\" must be a list of %2 integers")
                                .arg(QLatin1String(name))
                                .arg(count));
            return false;
        }
        out[i] = a[i].toInt();
    }
    return true;
}

bool ParseControl(const QJsonObject& o, ControlTemplate& c, QString* error) {
    if (o.contains(QLatin1String("id")) && !json::IntMember(o, "id", c.id, error))
        return false;
    QString kind = o.value(QLatin1String("kind")).toString();
    bool known = false;
    for (const auto& [name, k] : Kinds)
        if (kind == QLatin1String(name)) {
            c.kind = k;
            known = true;
        }
    if (!known) {
        SetError(error, QStringLiteral("unknown control kind \"%1\"").arg(kind));
        return false;
    }
    c.caption = o.value(QLatin1String("caption")).toString();
    int r[4];
    if (!ParseNumbers(o.value(QLatin1String("rect")), "rect", 4, r, error))
        return false;
    c.rect = QRect(r[0], r[1], r[2], r[3]);
    if (!ParseStyles(o.value(QLatin1String("styles")), ControlStyles, c.styles, error))
        return false;
    for (const QJsonValue& item : o.value(QLatin1String("items")).toArray())
        c.items.append(item.toString());
    return true;
}

} // namespace

const ControlTemplate* DialogTemplate::Control(int controlId) const {
    for (const ControlTemplate& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

std::optional<DialogTemplate> DialogTemplate::Parse(const QByteArray& text, QString* error) {
    auto object = json::ParseObject(text, error);
    if (!object)
        return std::nullopt;
    const QJsonObject& o = *object;
    DialogTemplate t;
    if (!json::IntMember(o, "id", t.id, error))
        return std::nullopt;
    t.caption = o.value(QLatin1String("caption")).toString();
    QJsonObject font = o.value(QLatin1String("font")).toObject();
    t.fontFace = font.value(QLatin1String("face")).toString();
    if (t.fontFace.isEmpty() || !json::IntMember(font, "size", t.fontPointSize, error) ||
        t.fontPointSize <= 0) {
        SetError(error, QStringLiteral("\"font\" needs a face and a positive size"));
        return std::nullopt;
    }
    int size[2];
    if (!ParseNumbers(o.value(QLatin1String("size")), "size", 2, size, error))
        return std::nullopt;
    t.size = QSize(size[0], size[1]);
    if (!ParseStyles(o.value(QLatin1String("styles")), DialogStyles, t.styles, error))
        return std::nullopt;
    QJsonArray controls = o.value(QLatin1String("controls")).toArray();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        ControlTemplate c;
        QString controlError;
        if (!ParseControl(controls[i].toObject(), c, &controlError)) {
            SetError(error, QStringLiteral("control %1: %2").arg(i).arg(controlError));
            return std::nullopt;
        }
        t.controls.push_back(std::move(c));
    }
    return t;
}

std::optional<DialogTemplate> DialogTemplate::Load(int id, QString* error) {
    auto text = json::ReadResource(QStringLiteral(":/lumeqa/dialogs/%1.json").arg(id));
    if (!text) {
        SetError(error, QStringLiteral("no dialog template %1").arg(id));
        return std::nullopt;
    }
    auto t = Parse(*text, error);
    if (t && t->id != id) {
        SetError(error, QStringLiteral("dialog template %1 says it is %2").arg(id).arg(t->id));
        return std::nullopt;
    }
    return t;
}

QString ControlKindName(ControlKind kind) {
    for (const auto& [name, k] : Kinds)
        if (k == kind)
            return QLatin1String(name);
    return {};
}

} // namespace lumeqa::platform
