// The end-to-end tests run inside one QApplication on the X server of $DISPLAY (run-e2e.sh
// starts a private one).
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "e2e: no $DISPLAY; run the tests through run-e2e.sh\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumeqa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumeqa"));
    return RUN_ALL_TESTS();
}
