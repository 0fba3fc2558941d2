#include "DialogColors.h"
#include "QtColor.h"
#include "QtColorDialog.h"
#include "QtDesktopService.h"
#include "QtFileDialogs.h"
#include "QtMessageBoxes.h"
#include "UiServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lumeqa::platform;

namespace {

constexpr int WaitMs = 10000;

template <class Dialog> void WithNextDialog(std::function<void(Dialog*)> action) {
    QTimer::singleShot(0, [action] {
        (void)QTest::qWaitFor(
            [] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); }, WaitMs);
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            action(d);
    });
}

TEST(DesktopService, PathsBecomeFileUrlsAndAddressesStayAddresses) {
    EXPECT_EQ(QtDesktopService::UrlFor("https://example.org/lumeqa?x=1"),
              QUrl("https://example.org/lumeqa?x=1"));
    EXPECT_EQ(QtDesktopService::UrlFor("mailto:someone@example.org"),
              QUrl("mailto:someone@example.org"));
    EXPECT_EQ(QtDesktopService::UrlFor("file:///tmp/a.docx"), QUrl("file:///tmp/a.docx"));
    EXPECT_EQ(QtDesktopService::UrlFor("/tmp/结果 1.docx"),
              QUrl::fromLocalFile(QString::fromUtf8("/tmp/结果 1.docx")));
    EXPECT_EQ(QtDesktopService::UrlFor("dat/e2.dat"),
              QUrl::fromLocalFile(QDir::current().absoluteFilePath("dat/e2.dat")));
    EXPECT_TRUE(QtDesktopService::UrlFor("dat/e2.dat").isLocalFile());
    EXPECT_FALSE(QtDesktopService().Open(QString()));
}

TEST(ColorDialog, StartsAtTheColourAndReturnsTheChoice) {
    QtColorDialog dialog;
    QColor startedAt;
    WithNextDialog<QColorDialog>([&startedAt](QColorDialog* d) {
        startedAt = d->currentColor();
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    auto chosen = dialog.ChooseColor(nullptr, Rgb(0x80, 0x00, 0xFF));
    EXPECT_EQ(startedAt, QColor(0x80, 0x00, 0xFF));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, Rgb(0, 0, 255));
}

TEST(ColorDialog, CancelGivesNothing) {
    QtColorDialog dialog;
    WithNextDialog<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_FALSE(dialog.ChooseColor(nullptr, Rgb(1, 2, 3)).has_value());
}

TEST(FileDialogs, SaveDialogStartsAtTheNameAndReturnsThePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtFileDialogs dialogs;
    QString startedIn;
    WithNextDialog<QFileDialog>([&startedIn](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        d->selectFile(QString::fromUtf8("结果.txt"));
        QMetaObject::invokeMethod(d, "accept");
    });
    auto path = dialogs.GetSaveFileName(
        nullptr, {QString::fromUtf8("保存"), dir.path(), "out.txt", "Text (*.txt)", {}});
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QFileInfo(*path).fileName(), QString::fromUtf8("结果.txt"));
}

TEST(FileDialogs, ASavedNameWithoutExtensionGetsTheDefaultOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* typed;
        const char* saved;
    };
    for (const Case& c : {Case{"out", "out.h"}, Case{"out.txt", "out.txt"},
                          Case{"notes.", "notes."}, Case{"a.b.c", "a.b.c"}}) {
        QtFileDialogs dialogs;
        const QString typed = QString::fromUtf8(c.typed);
        WithNextDialog<QFileDialog>([&typed](QFileDialog* d) {
            d->selectFile(typed);
            QMetaObject::invokeMethod(d, "accept");
        });
        auto path = dialogs.GetSaveFileName(nullptr, {"save", dir.path(), {}, {}, "h"});
        ASSERT_TRUE(path.has_value()) << c.typed;
        EXPECT_EQ(QFileInfo(*path).fileName(), QString::fromUtf8(c.saved)) << c.typed;
    }
}

TEST(FileDialogs, DefaultSuffixTable) {
    struct Case {
        const char* path;
        const char* suffix;
        const char* result;
    };
    for (const Case& c :
         {Case{"/d/out", "h", "/d/out.h"}, Case{"/d.x/out", "h", "/d.x/out.h"},
          Case{"/d/out.txt", "h", "/d/out.txt"}, Case{"/d/out", "", "/d/out"}, Case{"", "h", ""}}) {
        EXPECT_EQ(WithDefaultSuffix(QString::fromUtf8(c.path), QString::fromUtf8(c.suffix)),
                  QString::fromUtf8(c.result))
            << c.path;
    }
}

TEST(FileDialogs, CancelledOpenGivesNothing) {
    QtFileDialogs dialogs;
    WithNextDialog<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(
        dialogs.GetOpenFileName(nullptr, {"open", QDir::tempPath(), {}, {}, {}}).has_value());
}

TEST(UiServices, TheQtBundleHasEveryService) {
    QtUiServices owner;
    UiServices s = owner.Services();
    EXPECT_TRUE(s.messageBoxes && s.fileDialogs && s.colorDialog && s.desktop);
    EXPECT_EQ(dynamic_cast<QtMessageBoxes*>(&owner.EngineMessages()),
              dynamic_cast<QtMessageBoxes*>(s.messageBoxes));
}

TEST(DialogColors, AppliedOnlyOnceSet) {
    DialogColors::Reset();
    QLabel plain;
    const QColor before = plain.palette().color(QPalette::Window);
    DialogColors::ApplyTo(&plain);
    EXPECT_EQ(plain.palette().color(QPalette::Window), before);
    EXPECT_FALSE(DialogColors::Current().has_value());

    DialogColors().SetDialogColors(Rgb(10, 20, 30), Rgb(40, 50, 60));
    ASSERT_TRUE(DialogColors::Current().has_value());
    EXPECT_EQ(DialogColors::Current()->background, Rgb(10, 20, 30));
    QLabel colored;
    DialogColors::ApplyTo(&colored);
    DialogColors::Reset();
    EXPECT_EQ(colored.palette().color(QPalette::Active, QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(colored.palette().color(QPalette::Inactive, QPalette::WindowText),
              QColor(40, 50, 60));
}

TEST(QtColor, ConvertsBothWays) {
    EXPECT_EQ(ToQColor(Rgb(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor::fromHsv(240, 255, 255)), Rgb(0, 0, 255));
}

} // namespace
