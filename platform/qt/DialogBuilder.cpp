#include "DialogBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

namespace lumeqa::platform {

namespace {

Qt::ScrollBarPolicy ScrollPolicy(const ControlTemplate& c, ControlStyle style) {
    return c.Has(style) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QWidget* CreateEdit(const ControlTemplate& c, QWidget* parent) {
    if (c.Has(StyleMultiline)) {
        auto* edit = new QPlainTextEdit(c.caption, parent);
        edit->setReadOnly(c.Has(StyleReadOnly));
        edit->setVerticalScrollBarPolicy(ScrollPolicy(c, StyleVScroll));
        edit->setHorizontalScrollBarPolicy(ScrollPolicy(c, StyleHScroll));
        if (!c.Has(StyleBorder))
            edit->setFrameShape(QFrame::NoFrame);
        return edit;
    }
    auto* edit = new QLineEdit(c.caption, parent);
    edit->setFrame(c.Has(StyleBorder));
    edit->setReadOnly(c.Has(StyleReadOnly));
    if (c.Has(StylePassword))
        edit->setEchoMode(QLineEdit::Password);
    if (c.Has(StyleNumber))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    if (c.Has(StyleCenter))
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if (c.Has(StyleRight))
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

} // namespace

QWidget* DialogBuilder::CreateStandardControl(const ControlTemplate& c, QWidget* parent) {
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::BitmapButton: {
        auto* button = new QPushButton(c.caption, parent);
        button->setDefault(c.Has(StyleDefault));
        if (c.kind == ControlKind::BitmapButton)
            button->setProperty("bitmapButton", true);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(c.caption, parent);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(c.caption, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(c.caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        Qt::Alignment h = c.Has(StyleCenter)  ? Qt::AlignHCenter
                          : c.Has(StyleRight) ? Qt::AlignRight
                                              : Qt::AlignLeft;
        label->setAlignment(h | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(c.caption, parent);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    case ControlKind::Edit:
        return CreateEdit(c, parent);
    case ControlKind::RichEdit: {
        auto* edit = new QTextEdit(parent);
        edit->setAcceptRichText(false);
        edit->setPlainText(c.caption);
        edit->setReadOnly(c.Has(StyleReadOnly));
        edit->setVerticalScrollBarPolicy(ScrollPolicy(c, StyleVScroll));
        edit->setHorizontalScrollBarPolicy(ScrollPolicy(c, StyleHScroll));
        if (!c.Has(StyleBorder))
            edit->setFrameShape(QFrame::NoFrame);
        return edit;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->addItems(c.items);
        list->setSortingEnabled(c.Has(StyleSort));
        list->setVerticalScrollBarPolicy(ScrollPolicy(c, StyleVScroll));
        list->setHorizontalScrollBarPolicy(ScrollPolicy(c, StyleHScroll));
        return list;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(!c.Has(StyleDropDownList));
        combo->addItems(c.items);
        if (c.Has(StyleSort))
            combo->model()->sort(0);
        return combo;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return new QWidget(parent);
}

std::vector<DialogBuilder::Control> DialogBuilder::Build(const DialogTemplate& dialog,
                                                         QWidget* parent) const {
    std::vector<Control> built;
    built.reserve(dialog.controls.size());
    QButtonGroup* group = nullptr;
    std::vector<QWidget*> frames;
    for (const ControlTemplate& c : dialog.controls) {
        if (c.Has(StyleGroup))
            group = nullptr;
        QWidget* w = factory_ ? factory_(c, parent) : nullptr;
        if (!w)
            w = CreateStandardControl(c, parent);
        w->setObjectName(QString::number(c.id));
        w->setProperty("controlId", c.id);
        QRect r = DialogToPixels(c.rect, units_);
        if (c.kind == ControlKind::ComboBox)
            r.setHeight(w->sizeHint().height());
        w->setGeometry(r);
        if (c.Has(StyleDisabled))
            w->setEnabled(false);
        if (c.Has(StyleHidden))
            w->hide();
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!group) {
                group = new QButtonGroup(parent);
                group->setExclusive(true);
            }
            group->addButton(radio);
        }
        if (c.kind == ControlKind::GroupBox)
            frames.push_back(w);
        built.push_back(Control{&c, w});
    }
    for (QWidget* frame : frames)
        frame->lower();
    return built;
}

} // namespace lumeqa::platform
