// The polyphone chooser popup over the result box: hovering a coloured character, the popup's
// lines, size and place, its clicks, the hide timer, and applying a reading in the result box.
#include "CDuoYinPopup.h"
#include "CResultEdit.h"
#include "ControlIds.h"
#include "DuoYinMessages.h"
#include "MainWindowFixture.h"
#include "MessageLayer.h"
#include "Options.h"
#include "PopupList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTextCursor>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::CDuoYinPopup;
using lumeqa::exports::PopupList;

namespace {

class PolyphoneTest : public MainWindowTest {
  protected:
    // 中 with two readings, each with its phrases.
    PolyphoneTest() {
        dir.WriteScrambled("dat/e2.dat", G(".为\nwei4 为了\n.中\nzhong4 中奖\nzhong1 中国 中间\n"
                                           ".行\nhang2 银行\n"));
    }

    // Opens the window with the polyphones coloured, converts the text in a layout.
    void OpenWith(const std::string& inputUtf8, int layoutRadio) {
        Open();
        W().SetChecked(ids::EditPolyphones, true);
        W().SetChecked(ids::AddSpaces, true);
        W().SetChecked(ids::ToneMarks, true);
        W().SetChecked(layoutRadio, true);
        SetInputUtf8(inputUtf8);
        W().Convert();
    }

    // Moves the mouse over the character at its n-th occurrence in the result box.
    void HoverOver(const char* characterUtf8, int nth = 0) {
        controls::CResultEdit* box = W().ResultBox();
        const std::string text = box->TextGb();
        size_t p = text.find(G(characterUtf8));
        while (nth-- > 0)
            p = text.find(G(characterUtf8), p + 1);
        ASSERT_NE(p, std::string::npos);
        QTextCursor c(box->document());
        c.setPosition(box->ByteToDocPos(static_cast<int>(p)));
        const QRect caret = box->cursorRect(c);
        const QPoint at(caret.left() + 3, caret.center().y());
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(box->viewport()->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &move);
    }

    CDuoYinPopup* Popup() const { return W().DuoYinPopup(); }

    void ClickPopup(int y, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* popup = Popup();
        const QPoint at(5, y);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(popup->mapToGlobal(at)),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(popup, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at),
                            QPointF(popup->mapToGlobal(at)), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &release);
    }

    // The reading list of a character as the engine gives it for the last options.
    std::string ListOf(const char* characterUtf8) {
        std::string list;
        EXPECT_TRUE(engine.ListReadings(G(characterUtf8), state.LastOptions, state.OrvenaOn, list));
        return G(characterUtf8) + list;
    }
};

TEST_F(PolyphoneTest, HoverOverAColouredCharacterShowsItsReadings) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Popup()->List(), ListOf("中"));
    // The tip and two readings at FontSize 20.
    ASSERT_EQ(PopupList(settings.PolyphoneFirstLine, ListOf("中")).Lines().size(), 2u);
    EXPECT_EQ(settings.FontSize, 20);
    EXPECT_EQ(Popup()->height(), 70);
    EXPECT_NEAR(Popup()->windowOpacity(), 226.0 / 255.0, 0.01);
}

TEST_F(PolyphoneTest, HoverOverAPlainCharacterShowsNothing) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("国");
    EXPECT_TRUE(Popup() == nullptr || !Popup()->isVisible());
}

TEST_F(PolyphoneTest, KanaModeShowsNoPopup) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    settings.KanaMode = true;
    HoverOver("中");
    EXPECT_TRUE(Popup() == nullptr || !Popup()->isVisible());
}

TEST_F(PolyphoneTest, AnEmptyHoverTextHidesThePopup) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    ASSERT_TRUE(Popup()->isVisible());
    messages::SendDuoYinHover(W().Handle(), "  ", messages::HoverPoint{});
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(PolyphoneTest, TimerOneHidesThePopup) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    ASSERT_TRUE(Popup()->isVisible());
    platform::SendMessage(W().Handle(), platform::WM_TIMER, ids::PopupTimer, 0);
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(PolyphoneTest, ClickOnTheTipLineOnlyHides) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    const std::string before = ResultUtf8();
    HoverOver("中");
    ClickPopup(settings.FontSize / 2);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_FALSE(state.ReadingsEdited);
}

TEST_F(PolyphoneTest, ClickBelowTheLastLineChangesNothing) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    const std::string before = ResultUtf8();
    HoverOver("中");
    const auto lines = PopupList(settings.PolyphoneFirstLine, Popup()->List()).Lines();
    ClickPopup(settings.FontSize * static_cast<int>(lines.size() + 1) + 2);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_FALSE(state.ReadingsEdited);
}

// A click on each reading line of the popup, in the layouts that show readings.
class PolyphoneClickTest : public PolyphoneTest, public ::testing::WithParamInterface<int> {};

