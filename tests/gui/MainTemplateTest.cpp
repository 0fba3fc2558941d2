// The main window's template 102, built as the program builds it, checked control by control.
#include "CDialog.h"
#include "MessageMap.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace lumeqa::platform;

namespace {

struct Expected {
    int id;
    const char* caption; // UTF-8; nullptr: no caption to check
    QRect rect;          // dialog units
};

// The controls of the main window with their captions and rectangles.
const Expected Controls[] = {
    {1043, "从剪切板粘贴(&V)", {133, 1, 51, 14}},
    {1000, nullptr, {3, 17, 365, 75}},
    {1001, nullptr, {3, 96, 365, 84}},
    {1040, "复制到剪切板(&C)", {11, 181, 51, 14}},
    {1, "转换(&O)", {140, 181, 51, 14}},
    {1041, "关于(&A)", {273, 181, 51, 14}},
    {1023, "只是拼音", {82, 206, 64, 10}},
    {1024, "上拼音下汉字", {82, 218, 64, 10}},
    {1025, "上汉字下拼音", {82, 230, 64, 10}},
    {1026, "左汉字右拼音", {82, 242, 64, 10}},
    {1027, "左拼音右汉字", {82, 254, 64, 10}},
    {1042, "转换结果", {66, 184, 41, 8}},
    {1029, "拼音转换输出选项", {3, 196, 206, 70}},
    {1010, "包括声调(数字)", {6, 205, 73, 12}},
    {1014, "包括声调(注音)", {6, 217, 73, 12}},
    {1011, "只是汉字的拼音", {6, 229, 73, 12}},
    {1012, "加上空格", {6, 241, 65, 12}},
    {1015, "a->ɑ g->ɡ v->ü", {6, 252, 65, 12}},
    {1017, "首字母大写", {151, 205, 52, 10}},
    {1019, "全小写", {151, 217, 40, 10}},
    {1018, "全大写", {151, 229, 40, 10}},
    {1030, "只是首字母", {151, 242, 56, 10}},
    {1031, "编辑多音字", {151, 255, 56, 10}},
    {1033, "屏幕抓词(移动鼠标到汉字上, 按下Ctrl键)", {212, 205, 156, 12}},
    {1013, "支持繁体字", {212, 217, 60, 12}},
    {1028, "日语注音(需安装MS日语输入法)", {212, 230, 128, 10}},
    {1016, "输出Orvena", {212, 242, 66, 12}},
    {1022, "其他实用功能", {210, 196, 158, 70}},
    {1035, "检测剪贴板", {212, 255, 62, 10}},
    {1021, "输出五笔编码", {282, 254, 76, 10}},
    {1069, "", {351, 180, 17, 6}},
    {1034, "注音符号", {282, 241, 48, 10}},
    {1036, "支持分词", {282, 218, 48, 10}},
    {1094, nullptr, {3, 91, 365, 6}},
    {1095, nullptr, {3, 93, 365, 6}},
};

// The main window's class as the next layer will write it: it records its commands.
class MainDialog : public CDialog {
  public:
    MainDialog() : CDialog(102) {}
    std::vector<int> commands;

  protected:
    bool HandleMessage(UINT m, WPARAM w, LPARAM, LRESULT&) override {
        if (m != WM_COMMAND)
            return false;
        commands.push_back(static_cast<int>(LOWORD(w)));
        return LOWORD(w) == IDOK; // OK converts; it never closes the window
    }
};

class MainTemplate : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog = std::make_unique<MainDialog>();
        ASSERT_TRUE(dialog->Create());
    }
    QAbstractButton* Button(int id) { return dialog->ControlAs<QAbstractButton>(id); }
    std::unique_ptr<MainDialog> dialog;
};

TEST_F(MainTemplate, WindowTakesItsCaptionAndSizeFromTheSystemFont) {
    EXPECT_EQ(dialog->windowTitle(), "Lumeqa");
    EXPECT_EQ(dialog->BaseUnits(), (DialogBaseUnits{8, 16}));
    EXPECT_EQ(dialog->size(), QSize(742, 538));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainTemplate, EveryControlHasItsCaptionAndPlace) {
    EXPECT_EQ(dialog->Controls().size(), std::size(Controls) + 1); // and the unnamed label
    for (const Expected& e : Controls) {
        QWidget* w = dialog->Control(e.id);
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_EQ(w, dialog->findChild<QWidget*>(QString::number(e.id)));
        EXPECT_EQ(w->geometry(), DialogToPixels(e.rect, {8, 16})) << e.id;
        if (e.caption) {
            EXPECT_EQ(dialog->ItemText(e.id).toStdString(), e.caption) << e.id;
        }
    }
    // Two pixels a unit: the paste button sits at 266, 2 and is 102 by 28.
    EXPECT_EQ(dialog->Control(1043)->geometry(), QRect(266, 2, 102, 28));
    const auto& label = dialog->Controls()[28];
    EXPECT_EQ(label.control->id, -1);
    EXPECT_EQ(qobject_cast<QLabel*>(label.widget)->text().toStdString(),
              "输入或粘贴进要转换的文字:");
    EXPECT_EQ(label.widget->geometry(), QRect(6, 6, 254, 22));
}

