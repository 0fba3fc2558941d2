// lumeqa: the desktop program.
#include "CConverterApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumeqa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumeqa"));
    QApplication::setDesktopFileName(QStringLiteral("lumeqa"));
    lumeqa::app::CConverterApp program;
    program.InitInstance();
    return 0;
}
