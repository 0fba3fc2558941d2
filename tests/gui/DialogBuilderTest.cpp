#include "DialogBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace lumeqa::platform;

namespace {

const char* const EveryKind = R"({
  "id": 1, "caption": "kinds", "font": {"face": "System", "size": 10}, "size": [200, 200],
  "controls": [
    {"id": 10, "kind": "pushbutton", "caption": "&Push", "rect": [1, 1, 40, 14], "styles": ["default"]},
    {"id": 11, "kind": "bitmapbutton", "caption": "&Bitmap", "rect": [45, 1, 40, 14]},
    {"id": 12, "kind": "checkbox", "caption": "Check", "rect": [1, 20, 40, 10], "styles": ["disabled"]},
    {"id": 13, "kind": "radiobutton", "caption": "r1", "rect": [1, 30, 40, 10]},
    {"id": 14, "kind": "radiobutton", "caption": "r2", "rect": [1, 40, 40, 10]},
    {"id": 15, "kind": "static", "caption": "label", "rect": [1, 50, 40, 8], "styles": ["group"]},
    {"id": 16, "kind": "radiobutton", "caption": "r3", "rect": [1, 60, 40, 10]},
    {"id": 17, "kind": "checkbox", "caption": "between", "rect": [1, 70, 40, 10]},
    {"id": 18, "kind": "radiobutton", "caption": "r4", "rect": [1, 80, 40, 10]},
    {"id": 19, "kind": "groupbox", "caption": "Frame", "rect": [0, 55, 100, 40]},
    {"id": 20, "kind": "edit", "rect": [50, 20, 40, 14], "styles": ["number", "border"]},
    {"id": 21, "kind": "edit", "rect": [50, 40, 40, 30], "styles": ["multiline", "vscroll"]},
    {"id": 22, "kind": "richedit", "rect": [100, 1, 90, 40], "styles": ["multiline", "vscroll", "border"]},
    {"id": 23, "kind": "listbox", "rect": [100, 50, 60, 40], "items": ["one", "two"]},
    {"id": 24, "kind": "combobox", "rect": [100, 100, 60, 80], "items": ["x", "y"], "styles": ["dropdownlist"]},
    {"id": 25, "kind": "progress", "rect": [1, 110, 90, 6]},
    {"id": 26, "kind": "static", "rect": [1, 120, 90, 6], "styles": ["hidden", "group"]},
    {"id": 27, "kind": "radiobutton", "caption": "r5", "rect": [1, 130, 40, 10]}
  ]})";

class DialogBuilderTest : public ::testing::Test {
  protected:
    void Build(DialogBuilder::Factory factory = {}) {
        auto t = DialogTemplate::Parse(EveryKind);
        ASSERT_TRUE(t);
        dialogTemplate = std::move(*t);
        parent = std::make_unique<QWidget>();
        DialogBuilder builder(units);
        builder.SetFactory(std::move(factory));
        controls = builder.Build(dialogTemplate, parent.get());
    }
    QWidget* W(int id) { return parent->findChild<QWidget*>(QString::number(id)); }

    DialogBaseUnits units{6, 13};
    DialogTemplate dialogTemplate;
    std::unique_ptr<QWidget> parent;
    std::vector<DialogBuilder::Control> controls;
};

TEST_F(DialogBuilderTest, EachKindGetsItsWidget) {
    Build();
    EXPECT_TRUE(qobject_cast<QPushButton*>(W(10)));
    EXPECT_TRUE(qobject_cast<QPushButton*>(W(11)));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(W(12)));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W(13)));
    EXPECT_TRUE(qobject_cast<QLabel*>(W(15)));
    EXPECT_TRUE(qobject_cast<QGroupBox*>(W(19)));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(W(20)));
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(W(21)));
    EXPECT_TRUE(qobject_cast<QTextEdit*>(W(22)));
    EXPECT_TRUE(qobject_cast<QListWidget*>(W(23)));
    EXPECT_TRUE(qobject_cast<QComboBox*>(W(24)));
    EXPECT_TRUE(qobject_cast<QProgressBar*>(W(25)));
    EXPECT_FALSE(W(10)->property("bitmapButton").toBool());
    EXPECT_TRUE(W(11)->property("bitmapButton").toBool());
    EXPECT_TRUE(qobject_cast<QPushButton*>(W(10))->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(W(11))->isDefault());
}

TEST_F(DialogBuilderTest, ControlsComeInTemplateOrderWithTheirIds) {
    Build();
    ASSERT_EQ(controls.size(), dialogTemplate.controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].control, &dialogTemplate.controls[i]);
        EXPECT_EQ(controls[i].widget->property("controlId").toInt(), dialogTemplate.controls[i].id);
        EXPECT_EQ(controls[i].widget->objectName(), QString::number(dialogTemplate.controls[i].id));
        EXPECT_EQ(controls[i].widget->parentWidget(), parent.get());
    }
}

