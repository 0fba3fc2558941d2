#include "AcceleratorTable.h"
#include "AcceleratorTranslator.h"
#include "RecordingWindow.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace lumeqa::platform;
using lumeqa::test::RecordingWindow;

namespace {

TEST(AcceleratorTable, CtrlEClearsAndNothingElseDoes) {
    auto t = AcceleratorTable::Load(148);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->CommandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_E)), 32779);
    EXPECT_EQ(t->CommandFor(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_E)),
              32779);
    EXPECT_FALSE(t->CommandFor(QKeyCombination(Qt::NoModifier, Qt::Key_E)));
    EXPECT_FALSE(
        t->CommandFor(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E)));
    EXPECT_FALSE(t->CommandFor(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_E)));
    EXPECT_FALSE(t->CommandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_R)));
}

// Counts the presses of the E key that reach a widget.
class KeyCounter : public QObject {
  public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_E)
            ++presses;
        return false;
    }
};

TEST(AcceleratorTranslator, WorksWhileAnotherDialogHasTheFocus) {
    RecordingWindow mainWindow;
    auto table = AcceleratorTable::Load(148);
    ASSERT_TRUE(table);
    auto translator = std::make_unique<AcceleratorTranslator>(*table, mainWindow.handle);

    // Some other dialog of the program, with the focus in its edit box.
    QDialog other;
    auto* edit = new QLineEdit(&other);
    (new QVBoxLayout(&other))->addWidget(edit);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    KeyCounter counter;
    edit->installEventFilter(&counter);

    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(mainWindow.Log().size(), 1u); // once, although the key travels to the dialog too
    EXPECT_EQ(mainWindow.Log()[0].message, WM_COMMAND);
    EXPECT_EQ(mainWindow.Log()[0].wParam, MAKEWPARAM(32779, CommandFromAccelerator));
    EXPECT_EQ(counter.presses, 1); // and then goes on to the edit box

    QTest::keyClicks(edit, "e");
    EXPECT_EQ(edit->text(), "e");
    EXPECT_EQ(mainWindow.Log().size(), 1u);

    translator.reset();
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(mainWindow.Log().size(), 1u);
}

} // namespace
