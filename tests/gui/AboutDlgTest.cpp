#include "AboutTexts.h"
#include "CAboutAnimation.h"
#include "CAboutDlg.h"
#include "CAboutState.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "FontFaces.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

using namespace lumeqa;
using controls::AboutTexts;
using controls::CAboutAnimation;
using controls::CAboutDlg;
using controls::CAboutState;

namespace {

constexpr int WaitMs = 10000;

// Opens a box the way DoModal shows it, without the modal loop.
void Open(CAboutDlg& dlg) {
    ASSERT_TRUE(dlg.Create());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
}

// Clicks as the window system delivers them (a second press in time is a double click).
void Click(CAboutDlg& dlg, Qt::MouseButton button) {
    QTest::mouseClick(dlg.windowHandle(), button, {}, QPoint(100, 100));
}

void DoubleClick(CAboutDlg& dlg, Qt::MouseButton button) {
    QTest::mouseDClick(dlg.windowHandle(), button, {}, QPoint(100, 100));
}

TEST(AboutTexts, LinesOfBothTexts) {
    const QStringList program = AboutTexts::ProgramText();
    EXPECT_EQ(program.size(), 17);
    EXPECT_TRUE(program.join('\n').contains(QStringLiteral("Lumeqa " LUMEQA_VERSION)));
    EXPECT_EQ(AboutTexts::PersonalText().size(), 16);
    EXPECT_EQ(AboutTexts::WishLine(), QString::fromUtf8("祝天下程序员心想事成!"));
}

TEST(AboutTexts, EveryLineFitsTheBox) {
    auto t = platform::DialogTemplate::Load(100);
    ASSERT_TRUE(t.has_value());
    const QFont dialogFont = platform::FontFaces::DialogFont(t->fontFace, t->fontPointSize);
    const int width = platform::DialogToPixels(t->size, platform::BaseUnitsOf(dialogFont)).width();
    const QFontMetrics lineFont(platform::FontFaces::DialogFont(QStringLiteral("System"), 0));
    QStringList all = AboutTexts::ProgramText() + AboutTexts::PersonalText();
    all << AboutTexts::WishLine();
    for (const QString& line : all)
        EXPECT_LT(lineFont.horizontalAdvance(line), width) << line.toStdString();
}

TEST(AboutDlg, FirstOpeningMakesTheSurfaceAndScrollsTheProgramText) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("关于Lumeqa"));
    ASSERT_TRUE(state.HasSurface());
    EXPECT_EQ(state.Surface().size(), QSize(dlg.width(), dlg.height() + 30));
    EXPECT_EQ(state.SurfacesMade(), 1);
    EXPECT_EQ(state.OpenCount(), 1);
    EXPECT_TRUE(state.ProgramTextShown());
    EXPECT_EQ(state.Lines(), AboutTexts::ProgramText());
    EXPECT_FALSE(state.Paused());
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(Qt::black));

    const CAboutAnimation& animation = dlg.Animation();
    EXPECT_TRUE(animation.IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(animation.Steps() >= 3, WaitMs);
    // One pixel a step, from the height - 100.
    EXPECT_EQ(animation.ShownY(), dlg.height() - 100 - (animation.Steps() - 1));
    EXPECT_EQ(animation.NextY(), animation.ShownY() - 1);

    // The surface holds the first line in the text colour (its brightest pixel, antialiased
    // or not, has the colour's hue) on black.
    const QImage& s = state.Surface();
    QColor brightest(Qt::black);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixelColor(x, y).green() > brightest.green())
                brightest = s.pixelColor(x, y);
    const QColor text = CAboutState::TextColor();
    ASSERT_GT(brightest.green(), 100);
    EXPECT_EQ(brightest.red(), 0);
    EXPECT_NEAR(brightest.blue(), brightest.green() * text.blue() / text.green(), 2);
    EXPECT_EQ(s.pixelColor(s.width() - 1, 0), QColor(Qt::black));
}

TEST(AboutDlg, ALeftClickPausesAndResumes) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    Click(dlg, Qt::LeftButton);
    EXPECT_TRUE(state.Paused());
    const int steps = dlg.Animation().Steps();
    const int y = dlg.Animation().NextY();
    QTest::qWait(5 * CAboutAnimation::IntervalMs);
    EXPECT_EQ(dlg.Animation().Steps(), steps);
    EXPECT_EQ(dlg.Animation().NextY(), y);
    Click(dlg, Qt::LeftButton);
    EXPECT_FALSE(state.Paused());
    QTRY_VERIFY_WITH_TIMEOUT(dlg.Animation().Steps() > steps, WaitMs);
}

TEST(AboutDlg, ARightClickSwitchesTheTextAndGoesOnScrolling) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    Click(dlg, Qt::LeftButton); // paused
    Click(dlg, Qt::RightButton);
    EXPECT_EQ(state.Lines(), AboutTexts::PersonalText());
    EXPECT_FALSE(state.ProgramTextShown());
    EXPECT_FALSE(state.Paused());
    Click(dlg, Qt::RightButton);
    EXPECT_EQ(state.Lines(), AboutTexts::ProgramText());
    EXPECT_TRUE(state.ProgramTextShown());
}