TEST_F(DialogBuilderTest, PlacesByPixelsFromDialogUnits) {
    Build();
    for (const auto& c : controls) {
        QRect expected = DialogToPixels(c.control->rect, units);
        if (c.control->kind == ControlKind::ComboBox) {
            EXPECT_EQ(c.widget->x(), expected.x());
            EXPECT_EQ(c.widget->width(), expected.width());
            EXPECT_LT(c.widget->height(), expected.height()); // the closed box, not the list
        } else {
            EXPECT_EQ(c.widget->geometry(), expected) << c.control->id;
        }
    }
    EXPECT_EQ(W(10)->geometry(), QRect(2, 2, 60, 23));
}

TEST_F(DialogBuilderTest, StatesCaptionsAndItems) {
    Build();
    EXPECT_FALSE(W(12)->isEnabled());
    EXPECT_TRUE(W(13)->isEnabled());
    EXPECT_TRUE(W(26)->isHidden());
    EXPECT_FALSE(W(25)->isHidden());
    EXPECT_EQ(qobject_cast<QPushButton*>(W(10))->text(), "&Push");
    EXPECT_EQ(qobject_cast<QGroupBox*>(W(19))->title(), "Frame");
    auto* list = qobject_cast<QListWidget*>(W(23));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "two");
    auto* combo = qobject_cast<QComboBox*>(W(24));
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    auto* progress = qobject_cast<QProgressBar*>(W(25));
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 100);
}

TEST_F(DialogBuilderTest, RadioGroupsRunFromGroupStyleToGroupStyle) {
    Build();
    auto group = [&](int id) { return qobject_cast<QRadioButton*>(W(id))->group(); };
    ASSERT_TRUE(group(13));
    EXPECT_EQ(group(13), group(14));
    // 15 starts a group: 16 and 18 belong together although a check box stands between them.
    EXPECT_NE(group(16), group(13));
    EXPECT_EQ(group(16), group(18));
    EXPECT_NE(group(27), group(16));
    EXPECT_EQ(group(13)->buttons().size(), 2);
    EXPECT_EQ(group(16)->buttons().size(), 2);
    EXPECT_TRUE(group(13)->exclusive());

    auto* r1 = qobject_cast<QRadioButton*>(W(13));
    auto* r2 = qobject_cast<QRadioButton*>(W(14));
    auto* r3 = qobject_cast<QRadioButton*>(W(16));
    QTest::mouseClick(r1, Qt::LeftButton);
    QTest::mouseClick(r3, Qt::LeftButton);
    EXPECT_TRUE(r1->isChecked());
    EXPECT_TRUE(r3->isChecked());
    QTest::mouseClick(r2, Qt::LeftButton);
    EXPECT_FALSE(r1->isChecked());
    EXPECT_TRUE(r2->isChecked());
    EXPECT_TRUE(r3->isChecked());
}

TEST_F(DialogBuilderTest, GroupBoxesLieBehindAndLetTheMouseThrough) {
    Build();
    parent->resize(400, 400);
    QWidget* frame = W(19);
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Radio 16 lies inside the frame: a click there reaches the button, not the frame.
    QWidget* radio = W(16);
    QPoint inside = radio->geometry().center();
    EXPECT_EQ(parent->childAt(inside), radio);
    EXPECT_EQ(parent->children().indexOf(frame), 0); // lowest in the stacking order
}

TEST_F(DialogBuilderTest, NumberEditTakesDigitsOnly) {
    Build();
    auto* edit = qobject_cast<QLineEdit*>(W(20));
    QTest::keyClicks(edit, "a1b2-3");
    EXPECT_EQ(edit->text(), "123");
}

TEST_F(DialogBuilderTest, FactoryReplacesChosenControls) {
    std::vector<int> asked;
    Build([&](const ControlTemplate& c, QWidget* p) -> QWidget* {
        asked.push_back(c.id);
        if (c.kind == ControlKind::RichEdit) {
            auto* own = new QPlainTextEdit(p);
            own->setProperty("own", true);
            return own;
        }
        return nullptr;
    });
    EXPECT_EQ(asked.size(), dialogTemplate.controls.size());
    EXPECT_TRUE(W(22)->property("own").toBool());
    EXPECT_EQ(W(22)->geometry(), DialogToPixels(dialogTemplate.Control(22)->rect, units));
    EXPECT_TRUE(qobject_cast<QTextEdit*>(W(22)) == nullptr);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(W(20)));
}

} // namespace
