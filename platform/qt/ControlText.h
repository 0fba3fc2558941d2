#pragma once

#include <QString>

class QPixmap;
class QWidget;

namespace lumeqa::platform {

// The text of a control: a button's, check box's or label's
// caption (with its "&" mnemonic), a group box's title, an edit box's or rich-text box's plain
// text, a combo box's current text. A bitmap button keeps its caption (and its mnemonic key)
// while it shows its bitmap.
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);

// Makes a push button show a bitmap instead of its caption.
void SetButtonBitmap(QWidget* button, const QPixmap& bitmap);

} // namespace lumeqa::platform