// A double click is a press and then the double-click event: from the dedication, the press
// brings the program text and the double click puts the wish line in its place.
TEST(AboutDlg, ARightDoubleClickOnTheProgramTextLeavesTheWishLine) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    Click(dlg, Qt::RightButton);
    ASSERT_FALSE(state.ProgramTextShown());
    DoubleClick(dlg, Qt::RightButton);
    EXPECT_EQ(state.Lines(), QStringList{AboutTexts::WishLine()});
    EXPECT_FALSE(state.ProgramTextShown());
    EXPECT_FALSE(state.Paused());
    QTest::qWait(CAboutAnimation::IntervalMs * 3); // let a double-click interval pass
    Click(dlg, Qt::RightButton);
    EXPECT_EQ(state.Lines(), AboutTexts::ProgramText());
}

TEST(AboutDlg, TheDoubleClickRuleByItself) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    ASSERT_TRUE(state.ProgramTextShown());
    QTest::mouseDClick(&dlg, Qt::RightButton, {}, QPoint(50, 50)); // the event alone
    EXPECT_EQ(state.Lines(), QStringList{AboutTexts::WishLine()});
    // Without the program text shown it changes nothing.
    QTest::mouseDClick(&dlg, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(state.Lines(), QStringList{AboutTexts::WishLine()});
    // A left double click is not a second left click.
    const bool paused = state.Paused();
    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(state.Paused(), paused);
}

struct WrapCase {
    const char* name;
    bool wish; // the single wish line instead of the program text
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutWrapTest : public ::testing::TestWithParam<WrapCase> {};

// y runs from the height - 100 until it is above -30 * lines, then starts at the height - 50.
TEST_P(AboutWrapTest, TheScrollStartsAgainBelowOnceTheLinesAreOut) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    if (GetParam().wish) {
        Click(dlg, Qt::RightButton);
        QTest::mouseDClick(&dlg, Qt::RightButton, {}, QPoint(50, 50));
        Click(dlg, Qt::RightButton);
        QTest::mouseDClick(&dlg, Qt::RightButton, {}, QPoint(50, 50));
    }
    CAboutAnimation& animation = dlg.Animation();
    const int h = dlg.height();
    const int lines = state.LineCount();
    ASSERT_EQ(lines, GetParam().wish ? 1 : 17);
    int y = animation.NextY();
    int guard = 0;
    while (animation.NextY() >= -30 * lines + 1 && ++guard < 5000) {
        y = animation.NextY();
        animation.Tick();
        ASSERT_EQ(animation.ShownY(), y);
        if (animation.NextY() != h - 50) {
            ASSERT_EQ(animation.NextY(), y - 1);
        }
    }
    animation.Tick(); // shows -30 * lines, then wraps
    EXPECT_EQ(animation.ShownY(), -30 * lines);
    EXPECT_EQ(animation.NextY(), h - 50);
}

INSTANTIATE_TEST_SUITE_P(Texts, AboutWrapTest,
                         ::testing::Values(WrapCase{"ProgramText", false},
                                           WrapCase{"WishLine", true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(AboutDlg, ClosingWhilePausedStopsAtOnceAndReopeningReusesTheSurface) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    Click(dlg, Qt::RightButton); // the dedication
    Click(dlg, Qt::LeftButton);  // paused
    ASSERT_TRUE(state.Paused());
    dlg.EndDialog(platform::IDCANCEL);
    EXPECT_FALSE(dlg.Animation().IsRunning());
    EXPECT_EQ(state.OpenCount(), CAboutState::ClosedCount);
    EXPECT_FALSE(state.ProgramTextShown());
    const QSize surface = state.Surface().size();

    dlg.show();
    EXPECT_TRUE(dlg.Animation().IsRunning());
    EXPECT_EQ(state.SurfacesMade(), 1);
    EXPECT_EQ(state.Surface().size(), surface);
    EXPECT_EQ(state.OpenCount(), CAboutState::ClosedCount + 1);
    EXPECT_EQ(state.Lines(), AboutTexts::ProgramText());
    EXPECT_FALSE(state.Paused());
    EXPECT_EQ(dlg.Animation().NextY(), dlg.height() - 100);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.Animation().Steps() >= 1, WaitMs);
}

TEST(AboutDlg, ReopeningAfterClosingOnTheProgramTextStartsWithTheProgramText) {
    CAboutState state;
    CAboutDlg dlg(nullptr, state);
    Open(dlg);
    ASSERT_TRUE(state.ProgramTextShown());
    dlg.EndDialog(platform::IDOK);
    EXPECT_FALSE(state.ProgramTextShown());
    dlg.show();
    EXPECT_EQ(state.Lines(), AboutTexts::ProgramText());
    EXPECT_TRUE(state.ProgramTextShown());
}

// Two boxes of the program, one after the other, each run modally.
TEST(AboutDlg, TheProgramsBoxesShareOneSurface) {
    CAboutState& shared = CAboutState::Shared();
    for (int opening = 1; opening <= 2; ++opening) {
        CAboutDlg dlg;
        int steps = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (dlg.Animation().Steps() >= 2) {
                steps = dlg.Animation().Steps();
                dlg.EndDialog(platform::IDOK);
            }
        });
        closer.start(10);
        EXPECT_EQ(dlg.DoModal(), platform::IDOK) << opening;
        EXPECT_GE(steps, 2);
        EXPECT_EQ(shared.SurfacesMade(), 1) << opening;
        EXPECT_EQ(shared.OpenCount(), CAboutState::ClosedCount) << opening;
        EXPECT_FALSE(dlg.Animation().IsRunning());
    }
}

} // namespace
