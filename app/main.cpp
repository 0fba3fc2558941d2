// lumeqa: the desktop program.
#include "CConverterApp.h"
#include "DisplaySession.h"

#include <QApplication>

int main(int argc, char** argv) {
    // On a Wayland session the program runs on XWayland, where its X11 features can work.
    lumeqa::platform::DisplaySession::PreferX11();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumeqa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumeqa"));
    QApplication::setDesktopFileName(QStringLiteral("lumeqa"));
    lumeqa::app::CConverterApp program;
    program.InitInstance();
    return 0;
}