TEST_P(PolyphoneClickTest, ClickOnAReadingRewritesIt) {
    OpenWith("中国", GetParam());
    const std::string before = ResultUtf8();
    HoverOver("中");
    const PopupList list(settings.PolyphoneFirstLine, Popup()->List());
    ASSERT_EQ(list.Lines().size(), 2u);
    // The reading the conversion chose is one of the two; the click takes the other.
    const std::string first = U(list.ReadingOf(1));
    const std::string second = U(list.ReadingOf(2));
    const bool firstShown = before.find(first) != std::string::npos;
    const std::string shown = firstShown ? first : second;
    const std::string other = firstShown ? second : first;
    ASSERT_NE(before.find(shown), std::string::npos);
    ClickPopup(settings.FontSize * (firstShown ? 2 : 1) + settings.FontSize / 2);
    EXPECT_FALSE(Popup()->isVisible());
    std::string expected = before;
    expected.replace(expected.find(shown), shown.size(), other);
    EXPECT_EQ(ResultUtf8(), expected);
    EXPECT_TRUE(state.ReadingsEdited);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PolyphoneClickTest,
                         ::testing::Values(ids::LayoutPinyinAbove, ids::LayoutHanziAbove,
                                           ids::LayoutHanziLeft, ids::LayoutPinyinLeft));

TEST_F(PolyphoneTest, PinyinOnlyLayoutIsUnchangedButMarkedEdited) {
    OpenWith("中国", ids::LayoutReadingsOnly);
    const std::string before = ResultUtf8();
    // In this layout no character is in the result box; the reading is applied directly.
    messages::SendDuoYinApply(W().Handle(), "zhong4");
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_TRUE(state.ReadingsEdited);
}

TEST_F(PolyphoneTest, WithoutSpacesTheReadingIsRefused) {
    OpenWith("中国", ids::LayoutHanziLeft);
    W().SetChecked(ids::AddSpaces, false);
    W().Convert();
    const std::string before = ResultUtf8();
    messages::SendDuoYinApply(W().Handle(), "zhong4");
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back().toStdString(), "请选择\"加上空格\"!\n\tTovrik");
    EXPECT_EQ(ResultUtf8(), before);
    EXPECT_FALSE(state.ReadingsEdited);
}

TEST_F(PolyphoneTest, RightClickCopiesTheReadingLines) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    const PopupList list(settings.PolyphoneFirstLine, Popup()->List());
    ClickPopup(settings.FontSize + 2, Qt::RightButton);
    EXPECT_TRUE(Popup()->isVisible());
    std::string expected;
    for (const std::string& line : list.Lines())
        expected += U(line) + "\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back().toStdString(), "多音字已经复制到剪切板!");
}

struct PlaceCase {
    const char* name;
    int x; // from the screen's right edge when negative
    int y;
    bool belowPointer;
};

class PopupPlaceTest : public PolyphoneTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PopupPlaceTest, StaysOnTheScreen) {
    const PlaceCase& c = GetParam();
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    const int x = c.x < 0 ? screenWidth + c.x : c.x;
    Popup()->ShowList(settings.PolyphoneFirstLine, Popup()->List(), QPoint(x, c.y));
    const QRect r = Popup()->geometry();
    EXPECT_GE(r.left(), 0);
    EXPECT_LE(r.left() + r.width(), screenWidth + 1);
    if (c.x < 0) {
        EXPECT_EQ(r.left() + r.width(), screenWidth + 1);
    }
    if (c.belowPointer) {
        EXPECT_EQ(r.top(), c.y + settings.FontSize);
    } else {
        EXPECT_EQ(r.bottom() + 1, c.y - 10);
    }
}

const PlaceCase Places[] = {
    {"Middle", 300, 400, false},
    {"RightEdge", -2, 400, false},
    {"LeftEdge", 0, 400, false},
    {"TopEdge", 300, 5, true},
};

INSTANTIATE_TEST_SUITE_P(Places, PopupPlaceTest, ::testing::ValuesIn(Places),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PolyphoneTest, FontSizeCommandRebuildsThePopupFont) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    ASSERT_NE(Popup(), nullptr);
    const int before = Popup()->PopupFont().pixelSize();
    EXPECT_EQ(before, settings.FontSize);
    WhenModalOpens([](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("1032"));
        if (edit)
            edit->setText(QStringLiteral("30"));
        dialog->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
        if (dialog->isVisible())
            dialog->close();
    });
    Command(ids::CmdFontSize);
    ASSERT_EQ(settings.FontSize, 30);
    EXPECT_EQ(Popup()->PopupFont().pixelSize(), 30);
    // Two readings at FontSize 30: 30 x 3 + 10.
    HoverOver("中");
    EXPECT_EQ(Popup()->height(), 100);
}

TEST_F(PolyphoneTest, TheContextMenuHidesThePopup) {
    OpenWith("中国", ids::LayoutPinyinAbove);
    HoverOver("中");
    ASSERT_TRUE(Popup()->isVisible());
    WhenPopupOpens([](QWidget* menu) { menu->close(); });
    platform::SendMessage(W().Handle(), platform::WM_CONTEXTMENU, 0, platform::MAKELPARAM(10, 10));
    EXPECT_FALSE(Popup()->isVisible());
}

} // namespace
