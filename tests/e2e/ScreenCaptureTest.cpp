// Screen word capture (check box 1033): Control pressed over another program's text shows the
// tip with the conversion of the word under the pointer.
#include "ControlIds.h"
#include "DesktopFixture.h"

#include <QScreen>

namespace lumeqa::e2e {
namespace {

namespace ids = app::ids;

class ScreenCaptureTest : public DesktopTest {
  protected:
    // Presses and releases Control over the character and waits for the tip. A capture whose
    // lookup took longer than the capture library waits shows nothing, as a user would see on
    // a busy machine; the user then presses Control again.
    QWidget* CaptureAt(int index, double part = 0.5) {
        PointAtEditor(index, part);
        QWidget* tip = nullptr;
        for (int attempt = 0; attempt < 5 && !tip; ++attempt) {
            input.Chord({"Control_L"});
            WaitUntil([&] { return (tip = ShownTip()) != nullptr; }, 4000);
        }
        return tip;
    }
    // Whether the tip shows exactly this text (the pixels of its painting).
    ::testing::AssertionResult Shows(QWidget* tip, const QString& text) {
        const QImage shown = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage wanted = TipImage(text, tip->size()).convertToFormat(QImage::Format_RGB32);
        // Text drawn, not only the background.
        bool drawn = false;
        for (int y = 0; y < shown.height() && !drawn; ++y) {
            for (int x = 0; x < shown.width() && !drawn; ++x)
                drawn = shown.pixel(x, y) != shown.pixel(0, 0);
        }
        if (!drawn)
            return ::testing::AssertionFailure() << "the tip shows no text";
        if (shown == wanted)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the tip does not show \"" << text.toStdString() << "\"";
    }
};

TEST_F(ScreenCaptureTest, ControlOverAnotherProgramShowsTheWordUnderThePointer) {
    OpenOnDesktop();
    TurnOn(ids::ScreenCapture);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("可以 中国人民 结果")));
    ASSERT_TRUE(editor.Select(0, 0));

    const std::string inputBefore = InputUtf8();
    const std::string resultBefore = ResultUtf8();
    QWidget* tip = CaptureAt(4); // 国
    ASSERT_NE(tip, nullptr) << "no tip was shown";
    const QString text = TipText("中国人民");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(Shows(tip, text));
    // Not the neighbouring words.
    EXPECT_FALSE(Shows(tip, TipText("可以")));
    // Above the pointer.
    const std::optional<QPoint> point = editor.CharacterPoint(4);
    ASSERT_TRUE(point.has_value());
    EXPECT_LT(tip->geometry().bottom(), point->y());
    // The program's own boxes are not touched by a capture.
    EXPECT_EQ(InputUtf8(), inputBefore);
    EXPECT_EQ(ResultUtf8(), resultBefore);
}

TEST_F(ScreenCaptureTest, TheNextCaptureShowsTheOtherWord) {
    OpenOnDesktop();
    TurnOn(ids::ScreenCapture);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("可以 中国人民 结果")));
    ASSERT_TRUE(editor.Select(0, 0));

    QWidget* tip = CaptureAt(4);
    ASSERT_NE(tip, nullptr) << "no tip was shown";
    ASSERT_TRUE(Shows(tip, TipText("中国人民")));

    PointAtEditor(0);
    input.Chord({"Control_L"});
    const QString next = TipText("可以");
    EXPECT_TRUE(WaitUntil([&] {
        QWidget* shown = ShownTip();
        return shown && Shows(shown, next);
    })) << "the tip never showed the word under the pointer's new place";
}

// The pointer on the right half of a word's last character, next to the space after it.
TEST_F(ScreenCaptureTest, TheRightEdgeOfAWordBelongsToIt) {
    OpenOnDesktop();
    TurnOn(ids::ScreenCapture);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("可以 中国人民 结果")));
    ASSERT_TRUE(editor.Select(0, 0));
    const QString word = TipText("中国人民");

    QWidget* tip = CaptureAt(6, 0.85);
    ASSERT_NE(tip, nullptr) << "no tip was shown";
    EXPECT_TRUE(Shows(tip, word));
}

} // namespace
} // namespace lumeqa::e2e
