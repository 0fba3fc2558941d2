#include "CInputEdit.h"
#include "CResultEdit.h"
#include "ControlsTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>

using namespace lumeqa;
using controls::CInputEdit;
using controls::CResultEdit;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using test::CallbackWindow;
using test::Gb;

namespace {

struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool converts;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.name;
}

class InputEnterTest : public ::testing::TestWithParam<EnterCase> {};

// The owner sees the text as it stands when the message arrives.
TEST_P(InputEnterTest, TheLineBreakIsInTheTextWhenTheOwnerHearsOfEnter) {
    CInputEdit edit;
    std::vector<std::string> textsAtMessage;
    std::vector<std::pair<WPARAM, LPARAM>> params;
    CallbackWindow owner([&](UINT m, WPARAM w, LPARAM l) {
        if (m == platform::WM_CONVERT_ENTER) {
            textsAtMessage.push_back(edit.TextGb());
            params.emplace_back(w, l);
        }
    });
    edit.SetNotifyWindow(owner.handle);
    edit.SetTextGb(Gb("中b"));
    QTextCursor c = edit.textCursor();
    c.setPosition(1);
    edit.setTextCursor(c);
    edit.show();
    QTest::keyClick(&edit, GetParam().key, GetParam().modifiers);

    if (GetParam().converts) {
        ASSERT_EQ(textsAtMessage.size(), 1u);
        EXPECT_EQ(textsAtMessage[0], Gb("中\r\nb"));
        EXPECT_EQ(params[0], std::make_pair(WPARAM{0}, LPARAM{0}));
    } else {
        EXPECT_TRUE(textsAtMessage.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputEnterTest,
    ::testing::Values(EnterCase{"Return", Qt::Key_Return, Qt::NoModifier, true},
                      EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
                      EnterCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, true},
                      EnterCase{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, false},
                      EnterCase{"Letter", Qt::Key_A, Qt::NoModifier, false},
                      EnterCase{"Tab", Qt::Key_Tab, Qt::NoModifier, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(InputEdit, WithoutAnOwnerTheNearestWindowWithAHandleHearsOfEnter) {
    QWidget top;
    int heard = 0;
    CallbackWindow window(
        [&](UINT m, WPARAM, LPARAM) {
            if (m == platform::WM_CONVERT_ENTER)
                ++heard;
        },
        &top);
    QWidget middle(&top);
    auto* edit = new CInputEdit(&middle);
    top.show();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(heard, 1);
}

TEST(InputEdit, TextRoundTripsAsGb18030WithCrLf) {
    CInputEdit edit;
    for (const char* text : {"", "a", "中文\r\n第二行", "😀\r\n\r\nĀ", "x\r\n"}) {
        edit.SetTextGb(Gb(text));
        EXPECT_EQ(edit.TextGb(), Gb(text)) << text;
    }
    // A lone CR or LF ends a line too; both come back as CR LF.
    edit.SetTextGb(Gb("a\rb\nc"));
    EXPECT_EQ(edit.TextGb(), Gb("a\r\nb\r\nc"));
}

// ---- the wheel rule, in both boxes ----

struct WheelCase {
    const char* name;
    QPoint angle;
    int lines; // lines scrolled by the rule before the usual handling: -1 up, +1 down, 0 none
};

void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

template <class Box> std::unique_ptr<QTextEdit> MakeBox() {
    return std::make_unique<Box>();
}

void Fill(QTextEdit& box) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString::fromUtf8("第%1行 line\n").arg(i);
    box.setPlainText(text);
    box.setLineWrapMode(QTextEdit::NoWrap);
    box.resize(300, 200);
    box.show();
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum() / 2);
}

int LineHeight(const QTextEdit& box) {
    return static_cast<int>(std::lround(box.document()->begin().layout()->lineAt(0).height()));
}

int WheelBy(QTextEdit& box, QPoint angle) {
    const int before = box.verticalScrollBar()->value();
    QPointF at(20, 20);
    QWheelEvent wheel(at, box.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &wheel);
    return box.verticalScrollBar()->value() - before;
}

class WheelTest : public ::testing::TestWithParam<std::tuple<int, WheelCase>> {};

// Compared with a plain text box under the same step, the box scrolls one more line the rule's
// way.
TEST_P(WheelTest, OneLineFirstThenTheUsualScrolling) {
    const auto& [kind, c] = GetParam();
    std::unique_ptr<QTextEdit> box = kind == 0 ? MakeBox<CInputEdit>() : MakeBox<CResultEdit>();
    QTextEdit plain;
    Fill(*box);
    Fill(plain);
    ASSERT_EQ(box->verticalScrollBar()->value(), plain.verticalScrollBar()->value());
    const int line = LineHeight(*box);
    ASSERT_GT(line, 0);

    const int usual = WheelBy(plain, c.angle);
    const int ours = WheelBy(*box, c.angle);
    EXPECT_EQ(ours - usual, c.lines * line);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WheelTest,
    ::testing::Combine(::testing::Values(0, 1),
                       ::testing::Values(WheelCase{"Up120", QPoint(0, 120), -1},
                                         WheelCase{"Up12", QPoint(0, 12), -1},
                                         WheelCase{"Up11CountsAsDown", QPoint(0, 11), 1},
                                         WheelCase{"Up1CountsAsDown", QPoint(0, 1), 1},
                                         WheelCase{"Down120", QPoint(0, -120), 1},
                                         WheelCase{"Down11", QPoint(0, -11), 1},
                                         WheelCase{"SidewaysOnly", QPoint(120, 0), 0})),
    [](const auto& tp) {
        return std::string(std::get<0>(tp.param) == 0 ? "Input" : "Result") +
               std::get<1>(tp.param).name;
    });

} // namespace
