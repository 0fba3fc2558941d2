#include "CDuoYinPopup.h"

#include "ClipboardText.h"
#include "DuoYinMessages.h"
#include "FontFaces.h"
#include "MessageBoxService.h"
#include "PopupList.h"
#include "TextCodec.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace lumeqa::exports {

using namespace lumeqa::platform;

namespace {

const char* const PopupFace = "宋体";
constexpr int NormalWeight = 400;

QString Text(const std::string& gb) {
    return QString::fromUtf8(Gb18030ToUtf8(gb));
}

} // namespace

CDuoYinPopup::CDuoYinPopup(HWND owner, MessageBoxService& boxes, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), owner_(owner),
      boxes_(boxes) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The pointing hand with its hot spot at (5, 0).
    const QPixmap hand(QStringLiteral(":/images/137.png"));
    if (hand.isNull())
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(QCursor(hand, 5, 0));
    setWindowOpacity(Alpha / 255.0);
    RecreateFont(fontSize_);
}

void CDuoYinPopup::SetLook(int fontSize, QColor back, QColor text) {
    back_ = back;
    text_ = text;
    RecreateFont(fontSize);
}

void CDuoYinPopup::RecreateFont(int fontSize) {
    fontSize_ = fontSize > 0 ? fontSize : 1;
    font_ = FontFaces::PixelFont(QString::fromUtf8(PopupFace), fontSize_, NormalWeight);
    setFont(font_);
    update();
}

void CDuoYinPopup::ShowList(const std::string& tip, const std::string& list, QPoint screenPoint) {
    tip_ = tip;
    list_ = list;
    show();
    const QFontMetrics metrics(font_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const PopupList::Rect r =
        PopupList(tip_, list_)
            .Place(screenPoint.x(), screenPoint.y(), fontSize_, screenWidth,
                   [&metrics](char c) { return metrics.horizontalAdvance(QChar::fromLatin1(c)); });
    setGeometry(r.left, r.top, r.width, r.height);
    raise();
    update();
}

void CDuoYinPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font_);
    painter.fillRect(rect(), back_);
    painter.setPen(text_);
    const int f = fontSize_;
    std::string tip = tip_;
    while (!tip.empty() && (tip.back() == '\n' || tip.back() == '\r'))
        tip.pop_back();
    painter.drawText(QRect(2, 0, width(), f), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     Text(tip));
    int k = 1;
    for (const std::string& line : PopupList(tip_, list_).Lines()) {
        painter.drawText(QRect(2, f * k, width(), f),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text(line));
        ++k;
    }
}

void CDuoYinPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int n = static_cast<int>(event->position().y()) / fontSize_;
    if (n <= 0) {
        hide();
        return;
    }
    const std::string reading = PopupList(tip_, list_).ReadingOf(n);
    messages::SendDuoYinApply(owner_, reading);
    hide();
}

void CDuoYinPopup::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return;
    ClipboardText::Set(PopupList(tip_, list_).ClipboardText());
    boxes_.MessageBox(this, QString::fromUtf8("多音字已经复制到剪切板!"), QString(), MB_OK);
}

} // namespace lumeqa::exports
