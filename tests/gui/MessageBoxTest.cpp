#include "DialogColors.h"
#include "QtColor.h"
#include "QtMessageBoxes.h"
#include "TextCodec.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace lumeqa::platform;

namespace {

constexpr int WaitMs = 10000;

struct Shown {
    QString title, text;
    QColor background, textColor;
    int buttons = 0;
    bool seen = false;
};

// Presses the button `press` of the next message box and notes what it showed.
void AnswerNextBox(Shown& shown, QMessageBox::StandardButton press) {
    QTimer::singleShot(0, [&shown, press] {
        (void)QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, WaitMs);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.background = box->palette().color(QPalette::Window);
        shown.textColor = box->palette().color(QPalette::WindowText);
        shown.buttons = static_cast<int>(box->standardButtons());
        QTest::mouseClick(box->button(press), Qt::LeftButton);
    });
}

struct BoxCase {
    const char* name;
    unsigned type;
    QMessageBox::StandardButton press;
    int buttons;
    int result;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxAnswers : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswers, ReturnThePressedButton) {
    const BoxCase& c = GetParam();
    QtMessageBoxes boxes;
    Shown shown;
    AnswerNextBox(shown, c.press);
    EXPECT_EQ(boxes.MessageBox(nullptr, "text", "caption", c.type), c.result);
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswers,
    ::testing::Values(BoxCase{"Ok", MB_OK, QMessageBox::Ok, QMessageBox::Ok, IDOK},
                      BoxCase{"Yes", MB_YESNO, QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No,
                              IDYES},
                      BoxCase{"No", MB_YESNO | MB_ICONQUESTION, QMessageBox::No,
                              QMessageBox::Yes | QMessageBox::No, IDNO},
                      BoxCase{"Cancel", MB_OKCANCEL, QMessageBox::Cancel,
                              QMessageBox::Ok | QMessageBox::Cancel, IDCANCEL},
                      BoxCase{"ThreeButtons", MB_YESNOCANCEL, QMessageBox::Cancel,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, IDCANCEL}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MessageBox, ShowsTextCaptionAndTheDialogColours) {
    DialogColors().SetDialogColors(Rgb(0, 0x77, 0x77), Rgb(0xFF, 0x77, 0xFF));
    QtMessageBoxes boxes;
    Shown shown;
    AnswerNextBox(shown, QMessageBox::Ok);
    const QString text = QString::fromUtf8(" 太长了!\n\t--Tovrik");
    boxes.MessageBox(nullptr, text, QString::fromUtf8("提示"), MB_OK);
    DialogColors::Reset();
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.title, QString::fromUtf8("提示"));
    EXPECT_EQ(shown.background, ToQColor(Rgb(0, 0x77, 0x77)));
    EXPECT_EQ(shown.textColor, ToQColor(Rgb(0xFF, 0x77, 0xFF)));
}

TEST(MessageBox, EmptyCaptionIsTheProgramsName) {
    QtMessageBoxes boxes;
    Shown shown;
    AnswerNextBox(shown, QMessageBox::Ok);
    boxes.MessageBox(nullptr, "x", QString(), MB_OK);
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.title, QApplication::applicationDisplayName());
    EXPECT_FALSE(shown.title.isEmpty());
}

TEST(MessageBox, EngineMessagesAreShownFromGb18030) {
    QtMessageBoxes boxes;
    lumeqa::MessageService& engineSide = boxes;
    Shown shown;
    AnswerNextBox(shown, QMessageBox::Ok);
    engineSide.ShowMessage(Utf8ToGb18030("词典文件损坏\n\t--Tovrik"), Utf8ToGb18030("Vantaleo"));
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.text, QString::fromUtf8("词典文件损坏\n\t--Tovrik"));
    EXPECT_EQ(shown.title, "Vantaleo");
}

} // namespace
