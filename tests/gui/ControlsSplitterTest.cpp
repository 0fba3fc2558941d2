#include "CSplitterBar.h"
#include "ControlsTestSupport.h"
#include "SplitterMessages.h"

#include <QRubberBand>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

using namespace lumeqa;
using controls::CSplitterBar;
using messages::NMSPLITTER;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;
using test::CallbackWindow;
using test::MoveMouse;

namespace {

struct ShapeCase {
    const char* name;
    QRect rect;
    bool vertical;
    QRect geometry;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitterShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SplitterShapeTest, OrientationAndTheCutToFivePixels) {
    QWidget parent;
    CSplitterBar bar(&parent, GetParam().rect, 1095);
    EXPECT_EQ(bar.IsVertical(), GetParam().vertical);
    EXPECT_EQ(bar.geometry(), GetParam().geometry);
    // The range is the bar's own centre until it is set.
    const QRect g = bar.geometry();
    const int centre = bar.IsVertical() ? g.left() + g.width() / 2 : g.top() + g.height() / 2;
    EXPECT_EQ(bar.RangeMinimum(), centre);
    EXPECT_EQ(bar.RangeMaximum(), centre);
    EXPECT_EQ(bar.cursor().shape(), bar.IsVertical() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    EXPECT_NE(bar.Handle(), 0u);
    EXPECT_EQ(bar.ControlId(), 1095);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SplitterShapeTest,
    ::testing::Values(ShapeCase{"Wide", QRect(4, 139, 547, 9), false, QRect(4, 139, 547, 5)},
                      ShapeCase{"Tall", QRect(100, 10, 8, 300), true, QRect(100, 10, 5, 300)},
                      ShapeCase{"Square", QRect(0, 0, 20, 20), false, QRect(0, 0, 20, 5)},
                      ShapeCase{"AlreadyThin", QRect(10, 10, 200, 3), false,
                                QRect(10, 10, 200, 5)}),
    [](const auto& tp) { return std::string(tp.param.name); });

class SplitterDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        parent.resize(600, 500);
        bar = new CSplitterBar(&parent, QRect(4, 100, 500, 6), 1095);
        bar->SetNotifyWindow(owner.handle);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        startCentre = Centre();
    }

    int Centre() const { return bar->geometry().top() + bar->geometry().height() / 2; }

    // Presses on the bar, moves the mouse to each parent y in turn, releases.
    void Drag(std::initializer_list<int> parentYs) {
        const QPoint grip(50, 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        for (int y : parentYs)
            MoveMouse(bar, QPoint(grip.x(), y - bar->y()), Qt::LeftButton);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
    }

    struct Heard {
        WPARAM wParam;
        NMSPLITTER record;
    };

    QWidget parent;
    CSplitterBar* bar = nullptr;
    int startCentre = 0;
    std::vector<Heard> heard;
    CallbackWindow owner{[this](UINT m, WPARAM w, LPARAM l) {
        if (m == platform::WM_NOTIFY)
            heard.push_back({w, messages::DecodeSplitterMoved(*platform::DecodeNotify(l))});
    }};
};

struct DragCase {
    const char* name;
    std::vector<int> path; // parent y of each mouse move
    int line;              // where the drag line ends
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitterDragTest : public SplitterDrag, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SplitterDragTest, TheLineStaysInTheRangeAndTheDistanceIsReported) {
    bar->SetRange(70, 300);
    const DragCase& c = GetParam();
    const QPoint grip(50, 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    EXPECT_TRUE(bar->IsDragging());
    EXPECT_EQ(bar->DragLine(), startCentre);
    for (int y : c.path)
        MoveMouse(bar, QPoint(grip.x(), y - bar->y()), Qt::LeftButton);
    EXPECT_EQ(bar->DragLine(), c.line);
    EXPECT_TRUE(heard.empty()); // nothing until the button comes up
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);

    EXPECT_FALSE(bar->IsDragging());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].wParam, 1095u);
    EXPECT_EQ(heard[0].record.hdr.hwndFrom, bar->Handle());
    EXPECT_EQ(heard[0].record.hdr.idFrom, 1095u);
    EXPECT_EQ(heard[0].record.hdr.code, CSplitterBar::SplitterMoved);
    EXPECT_EQ(heard[0].record.distance, c.line - startCentre);
    EXPECT_EQ(Centre(), c.line); // the bar moved onto the line
    EXPECT_EQ(bar->x(), 4);      // along its movement only
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitterDragTest,
    ::testing::Values(DragCase{"Down", {150}, 150}, DragCase{"AboveTheMinimum", {90, 30}, 70},
                      DragCase{"BelowTheMaximum", {450}, 300}, DragCase{"OnTheMinimum", {70}, 70},
                      DragCase{"BackAndForth", {20, 480, 200}, 200}, DragCase{"NoMove", {}, 102},
                      DragCase{"AboveTheWindow", {-40}, 70}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SplitterDrag, UntilARangeIsSetTheBarCannotMove) {
    Drag({30, 400});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].record.distance, 0);
    EXPECT_EQ(Centre(), startCentre);
}

