#include "CAboutState.h"

#include "AboutTexts.h"
#include "FontFaces.h"

#include <QColor>
#include <QPainter>

namespace lumeqa::controls {

const QColor& CAboutState::TextColor() {
    static const QColor green(0, 255, 125);
    return green;
}

CAboutState& CAboutState::Shared() {
    static CAboutState state;
    return state;
}

void CAboutState::CreateSurface(QSize window) {
    surface_ = QImage(window.width(), window.height() + LineSpacing, QImage::Format_RGB32);
    ++surfacesMade_;
    Redraw();
}

void CAboutState::SwitchText() {
    paused_ = true;
    if (programTextShown_) {
        SetLines(AboutTexts::PersonalText());
        programTextShown_ = false;
    } else {
        SetLines(AboutTexts::ProgramText());
        programTextShown_ = true;
    }
    paused_ = false;
}

void CAboutState::ShowWishLine() {
    paused_ = true;
    if (programTextShown_) {
        SetLines({AboutTexts::WishLine()});
        programTextShown_ = false;
    }
    paused_ = false;
    Redraw();
}

void CAboutState::Closed() {
    openCount_ = ClosedCount;
    programTextShown_ = false;
}

void CAboutState::SetLines(QStringList lines) {
    lines_ = std::move(lines);
    Redraw();
}

// The surface holds the lines, line i at (0, 30 * i), in the text colour on black.
void CAboutState::Redraw() {
    if (surface_.isNull())
        return;
    surface_.fill(Qt::black);
    QPainter painter(&surface_);
    painter.setFont(platform::FontFaces::DialogFont(QStringLiteral("System"), 0));
    painter.setPen(TextColor());
    for (int i = 0; i < LineCount(); ++i)
        painter.drawText(QRect(0, LineSpacing * i, surface_.width(), LineSpacing),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines_[i]);
}

} // namespace lumeqa::controls
