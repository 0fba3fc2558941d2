#include "MenuBuilder.h"
#include "MenuTemplate.h"
#include "RecordingWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace lumeqa::platform;
using lumeqa::test::RecordingWindow;

namespace {

constexpr int WaitMs = 10000;

TEST(RightButtonMenu, HasTheCommandsInOrder) {
    auto menu = MenuTemplate::Load(133);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0].caption, "right_menu");
    std::vector<int> ids;
    for (const MenuItem& item : menu->popups[0].items)
        ids.push_back(item.separator ? 0 : item.id);
    EXPECT_EQ(ids, (std::vector<int>{32779, 32781, 32784, 0,     32777, 32778, 32780, 32788,
                                     0,     32771, 32772, 32774, 32775, 32786, 32785, 0,
                                     32787, 32783, 32782, 32776, 0,     32773}));
    EXPECT_EQ(menu->popups[0].items[0].caption, QString::fromUtf8("清空编辑框(&E)\tCtrl+E"));
    EXPECT_EQ(menu->popups[0].items[7].caption, QString::fromUtf8("结果导出为html网页(N)..."));
    EXPECT_EQ(menu->popups[0].items.back().caption, QString::fromUtf8("关于(&H)..."));
}

TEST(MenuBuilder, ActionsCarryTheirIdsAndPostCommands) {
    RecordingWindow owner;
    auto menuTemplate = MenuTemplate::Load(133);
    ASSERT_TRUE(menuTemplate);
    std::unique_ptr<QMenu> menu(MenuBuilder::BuildPopup(menuTemplate->popups[0], owner.handle));
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 22);
    EXPECT_TRUE(actions[3]->isSeparator());
    QAction* clear = menu->findChild<QAction*>("32779");
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->data().toInt(), 32779);
    EXPECT_EQ(clear->text(), QString::fromUtf8("清空编辑框(&E)\tCtrl+E"));
    clear->trigger();
    EXPECT_TRUE(owner.Log().empty()); // posted: it comes once the menu has closed
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.Log().empty(); }, WaitMs));
    EXPECT_EQ(owner.Log()[0].message, WM_COMMAND);
    EXPECT_EQ(owner.Log()[0].wParam, MAKEWPARAM(32779, CommandFromMenu));
}

TEST(MenuBuilder, GrayedItemsAndSubmenus) {
    RecordingWindow owner;
    auto t = MenuTemplate::Parse(R"({"id": 1, "popups": [{"caption": "p", "items": [
        {"id": 10, "caption": "off", "grayed": true},
        {"caption": "sub", "items": [{"id": 11, "caption": "inner"}]}]}]})");
    ASSERT_TRUE(t);
    std::unique_ptr<QMenu> menu(MenuBuilder::BuildPopup(t->popups[0], owner.handle));
    EXPECT_FALSE(menu->findChild<QAction*>("10")->isEnabled());
    QAction* inner = menu->findChild<QAction*>("11");
    ASSERT_TRUE(inner);
    inner->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.Log().empty(); }, WaitMs));
    EXPECT_EQ(LOWORD(owner.Log()[0].wParam), 11u);
}

QMenu* OpenPopup() {
    (void)QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                          WaitMs);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(MenuBuilder, TrackPopupMenuReturnsTheChosenCommand) {
    RecordingWindow owner;
    QTimer::singleShot(0, [] {
        if (QMenu* m = OpenPopup())
            QTest::keyClick(m, Qt::Key_Z); // the mnemonic of "重新加载数据库(&Z)"
    });
    EXPECT_EQ(MenuBuilder::TrackPopupMenu(133, 0, QPoint(40, 50), owner.handle), 32776);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.Log().empty(); }, WaitMs));
    EXPECT_EQ(owner.Log()[0].wParam, MAKEWPARAM(32776, CommandFromMenu));
}

TEST(MenuBuilder, DismissedMenuSendsNothing) {
    RecordingWindow owner;
    QPoint shownAt;
    QTimer::singleShot(0, [&shownAt] {
        if (QMenu* m = OpenPopup()) {
            shownAt = m->pos();
            QTest::keyClick(m, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(MenuBuilder::TrackPopupMenu(133, 0, QPoint(40, 50), owner.handle), 0);
    EXPECT_EQ(shownAt, QPoint(40, 50)); // left-aligned at the position
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.Log().empty());
    EXPECT_EQ(MenuBuilder::TrackPopupMenu(133, 1, QPoint(0, 0), owner.handle), 0);
    EXPECT_EQ(MenuBuilder::TrackPopupMenu(99999, 0, QPoint(0, 0), owner.handle), 0);
}

} // namespace
