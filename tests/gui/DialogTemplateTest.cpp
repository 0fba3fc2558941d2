#include "DialogTemplate.h"
#include "AcceleratorTable.h"
#include "MenuTemplate.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>

using namespace lumeqa::platform;

namespace {

const char* const Minimal = R"({
  "id": 7, "caption": "Test", "font": {"face": "System", "size": 10}, "size": [100, 50],
  "styles": ["popup", "caption", "sysmenu"],
  "controls": [
    {"id": 1, "kind": "pushbutton", "caption": "OK", "rect": [1, 2, 3, 4], "styles": ["default"]},
    {"kind": "static", "caption": "label", "rect": [5, 6, 7, 8], "styles": ["group", "hidden"]},
    {"id": 9, "kind": "combobox", "rect": [0, 0, 40, 80], "items": ["a", "b"],
     "styles": ["dropdownlist"]}
  ]})";

TEST(DialogTemplate, ParsesEveryField) {
    QString error;
    auto t = DialogTemplate::Parse(Minimal, &error);
    ASSERT_TRUE(t.has_value()) << error.toStdString();
    EXPECT_EQ(t->id, 7);
    EXPECT_EQ(t->caption, "Test");
    EXPECT_EQ(t->fontFace, "System");
    EXPECT_EQ(t->fontPointSize, 10);
    EXPECT_EQ(t->size, QSize(100, 50));
    EXPECT_TRUE(t->Has(DialogCaption));
    EXPECT_FALSE(t->Has(DialogMaximizeBox));
    ASSERT_EQ(t->controls.size(), 3u);
    EXPECT_EQ(t->controls[0].id, 1);
    EXPECT_EQ(t->controls[0].kind, ControlKind::PushButton);
    EXPECT_EQ(t->controls[0].rect, QRect(1, 2, 3, 4));
    EXPECT_TRUE(t->controls[0].Has(StyleDefault));
    EXPECT_EQ(t->controls[1].id, -1);
    EXPECT_TRUE(t->controls[1].Has(StyleGroup));
    EXPECT_TRUE(t->controls[1].Has(StyleHidden));
    EXPECT_FALSE(t->controls[1].Has(StyleDisabled));
    EXPECT_EQ(t->controls[2].items, QStringList({"a", "b"}));
    EXPECT_EQ(t->Control(9), &t->controls[2]);
    EXPECT_EQ(t->Control(8), nullptr);
}

struct BadCase {
    const char* name;
    const char* json;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogTemplateErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(DialogTemplateErrors, AreRefusedWithAReason) {
    QString error;
    EXPECT_FALSE(DialogTemplate::Parse(GetParam().json, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogTemplateErrors,
    ::testing::Values(
        BadCase{"NotJson", "{"}, BadCase{"NotAnObject", "[1]"},
        BadCase{"NoId", R"({"font": {"face": "System", "size": 10}, "size": [1, 1]})"},
        BadCase{"NoFont", R"({"id": 1, "size": [1, 1]})"},
        BadCase{"BadSize", R"({"id": 1, "font": {"face": "S", "size": 10}, "size": [1]})"},
        BadCase{"UnknownDialogStyle",
                R"({"id": 1, "font": {"face": "S", "size": 10}, "size": [1, 1], "styles": ["x"]})"},
        BadCase{"UnknownKind", R"({"id": 1, "font": {"face": "S", "size": 10}, "size": [1, 1],
                "controls": [{"kind": "slider", "rect": [0, 0, 1, 1]}]})"},
        BadCase{"UnknownControlStyle", R"({"id": 1, "font": {"face": "S", "size": 10},
                "size": [1, 1], "controls": [{"kind": "edit", "rect": [0, 0, 1, 1],
                "styles": ["bold"]}]})"},
        BadCase{"ShortRect", R"({"id": 1, "font": {"face": "S", "size": 10}, "size": [1, 1],
                "controls": [{"kind": "edit", "rect": [0, 0, 1]}]})"},
        BadCase{"FractionalId", R"({"id": 1.5, "font": {"face": "S", "size": 10},
                "size": [1, 1]})"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DialogTemplate, TheProgramsTemplatesLoad) {
    for (int id : {100, 102, 134}) {
        QString error;
        auto t = DialogTemplate::Load(id, &error);
        ASSERT_TRUE(t.has_value()) << id << ": " << error.toStdString();
        EXPECT_EQ(t->id, id);
        // Control IDs are unique (controls without an ID excepted).
        std::set<int> ids;
        for (const auto& c : t->controls) {
            if (c.id != -1) {
                EXPECT_TRUE(ids.insert(c.id).second) << id << ": " << c.id;
            }
        }
    }
    EXPECT_FALSE(DialogTemplate::Load(99999).has_value());
}

