#pragma once

#include <QColor>
#include <QFont>

#include <string>

namespace lumeqa::controls {
class CResultEdit;
}

namespace lumeqa::app {

// Formats the result box after a conversion: the whole text in the result font and the
// default colour, the polyphonic characters the pass found in the polyphone colour (when
// polyphone editing is on), no selection, scrolled back to its start with the caret there.
class ResultBoxFormatter {
  public:
    explicit ResultBoxFormatter(controls::CResultEdit& box) : box_(box) {}

    void Format(const QFont& font, bool colourPolyphones, const std::string& polyphones,
                QColor polyphoneColor);
    // The box back at its start: caret at 0, no selection, both scroll bars at their minimum.
    void ScrollToStart();

  private:
    controls::CResultEdit& box_;
};

} // namespace lumeqa::app
