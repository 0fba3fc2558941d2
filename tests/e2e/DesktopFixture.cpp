#include "DesktopFixture.h"

#include "CInputEdit.h"
#include "ControlIds.h"
#include "FontFaces.h"
#include "LoadSettings.h"
#include "PinyinLibraryLink.h"
#include "X11DesktopWindows.h"
#include "X11KeySynthesizer.h"
#include "X11Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace lumeqa::e2e {

namespace {

QColor ColorOf(platform::ColorRef c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

DesktopTest::DesktopTest() {
    // A library's message box would wait for a click that never comes: it is noted and closed.
    boxGuard_.setInterval(50);
    QObject::connect(&boxGuard_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QString text = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral(": ") + box->text();
        unexpectedBoxes.push_back(text);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    boxGuard_.start();
}

DesktopTest::~DesktopTest() = default;

void DesktopTest::SetUp() {
    ASSERT_TRUE(input.Ready()) << "no X server with the XTEST extension on $DISPLAY";
    // What an earlier test left on the clipboard is not this test's text.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(editor.Start()) << editor.Errors().toStdString();
}

void DesktopTest::TearDown() {
    // The capture library stays loaded for the next test, and its hotkeys with it: they end
    // as the user ends them, with the watch.
    if (window) {
        QAbstractButton* watch = Button(app::ids::ClipboardWatch);
        if (watch && watch->isChecked())
            watch->click();
    }
    Close();
    pinyin_.reset();
    keys_.reset();
    desktop_.reset();
    x11_.reset();
    EXPECT_TRUE(unexpectedBoxes.empty()) << unexpectedBoxes.front().toStdString();
}

void DesktopTest::OpenOnDesktop() {
    app::MainWindowContext context = PrepareContext();
    pinyin_ = capture::PinyinLibraryLink::Open();
    ASSERT_NE(pinyin_, nullptr) << "the program was built without libPinyin";
    context.capture = pinyin_.get();
    context.hotkeys = pinyin_.get();
    x11_ = std::make_unique<platform::X11Windows>();
    ASSERT_TRUE(x11_->Connected());
    desktop_ = std::make_unique<platform::X11DesktopWindows>(*x11_);
    keys_ = std::make_unique<platform::X11KeySynthesizer>(*x11_);
    context.desktopWindows = desktop_.get();
    context.keys = keys_.get();
    OpenWith(std::move(context), true);
}

void DesktopTest::TurnOn(int id) {
    QAbstractButton* box = Button(id);
    ASSERT_NE(box, nullptr) << id;
    if (!box->isChecked())
        Click(id);
    ASSERT_TRUE(box->isChecked()) << id;
}

void DesktopTest::PointAtEditor(int index, double part) {
    std::optional<QPoint> point = editor.CharacterPoint(index, part);
    ASSERT_TRUE(point.has_value());
    input.MovePointer(point->x(), point->y());
}

void DesktopTest::PointAtInputBox() {
    QWidget* box = window->InputBox();
    const QPoint point = box->mapToGlobal(box->rect().center());
    input.MovePointer(point.x(), point.y());
}

QString DesktopTest::Converted(const std::string& utf8) {
    return QString::fromStdString(Expected(utf8, state.LastOptions));
}

QString DesktopTest::TipText(const std::string& utf8) {
    QString text = Converted(utf8);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QWidget* DesktopTest::ShownTip() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("OrlinWndClass") && widget->isVisible() &&
            widget->width() > 1 && widget->height() > 1)
            return widget;
    }
    return nullptr;
}

QImage DesktopTest::TipImage(const QString& text, QSize size) const {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), ColorOf(settings.BackColor));
    const QFont font =
        platform::FontFaces::PixelFont(QString::fromUtf8("宋体"), settings.FontSize, 700);
    painter.setFont(font);
    painter.setPen(ColorOf(settings.TextColor));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int ascent = QFontMetrics(font).ascent();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(2, 1 + i * settings.FontSize + ascent), lines[i]);
    painter.end();
    return pixmap.toImage();
}

} // namespace lumeqa::e2e
