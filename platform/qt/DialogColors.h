#pragma once

#include "ColorRef.h"
#include "DialogColorSink.h"

#include <optional>

class QWidget;

namespace lumeqa::platform {

// The background and text colours of the program's dialogs and message boxes. They are set for
// the whole process (the settings give them at start and when the user picks new ones) and
// taken by every dialog and message box when it is made; one open already keeps its colours.
// Until they are first set, dialogs keep the colours of the desktop.
//
// The background is the dialog's own; the text colour is that of its labels, check boxes,
// radio buttons and group boxes. Edit boxes, lists and push buttons keep theirs.
class DialogColors final : public DialogColorSink {
  public:
    void SetDialogColors(ColorRef background, ColorRef text) override;

    struct Colors {
        ColorRef background;
        ColorRef text;
    };
    static std::optional<Colors> Current();
    static void Reset();
    // Gives a dialog (or message box) the current colours.
    static void ApplyTo(QWidget* dialog);
};

} // namespace lumeqa::platform
