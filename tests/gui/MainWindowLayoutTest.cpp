// The main window's layout in pixels: enlarged and restored, the collapse button, the splitter.
#include "CInputEdit.h"
#include "CResultEdit.h"
#include "CSplitterBar.h"
#include "ControlIds.h"
#include "MainLayout.h"
#include "MainWindowFixture.h"
#include "ResourceImages.h"

#include <QApplication>
#include <QTest>

#include <map>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using app::MainLayout;

namespace {

int Bottom(const QRect& r) {
    return r.y() + r.height();
}

int Right(const QRect& r) {
    return r.x() + r.width();
}

class MainWindowLayoutTest : public MainWindowTest {
  protected:
    void OpenAndRecord() {
        Open();
        opening = W().size();
        ASSERT_EQ(W().Layout().InitialSize(), opening);
        for (const auto& c : W().Controls())
            at[c.control->id] = c.widget->geometry();
    }

    QRect Geo(int id) const { return W().Control(id)->geometry(); }
    bool Shown(int id) const { return !W().Control(id)->isHidden(); }

    void ResizeTo(QSize size) {
        W().resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return W().size() == size; }));
        QApplication::processEvents();
    }

    // The option area moved down by `down` from its opening place, shown or hidden.
    void ExpectOptionArea(int down, bool shown) const {
        for (const auto& c : W().Controls()) {
            const int id = c.control->id;
            if (!MainLayout::InOptionArea(id))
                continue;
            EXPECT_EQ(c.widget->pos(), at.at(id).topLeft() + QPoint(0, down)) << id;
            EXPECT_EQ(!c.widget->isHidden(), shown) << id;
        }
    }

    // The buttons' bottoms on `bottom`, their left, width and height kept.
    void ExpectButtonRow(int bottom) const {
        for (int id : {ids::Convert, ids::Copy, ids::About, ids::ResultLabel}) {
            const QRect r = Geo(id);
            EXPECT_EQ(Bottom(r), bottom) << id;
            EXPECT_EQ(r.x(), at.at(id).x()) << id;
            EXPECT_EQ(r.size(), at.at(id).size()) << id;
        }
    }

    // The boxes `width` wide, the result box between the input box and the buttons, the
    // collapse button under it, the bars under the input box.
    void ExpectBoxes(int width) const {
        const QRect input = Geo(ids::InputBox);
        const QRect result = Geo(ids::ResultBox);
        const QRect opened = at.at(ids::InputBox);
        EXPECT_EQ(input, QRect(opened.x(), opened.y(), width, opened.height()));
        EXPECT_EQ(result.x(), at.at(ids::ResultBox).x());
        EXPECT_EQ(result.width(), width);
        EXPECT_EQ(result.y(), Bottom(input) + 10);
        EXPECT_EQ(Bottom(result), Geo(ids::Copy).y() - 10);
        EXPECT_EQ(Geo(ids::Collapse), QRect(Right(result) - 35, Bottom(result) + 2, 35, 13));
        ExpectBarsUnder(input);
        EXPECT_EQ(W().Splitter()->RangeMinimum(), 70);
        EXPECT_EQ(W().Splitter()->RangeMaximum(), input.height() + result.height());
    }

    void ExpectBarsUnder(const QRect& input) const {
        const QRect under(input.x(), Bottom(input) + 1, input.width(), 8);
        EXPECT_EQ(Geo(ids::ProgressBar), under);
        EXPECT_EQ(W().Splitter()->geometry(), under);
    }

    bool CollapseImageIs(int image) const {
        const QImage want = app::ResourceImages::Bitmap(image).toImage();
        auto* button = Button(ids::Collapse);
        return !want.isNull() &&
               button->icon().pixmap(want.size()).toImage().convertToFormat(want.format()) == want;
    }

    QSize opening;
    std::map<int, QRect> at;
};

} // namespace

