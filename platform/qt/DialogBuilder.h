#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"

#include <functional>
#include <vector>

class QWidget;

namespace lumeqa::platform {

// Makes the widgets of a dialog template as children of a window, in template order (which is
// the tab order), each placed by pixels from its rectangle in dialog units.
//
// Every widget gets its control ID as object name ("1043") and as the property "controlId";
// "hidden" and "disabled" controls start so. Radio buttons form one exclusive QButtonGroup per
// group, a group running from a control with the "group" style to the next one. Group boxes
// are frames behind the other controls that let the mouse through. A combo box takes the width
// of its rectangle and the height of its closed box (the template's height counts the list).
//
// The kinds map to QPushButton (push and bitmap buttons, the property "bitmapButton" marking
// the latter), QCheckBox, QRadioButton, QLabel, QGroupBox, QLineEdit (QPlainTextEdit when
// multi-line), QTextEdit for a rich-text box taking plain text, QListWidget, QComboBox and
// QProgressBar (range 0 to 100).
class DialogBuilder {
  public:
    // Makes the widget of one control instead of the standard one, or returns null to keep it.
    using Factory = std::function<QWidget*(const ControlTemplate& control, QWidget* parent)>;

    struct Control {
        const ControlTemplate* control = nullptr;
        QWidget* widget = nullptr;
    };

    explicit DialogBuilder(DialogBaseUnits units) : units_(units) {}
    void SetFactory(Factory factory) { factory_ = std::move(factory); }

    // The template must outlive the returned list.
    std::vector<Control> Build(const DialogTemplate& dialog, QWidget* parent) const;

    static QWidget* CreateStandardControl(const ControlTemplate& control, QWidget* parent);

  private:
    DialogBaseUnits units_;
    Factory factory_;
};

} // namespace lumeqa::platform
