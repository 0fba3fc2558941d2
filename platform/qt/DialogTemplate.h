#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumeqa::platform {

// The kinds of control a dialog template can hold.
enum class ControlKind {
    PushButton,
    BitmapButton, // a push button that shows a bitmap instead of its caption
    CheckBox,
    RadioButton,
    Static,
    GroupBox,
    Edit,
    RichEdit, // a rich-text box; the window class usually puts its own box in its place
    ListBox,
    ComboBox,
    ProgressBar,
};

// Styles of a control, as bit flags.
enum ControlStyle : std::uint32_t {
    StyleDisabled = 1u << 0,
    StyleHidden = 1u << 1,
    StyleGroup = 1u << 2,   // starts a new group (of radio buttons)
    StyleDefault = 1u << 3, // the default push button
    StyleMultiline = 1u << 4,
    StyleWantReturn = 1u << 5,
    StyleVScroll = 1u << 6,
    StyleHScroll = 1u << 7,
    StyleBorder = 1u << 8,
    StyleNumber = 1u << 9, // an edit box that takes digits only
    StyleReadOnly = 1u << 10,
    StylePassword = 1u << 11,
    StyleSort = 1u << 12,
    StyleDropDownList = 1u << 13,
    StyleOwnerDrawFixed = 1u << 14,
    StyleHasStrings = 1u << 15,
    StyleCenter = 1u << 16,
    StyleRight = 1u << 17,
};

// Styles of the dialog window.
enum DialogStyle : std::uint32_t {
    DialogPopup = 1u << 0,
    DialogCaption = 1u << 1,
    DialogSysMenu = 1u << 2,
    DialogMinimizeBox = 1u << 3,
    DialogMaximizeBox = 1u << 4,
    DialogThickFrame = 1u << 5, // a sizing border
    DialogModalFrame = 1u << 6,
    DialogVisible = 1u << 7,
    DialogThinBorder = 1u << 8,
};

struct ControlTemplate {
    int id = -1; // -1: a control without an ID (a label)
    ControlKind kind = ControlKind::Static;
    QString caption;
    QRect rect; // x, y, width, height in dialog units
    std::uint32_t styles = 0;
    QStringList items; // list and combo boxes: the strings the template fills in

    bool Has(ControlStyle s) const { return (styles & s) != 0; }
};

// A dialog as data: its caption, font, size in dialog units, styles and controls. The order of
// the controls is their tab order.
struct DialogTemplate {
    int id = 0;
    QString caption;
    QString fontFace;
    int fontPointSize = 0;
    QSize size; // dialog units
    std::uint32_t styles = 0;
    std::vector<ControlTemplate> controls;

    bool Has(DialogStyle s) const { return (styles & s) != 0; }
    // The first control with the ID, or null.
    const ControlTemplate* Control(int controlId) const;

    // Reads a template from its JSON text. On an error returns nothing and, when `error` is
    // given, says what is wrong.
    static std::optional<DialogTemplate> Parse(const QByteArray& json, QString* error = nullptr);
    // The template of the program's resources with that number (":/lumeqa/dialogs/<id>.json").
    static std::optional<DialogTemplate> Load(int id, QString* error = nullptr);
};

QString ControlKindName(ControlKind kind);

} // namespace lumeqa::platform