TEST_F(SplitterDrag, AnInvertedRangeGivesItsMaximum) {
    bar->SetRange(300, 70);
    Drag({200});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].record.distance, 70 - startCentre);
}

TEST_F(SplitterDrag, TheDragLineIsShownDuringTheDragOnly) {
    bar->SetRange(70, 300);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 2));
    MoveMouse(bar, QPoint(50, 160 - bar->y()), Qt::LeftButton);
    QRubberBand* band = parent.findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->geometry(), QRect(4, 159, 500, 3));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(50, 2));
    EXPECT_FALSE(band->isVisible());
}

TEST_F(SplitterDrag, OtherButtonsDoNotDrag) {
    bar->SetRange(70, 300);
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(50, 2));
    EXPECT_FALSE(bar->IsDragging());
    MoveMouse(bar, QPoint(50, 200 - bar->y()), Qt::RightButton);
    QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(50, 2));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Centre(), startCentre);
}

TEST_F(SplitterDrag, HidingTheBarDropsTheDrag) {
    bar->SetRange(70, 300);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 2));
    MoveMouse(bar, QPoint(50, 200 - bar->y()), Qt::LeftButton);
    bar->hide();
    EXPECT_FALSE(bar->IsDragging());
    bar->show();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(50, 2));
    EXPECT_TRUE(heard.empty());
}

TEST(Splitter, AVerticalBarMovesSideways) {
    QWidget parent;
    parent.resize(600, 400);
    std::optional<NMSPLITTER> heard;
    CallbackWindow owner([&](UINT m, WPARAM, LPARAM l) {
        if (m == platform::WM_NOTIFY)
            heard = messages::DecodeSplitterMoved(*platform::DecodeNotify(l));
    });
    auto* bar = new CSplitterBar(&parent, QRect(200, 10, 6, 300), 7);
    bar->SetNotifyWindow(owner.handle);
    bar->SetRange(100, 400);
    parent.show();
    const int start = bar->x() + bar->width() / 2;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 50));
    MoveMouse(bar, QPoint(40 - bar->x(), 60), Qt::LeftButton); // left of the minimum
    EXPECT_EQ(bar->DragLine(), 100);
    MoveMouse(bar, QPoint(250 - bar->x(), 60), Qt::LeftButton);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, 50));
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(heard->hdr.idFrom, 7u);
    EXPECT_EQ(heard->distance, 250 - start);
    EXPECT_EQ(bar->x() + bar->width() / 2, 250);
    EXPECT_EQ(bar->y(), 10);
}

TEST(Splitter, WithoutAnOwnerTheParentWindowHearsAndWithoutEitherTheBarStays) {
    QWidget parent;
    parent.resize(400, 400);
    int heard = 0;
    auto* window = new CallbackWindow(
        [&](UINT m, WPARAM, LPARAM) {
            if (m == platform::WM_NOTIFY)
                ++heard;
        },
        &parent);
    auto* bar = new CSplitterBar(&parent, QRect(0, 100, 300, 6), 1095);
    bar->SetRange(70, 300);
    parent.show();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 2));
    MoveMouse(bar, QPoint(10, 150 - bar->y()), Qt::LeftButton);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(heard, 1);
    const int top = bar->y();

    delete window; // no window left to tell
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 2));
    MoveMouse(bar, QPoint(10, 250 - bar->y()), Qt::LeftButton);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bar->y(), top);
}

} // namespace
