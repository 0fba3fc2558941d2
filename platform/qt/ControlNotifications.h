#pragma once

#include "WindowMessages.h"

class QWidget;

namespace lumeqa::platform {

// Turns the Qt signals of a control into the WM_COMMAND notifications its owner window gets,
// sent at once with wParam = MAKEWPARAM(id, code) and lParam = 0:
//
//   push button, check box, radio button  clicked              BN_CLICKED
//   single- or multi-line edit box        text changed          EN_CHANGE
//   combo box                             item chosen by user   CBN_SELCHANGE
//   editable combo box                    edit text changed     CBN_EDITCHANGE
//   list box                              current row changed   LBN_SELCHANGE
//   list box                              item double-clicked   LBN_DBLCLK
//
// A rich-text box (QTextEdit) and any other widget send nothing by themselves.
void ConnectControlNotifications(QWidget* control, int id, HWND owner);

} // namespace lumeqa::platform