TEST_F(MainWindowLayoutTest, EnlargedAndRestored) {
    OpenAndRecord();
    const int h0 = opening.height();
    const QSize big(opening.width() + 300, h0 + 250);
    ResizeTo(big);
    EXPECT_EQ(W().Layout().SavedSize(), big);
    ExpectOptionArea(250, true);
    ExpectButtonRow(big.height() - 170);
    ExpectBoxes(big.width() - 15);

    ResizeTo(opening);
    EXPECT_EQ(W().Layout().SavedSize(), QSize(0, 0));
    ExpectOptionArea(0, true);
    ExpectButtonRow(h0 - 170);
    ExpectBoxes(opening.width() - 15);
}

TEST_F(MainWindowLayoutTest, TheOpeningLayoutIsTheTemplates) {
    OpenAndRecord();
    // Nothing is laid out until the size changes: the template's places.
    const platform::DialogTemplate* t = W().Template();
    ASSERT_NE(t, nullptr);
    for (int id : {ids::Copy, ids::InputBox, ids::ToneDigits, ids::Collapse})
        EXPECT_EQ(Geo(id), W().MapDialogRect(t->Control(id)->rect)) << id;
    // The splitter over static 1095, cut to 5 pixels.
    const QRect placeholder = W().MapDialogRect(t->Control(ids::Splitter)->rect);
    EXPECT_EQ(W().Splitter()->geometry(),
              QRect(placeholder.x(), placeholder.y(), placeholder.width(), 5));
    EXPECT_TRUE(W().Splitter()->isVisible());
    EXPECT_EQ(W().Splitter()->RangeMinimum(), 70);
    EXPECT_EQ(W().Splitter()->RangeMaximum(), 300);
}

TEST_F(MainWindowLayoutTest, ASecondEnlargedSizeMovesTheOptionsFromTheirPlace) {
    OpenAndRecord();
    const int h0 = opening.height();
    ResizeTo(QSize(opening.width() + 100, h0 + 100));
    ResizeTo(QSize(opening.width() + 200, h0 + 180));
    ExpectOptionArea(180, true);
    ExpectButtonRow(h0 + 180 - 170);
    // The same width again: nothing is laid out.
    ResizeTo(QSize(opening.width() + 200, h0 + 120));
    ExpectOptionArea(180, true);
    ExpectButtonRow(h0 + 180 - 170);
    // Back to normal: where they were.
    ResizeTo(opening);
    ExpectOptionArea(0, true);
    ExpectButtonRow(h0 - 170);
}

TEST_F(MainWindowLayoutTest, CollapseInTheNormalSize) {
    OpenAndRecord();
    const int h0 = opening.height();
    EXPECT_TRUE(CollapseImageIs(app::ResourceImages::OptionsShown));
    Click(ids::Collapse);
    EXPECT_TRUE(W().Layout().Collapsed());
    EXPECT_TRUE(CollapseImageIs(app::ResourceImages::OptionsHidden));
    ExpectOptionArea(0, false);
    ExpectButtonRow(h0 - 10);
    ExpectBoxes(opening.width() - 15);
    EXPECT_EQ(QApplication::focusWidget(), W().InputBox());

    Click(ids::Collapse);
    EXPECT_FALSE(W().Layout().Collapsed());
    EXPECT_TRUE(CollapseImageIs(app::ResourceImages::OptionsShown));
    ExpectOptionArea(0, true);
    ExpectButtonRow(h0 - 170);
    ExpectBoxes(opening.width() - 15);
}

TEST_F(MainWindowLayoutTest, EnlargingShowsTheCollapsedOptions) {
    OpenAndRecord();
    const int h0 = opening.height();
    Click(ids::Collapse);
    const QSize big(opening.width() + 300, h0 + 250);
    ResizeTo(big);
    EXPECT_FALSE(W().Layout().Collapsed());
    EXPECT_TRUE(CollapseImageIs(app::ResourceImages::OptionsShown));
    ExpectOptionArea(250, true);
    ExpectButtonRow(big.height() - 170);
    ExpectBoxes(big.width() - 15);

    // Collapsed while enlarged, then restored: the options are back in their place.
    Click(ids::Collapse);
    ExpectOptionArea(250, false);
    ExpectButtonRow(big.height() - 10);
    ExpectBoxes(big.width() - 15);
    ResizeTo(opening);
    EXPECT_FALSE(W().Layout().Collapsed());
    ExpectOptionArea(0, true);
    ExpectButtonRow(h0 - 170);
    ExpectBoxes(opening.width() - 15);
}

