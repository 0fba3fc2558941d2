#pragma once

#include "WindowMessages.h"

#include <QString>

class QWidget;

namespace lumeqa::platform {

// Buttons and icons of a message box, combined with |.
enum MessageBoxType : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

// Shows a modal message box and returns the button pressed: IDOK, IDCANCEL, IDYES or IDNO
// (WindowMessages.h). An empty caption is the program's name. Message boxes take the dialog
// colours (DialogColors). Tests put a fake in its place that records what would be shown.
class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned type) = 0;
};

} // namespace lumeqa::platform
