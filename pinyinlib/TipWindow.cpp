#include "TipWindow.h"

#include "FontFaces.h"
#include "GetWordMessages.h"
#include "PopupWidget.h"
#include "TextCodec.h"
#include "TipLayout.h"
#include "WindowClasses.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cstring>
#include <string_view>

namespace lumeqa::pinyinlib {

namespace {

QColor ColorOf(platform::ColorRef c) {
    return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

int ScreenWidth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

constexpr int InitialFontPixels = 20;
constexpr int Bold = 700;

} // namespace

TipWindow::TipWindow(CaptureData& capture, const bool& captureOn)
    : capture_(capture), captureOn_(captureOn) {
    MakeFont(InitialFontPixels);
}

TipWindow::~TipWindow() {
    Destroy();
}

void TipWindow::MakeFont(int pixels) {
    font_ = std::make_unique<QFont>(
        platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), pixels, Bold));
}

void TipWindow::Create(platform::ColorRef background) {
    Destroy();
    classBackground_ = background;
    widget_ = std::make_unique<TipWidget>();
    MakePopupWidget(widget_.get(), TipClassName);
    widget_->paint = [this](QPainter& painter) { Paint(painter); };
    widget_->leftButtonDown = [this] { WindowProc(platform::WM_LBUTTONDOWN, 0, 0); };
    widget_->setCursor(Qt::ArrowCursor);
    handle_ = platform::RegisterWindow(this, widget_.get());
    Place(QRect(0, 0, 5, 5), true);
    Place(QRect(0, 0, 0, 0), true);
}

void TipWindow::Destroy() {
    StopTimer();
    if (handle_)
        platform::UnregisterWindow(handle_);
    handle_ = 0;
    widget_.reset();
    geometry_ = QRect();
}

void TipWindow::Place(const QRect& geometry, bool raise) {
    geometry_ = geometry;
    if (!widget_)
        return;
    if (geometry.width() <= 0 || geometry.height() <= 0) {
        widget_->hide();
        return;
    }
    widget_->setGeometry(geometry);
    if (!widget_->isVisible())
        widget_->show();
    if (raise)
        widget_->raise();
}

void TipWindow::StopTimer() {
    if (timer_ && handle_)
        platform::KillTimer(handle_, HideTimer);
    timer_ = 0;
}

void TipWindow::Hide() {
    StopTimer();
    Place(QRect(0, 0, 0, 0), false);
}

platform::LRESULT TipWindow::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                        platform::LPARAM) {
    switch (message) {
    case platform::WM_PAINT:
        if (widget_)
            widget_->repaint();
        return 0;
    case platform::WM_LBUTTONDOWN:
        // A click dismisses the tip; its timer keeps running.
        Place(QRect(0, 0, 1, 1), true);
        return 0;
    case platform::WM_GETWORD_READY:
        ShowCaptured();
        return 0;
    case platform::WM_TIMER:
        if (wParam == HideTimer)
            Hide();
        return 0;
    default:
        return 0;
    }
}

void TipWindow::ShowCaptured() {
    const std::size_t n = strnlen(capture_.text, CaptureData::TextSize);
    if (n + 1 > CapturedLimit)
        return;
    char captured[CapturedLimit] = {};
    std::memcpy(captured, capture_.text, n);
    text_.fill('\0');
    messages::SendGetWordConvert(host_, captured, &text_);
    // The reply must end inside the buffer, whatever the host wrote.
    text_.back() = '\0';
    LayOut();
}

void TipWindow::LayOut() {
    if (!widget_ || text_[0] == '\0')
        return;
    const QFontMetrics metrics(*font_);
    const CharWidth width = [&metrics](unsigned char c) {
        return metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    };
    const TipPlacement placement =
        LayOutTip(Reply(), lineHeight_, capture_.anchorX, capture_.anchorY, ScreenWidth(), width);
    // The placement moves the anchor, as the next placement will find it.
    capture_.anchorX = placement.anchorX;
    capture_.anchorY = placement.anchorY;
    Place(QRect(placement.left, placement.top, placement.width, placement.height), true);
    widget_->update();

    StopTimer();
    if (platform::SetTimer(handle_, HideTimer, HideAfterMs))
        timer_ = HideTimer;
}

void TipWindow::Paint(QPainter& painter) {
    const QRect client = widget_->rect();
    // The class background, as the window is erased.
    painter.fillRect(client, ColorOf(classBackground_));
    if (!captureOn_ || text_[0] == '\0')
        return;
    painter.fillRect(client, ColorOf(backColor_));
    painter.setFont(*font_);
    painter.setPen(ColorOf(textColor_));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int ascent = QFontMetrics(*font_).ascent();
    const std::vector<std::string_view> lines = TipLines(Reply());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(platform::Gb18030ToUtf8(lines[i]));
        painter.drawText(QPoint(2, 1 + static_cast<int>(i) * lineHeight_ + ascent), line);
    }
}

std::string_view TipWindow::Reply() const {
    return std::string_view(text_.data(), strnlen(text_.data(), text_.size()));
}

} // namespace lumeqa::pinyinlib