TEST_F(MainTemplate, KindsOfTheControls) {
    for (int id : {1043, 1040, 1, 1041, 1069})
        EXPECT_TRUE(dialog->Control(id)->property("bitmapButton").toBool()) << id;
    EXPECT_TRUE(dialog->ControlAs<QPushButton>(1)->isDefault());
    EXPECT_TRUE(dialog->ControlAs<QTextEdit>(1000));
    EXPECT_TRUE(dialog->ControlAs<QTextEdit>(1001));
    for (int id : {1023, 1024, 1025, 1026, 1027, 1017, 1018, 1019})
        EXPECT_TRUE(dialog->ControlAs<QRadioButton>(id)) << id;
    for (int id :
         {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1021, 1028, 1030, 1031, 1033, 1034, 1035, 1036})
        EXPECT_TRUE(dialog->ControlAs<QCheckBox>(id)) << id;
    EXPECT_TRUE(dialog->ControlAs<QGroupBox>(1029));
    EXPECT_TRUE(dialog->ControlAs<QGroupBox>(1022));
    EXPECT_TRUE(dialog->ControlAs<QProgressBar>(1094));
    EXPECT_TRUE(dialog->ControlAs<QLabel>(1095));
}

TEST_F(MainTemplate, DisabledAndHiddenStates) {
    EXPECT_FALSE(dialog->Control(1028)->isEnabled());
    EXPECT_TRUE(dialog->Control(1095)->isHidden());
    int disabled = 0, hidden = 0;
    for (const auto& c : dialog->Controls()) {
        disabled += !c.widget->isEnabled();
        hidden += c.widget->isHidden();
    }
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(hidden, 1);
    // Every check box and radio button starts unchecked.
    for (const auto& c : dialog->Controls()) {
        if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) {
            EXPECT_FALSE(b->isChecked()) << c.control->id;
        }
    }
}

TEST_F(MainTemplate, LayoutAndCaseRadiosAreTwoGroups) {
    QButtonGroup* layout = Button(1023)->group();
    QButtonGroup* letterCase = Button(1017)->group();
    ASSERT_TRUE(layout && letterCase);
    EXPECT_NE(layout, letterCase);
    for (int id : {1024, 1025, 1026, 1027})
        EXPECT_EQ(Button(id)->group(), layout) << id;
    for (int id : {1019, 1018})
        EXPECT_EQ(Button(id)->group(), letterCase) << id;
    EXPECT_EQ(layout->buttons().size(), 5);
    EXPECT_EQ(letterCase->buttons().size(), 3);

    QTest::mouseClick(Button(1023), Qt::LeftButton);
    QTest::mouseClick(Button(1017), Qt::LeftButton);
    EXPECT_TRUE(Button(1023)->isChecked());
    EXPECT_TRUE(Button(1017)->isChecked());
    QTest::mouseClick(Button(1024), Qt::LeftButton);
    EXPECT_FALSE(Button(1023)->isChecked());
    EXPECT_TRUE(Button(1024)->isChecked());
    EXPECT_TRUE(Button(1017)->isChecked());
    QTest::mouseClick(Button(1018), Qt::LeftButton);
    EXPECT_FALSE(Button(1017)->isChecked());
    EXPECT_TRUE(Button(1024)->isChecked());
    // Clicking checks a check box regardless of the radios.
    QTest::mouseClick(Button(1030), Qt::LeftButton);
    EXPECT_TRUE(Button(1030)->isChecked());
    EXPECT_TRUE(Button(1018)->isChecked());
}

TEST_F(MainTemplate, ControlsInsideTheFramesGetTheMouse) {
    for (int id : {1010, 1015, 1017, 1031, 1033, 1016, 1035, 1036, 1021}) {
        QWidget* w = dialog->Control(id);
        EXPECT_EQ(dialog->childAt(w->geometry().center()), w) << id;
    }
}

TEST_F(MainTemplate, TabOrderIsTheTemplateOrder) {
    std::vector<int> order;
    QWidget* start = dialog->Control(1043);
    QWidget* w = start;
    do {
        int id = w->property("controlId").toInt();
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(id);
        w = w->nextInFocusChain();
    } while (w != start && order.size() < 200);
    std::vector<int> expected;
    for (const auto& c : dialog->Controls())
        if (c.widget->focusPolicy() & Qt::TabFocus)
            expected.push_back(c.control->id);
    // The focus chain may hold the scroll bars of the boxes; the controls keep their order.
    std::vector<int> controlsOnly;
    for (int id : order)
        if (std::find(expected.begin(), expected.end(), id) != expected.end() &&
            std::find(controlsOnly.begin(), controlsOnly.end(), id) == controlsOnly.end())
            controlsOnly.push_back(id);
    EXPECT_EQ(controlsOnly, expected);
    EXPECT_GE(expected.size(), 25u);
}

TEST_F(MainTemplate, ClicksBecomeCommandsAndOkDoesNotClose) {
    dialog->show();
    QTest::mouseClick(Button(1043), Qt::LeftButton);
    QTest::mouseClick(Button(1010), Qt::LeftButton);
    QTest::mouseClick(Button(1), Qt::LeftButton);
    QTest::keyClick(Button(1012), Qt::Key_Return); // Enter outside the boxes: the OK button
    EXPECT_EQ(dialog->commands, (std::vector<int>{1043, 1010, 1, 1}));
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape); // Esc closes
    EXPECT_EQ(dialog->commands.back(), IDCANCEL);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MainTemplate, DisabledControlsSendNothing) {
    QTest::mouseClick(Button(1028), Qt::LeftButton);
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_FALSE(Button(1028)->isChecked());
}

} // namespace