TEST(DialogTemplate, AboutAndFontSizeTemplates) {
    auto about = DialogTemplate::Load(100);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->caption, QString::fromUtf8("关于Lumeqa"));
    EXPECT_EQ(about->size, QSize(252, 324));
    EXPECT_EQ(about->fontFace, QString::fromUtf8("宋体"));
    EXPECT_EQ(about->fontPointSize, 9);
    EXPECT_TRUE(about->controls.empty());

    auto fontSize = DialogTemplate::Load(134);
    ASSERT_TRUE(fontSize);
    EXPECT_EQ(fontSize->caption, QString::fromUtf8("输入字体大小"));
    EXPECT_EQ(fontSize->size, QSize(126, 81));
    ASSERT_EQ(fontSize->controls.size(), 3u);
    EXPECT_EQ(fontSize->controls[0].caption, QString::fromUtf8("请输入字体的大小(单位为象素):"));
    EXPECT_EQ(fontSize->controls[0].rect, QRect(7, 16, 112, 8));
    const ControlTemplate* edit = fontSize->Control(1032);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, ControlKind::Edit);
    EXPECT_TRUE(edit->Has(StyleNumber));
    EXPECT_EQ(edit->rect, QRect(40, 28, 36, 14));
    const ControlTemplate* ok = fontSize->Control(1);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->kind, ControlKind::BitmapButton);
    EXPECT_EQ(ok->caption, QString::fromUtf8("确定"));
    EXPECT_EQ(ok->rect, QRect(34, 49, 50, 14));
    EXPECT_TRUE(ok->Has(StyleDefault));
    EXPECT_EQ(fontSize->Control(2), nullptr); // no Cancel button
}

TEST(MenuTemplate, ParsesSeparatorsPopupsAndGrayedItems) {
    auto m = MenuTemplate::Parse(R"({"id": 5, "popups": [{"caption": "p", "items": [
        {"id": 10, "caption": "a\tCtrl+A"}, {"separator": true},
        {"caption": "sub", "items": [{"id": 11, "caption": "b", "grayed": true}]}]}]})");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->popups.size(), 1u);
    const auto& items = m->popups[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, "a\tCtrl+A");
    EXPECT_TRUE(items[1].separator);
    EXPECT_TRUE(items[2].IsPopup());
    EXPECT_TRUE(items[2].items[0].grayed);
    EXPECT_FALSE(
        MenuTemplate::Parse(R"({"id": 5, "popups": [{"items": [{"caption": "no id"}]}]})"));
    EXPECT_FALSE(MenuTemplate::Parse(R"({"id": 5})"));
}

TEST(AcceleratorTable, ParsesKeysAndRefusesOthers) {
    auto t = AcceleratorTable::Parse(R"({"id": 3, "entries": [{"keys": "Ctrl+Shift+F2",
        "command": 9}]})");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->entries.size(), 1u);
    EXPECT_EQ(t->CommandFor(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F2)),
              9);
    EXPECT_FALSE(AcceleratorTable::Parse(R"({"id": 3, "entries": [{"keys": "Ctrl+E, Ctrl+F",
        "command": 9}]})"));
    EXPECT_FALSE(AcceleratorTable::Parse(R"({"id": 3, "entries": [{"keys": "", "command": 9}]})"));
    EXPECT_FALSE(AcceleratorTable::Parse(R"({"id": 3, "entries": [{"keys": "Ctrl+E"}]})"));
}

} // namespace
