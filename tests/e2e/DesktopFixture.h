#pragma once

// The main window of the program on a real X server, with the real capture library and its
// capture engine, the real clipboard and the real desktop, beside another program's text
// field. Keys and pointer motion come through XTEST as the user's would.
#include "EditorProcess.h"
#include "MainWindowFixture.h"
#include "XTestInput.h"

#include <QImage>
#include <QString>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace lumeqa::platform {
class X11Windows;
class X11DesktopWindows;
class X11KeySynthesizer;
} // namespace lumeqa::platform

namespace lumeqa::capture {
class PinyinLibraryLink;
}

namespace lumeqa::e2e {

class DesktopTest : public test::MainWindowTest {
  protected:
    DesktopTest();
    ~DesktopTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the main window with the real libraries and desktop, at the top left.
    void OpenOnDesktop();
    // Turns a check box of the main window on and waits until it reads checked.
    void TurnOn(int id);

    // The pointer goes into a character of the editor's field, `part` of its width from its
    // left edge.
    void PointAtEditor(int index, double part = 0.5);
    // The pointer goes over the main window's input box.
    void PointAtInputBox();

    // What the conversion of a text with the last options word gives, as the clipboard
    // replacement pastes it and as the tip shows it (trailing white space removed).
    QString Converted(const std::string& utf8);
    QString TipText(const std::string& utf8);

    // The tip window of the capture library while it is shown, else null.
    QWidget* ShownTip() const;
    // The tip as it would look showing `text` (UTF-8 lines) at its size.
    QImage TipImage(const QString& text, QSize size) const;

    // The message boxes that opened during the test (closed at once), as "caption: text".
    std::vector<QString> unexpectedBoxes;

    EditorProcess editor;
    XTestInput input;

  private:
    std::unique_ptr<platform::X11Windows> x11_;
    std::unique_ptr<platform::X11DesktopWindows> desktop_;
    std::unique_ptr<platform::X11KeySynthesizer> keys_;
    std::unique_ptr<capture::PinyinLibraryLink> pinyin_;
    QTimer boxGuard_;
};

} // namespace lumeqa::e2e
