#pragma once

#include "ColorRef.h"

#include <QComboBox>

#include <array>

namespace lumeqa::platform {
class ColorDialogService;
}

namespace lumeqa::controls {

// The colour picker of the export options dialog (its controls 1100 and 1101): a drop-down list
// of seventeen swatches, with no text of their own. Items 0 to 15 are the fixed colours of
// FixedColors(); item 16, labelled "其他颜色", holds a user-defined colour, which starts as the
// window text colour of the application's palette. Item 0 is selected from the start, so a
// selection always exists.
//
// Choosing item 16 (with the mouse or the keyboard; choosing it again counts) runs the colour
// dialog at the user-defined colour; a confirmed colour becomes the user-defined colour, a
// cancelled dialog leaves it as it was. Choosing any other item only selects it.
class CColorCombo : public QComboBox {
    Q_OBJECT

  public:
    static constexpr int FixedCount = 16;
    static constexpr int CustomIndex = 16;
    static constexpr int ItemCount = 17;

    // Black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime, yellow, blue,
    // fuchsia, aqua, white.
    static const std::array<platform::ColorRef, FixedCount>& FixedColors();

    explicit CColorCombo(platform::ColorDialogService& colorDialog, QWidget* parent = nullptr);

    // The colour of the selected item: the user-defined colour for item 16.
    platform::ColorRef GetColor() const;
    // Selects the fixed item of a colour when it is one of the sixteen; otherwise makes it the
    // user-defined colour and selects item 16.
    void SetColor(platform::ColorRef color);
    platform::ColorRef CustomColor() const { return custom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnChosen(int index);
    void SetCustomColor(platform::ColorRef color);

    platform::ColorDialogService& colorDialog_;
    platform::ColorRef custom_ = 0;
};

} // namespace lumeqa::controls
