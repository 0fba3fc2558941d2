#include "ResultBoxFormatter.h"

#include "CResultEdit.h"
#include "PolyphoneRanges.h"

#include <QScrollBar>

namespace lumeqa::app {

void ResultBoxFormatter::Format(const QFont& font, bool colourPolyphones,
                                const std::string& polyphones, QColor polyphoneColor) {
    box_.setFont(font);
    box_.SetDefaultFormat(font, box_.palette().color(QPalette::Text));
    if (colourPolyphones && !polyphones.empty()) {
        const std::string text = box_.TextGb();
        for (const auto& [start, end] : PolyphoneRanges(text, polyphones))
            box_.SetCharColor(start, end, polyphoneColor);
    }
    ScrollToStart();
}

void ResultBoxFormatter::ScrollToStart() {
    box_.SetSel(0, 0);
    if (QScrollBar* bar = box_.verticalScrollBar())
        bar->setValue(bar->minimum());
    if (QScrollBar* bar = box_.horizontalScrollBar())
        bar->setValue(bar->minimum());
}

} // namespace lumeqa::app