TEST_F(MainWindowLayoutTest, MinimisedAndRestoredWhileCollapsed) {
    OpenAndRecord();
    const int h0 = opening.height();
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"normal size", opening},
        {"enlarged", QSize(opening.width() + 300, h0 + 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResizeTo(c.size);
        Click(ids::Collapse);
        ASSERT_TRUE(W().Layout().Collapsed());
        W().showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return W().isMinimized(); }));
        W().showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !W().isMinimized(); }));
        QApplication::processEvents();
        ASSERT_EQ(W().size(), c.size);
        // The option area is shown again where it belongs at that size.
        EXPECT_FALSE(W().Layout().Collapsed());
        ExpectOptionArea(c.size.height() - h0, true);
        ExpectButtonRow(c.size.height() - 170);
        ExpectBoxes(c.size.width() - 15);
    }
}

TEST_F(MainWindowLayoutTest, OptionsHiddenByTheKanaLookStayHidden) {
    FakeReverseConversion japanese("IME Standard");
    inputServices = {&japanese};
    OpenAndRecord();
    Click(ids::Kana);
    ASSERT_TRUE(W().Control(ids::ToneDigits)->isHidden());
    Click(ids::Collapse);
    Click(ids::Collapse);
    EXPECT_TRUE(W().Control(ids::ToneDigits)->isHidden());
    EXPECT_TRUE(W().Control(ids::Zhuyin)->isHidden());
    EXPECT_FALSE(W().Control(ids::HanziOnly)->isHidden());
    ResizeTo(QSize(opening.width() + 100, opening.height() + 100));
    EXPECT_TRUE(W().Control(ids::ToneDigits)->isHidden());
    EXPECT_FALSE(W().Control(ids::Kana)->isHidden());
    Click(ids::Kana);
    EXPECT_FALSE(W().Control(ids::ToneDigits)->isHidden());
}

TEST_F(MainWindowLayoutTest, DraggingTheSplitterMovesTheBoundary) {
    OpenAndRecord();
    controls::CSplitterBar* bar = W().Splitter();
    struct Case {
        const char* name;
        int drag;     // how far the mouse moves
        int distance; // how far the boundary moves
    };
    const QRect start = bar->geometry();
    const int centre = start.y() + start.height() / 2;
    const Case cases[] = {
        {"20 down", 20, 20},
        {"10 up", -10, -10},
        // Above the minimum the drag line stops at y = 70.
        {"far up", -400, 70 - (centre + 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect input = Geo(ids::InputBox);
        const QRect result = Geo(ids::ResultBox);
        const QRect barNow = bar->geometry();
        const QPoint press(barNow.width() / 2, barNow.height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(bar, press + QPoint(0, c.drag));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, press + QPoint(0, c.drag));
        EXPECT_EQ(Geo(ids::InputBox),
                  QRect(input.x(), input.y(), input.width(), input.height() + c.distance));
        EXPECT_EQ(Geo(ids::ResultBox), QRect(result.x(), result.y() + c.distance, result.width(),
                                             result.height() - c.distance));
        const QRect nowInput = Geo(ids::InputBox);
        EXPECT_EQ(Geo(ids::ProgressBar),
                  QRect(nowInput.x(), Bottom(nowInput) + 1, nowInput.width(), 8));
        // The bar itself moved by the distance.
        EXPECT_EQ(bar->geometry().y(), barNow.y() + c.distance);
    }
    // The recorded rectangles are not changed by a drag: a layout starts from them.
    ResizeTo(QSize(opening.width() + 50, opening.height() + 50));
    EXPECT_EQ(Geo(ids::InputBox).height(), at.at(ids::InputBox).height());
}
