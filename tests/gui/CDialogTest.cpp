#include "CDialog.h"
#include "DialogColors.h"
#include "MessageLayer.h"
#include "MessageMap.h"
#include "QtColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lumeqa::platform;

namespace {

constexpr int WaitMs = 10000;

const char* const Small = R"({
  "id": 7, "caption": "Small", "font": {"face": "System", "size": 10}, "size": [120, 80],
  "styles": ["popup", "caption", "sysmenu", "modalframe"],
  "controls": [
    {"id": 1, "kind": "bitmapbutton", "caption": "&OK", "rect": [5, 60, 40, 14], "styles": ["default"]},
    {"id": 2, "kind": "pushbutton", "caption": "Cancel", "rect": [60, 60, 40, 14]},
    {"id": 30, "kind": "checkbox", "caption": "check", "rect": [5, 5, 60, 10]},
    {"id": 31, "kind": "radiobutton", "caption": "a", "rect": [5, 20, 30, 10]},
    {"id": 32, "kind": "radiobutton", "caption": "b", "rect": [40, 20, 30, 10]},
    {"id": 40, "kind": "edit", "rect": [5, 35, 60, 14], "styles": ["border"]}
  ]})";

DialogTemplate SmallTemplate() {
    return *DialogTemplate::Parse(Small);
}

// A dialog with a message map, as the program's windows are written.
class MappedDialog : public CDialog {
  public:
    explicit MappedDialog(bool keepOpenOnOk = false)
        : CDialog(SmallTemplate()), keepOpen_(keepOpenOnOk) {}

    std::vector<std::string> log;

  protected:
    bool OnInitDialog() override {
        log.push_back("init " + std::to_string(Control(30) != nullptr));
        return true;
    }
    bool HandleMessage(UINT m, WPARAM w, LPARAM l, LRESULT& result) override {
        static const MessageMap<MappedDialog> map{
            OnCommand(1, &MappedDialog::Ok),
            OnCommand<MappedDialog>(2, &MappedDialog::OnCancel), // inherited
            OnCommand(30, &MappedDialog::Checked),
            OnControl(40, EN_CHANGE, &MappedDialog::EditChanged),
            OnMessage(WM_TIMER, &MappedDialog::Timer),
            OnMessage(WM_SIZE, &MappedDialog::Size),
            OnMessage(WM_CONTEXTMENU, &MappedDialog::ContextMenu),
        };
        return map.Dispatch(*this, m, w, l, result);
    }

  private:
    void Ok() {
        log.push_back("ok");
        if (!keepOpen_)
            OnOK();
    }
    void Checked() { log.push_back(std::string("check ") + (IsChecked(30) ? "on" : "off")); }
    void EditChanged() { log.push_back("edit " + ItemText(40).toStdString()); }
    LRESULT Timer(WPARAM id, LPARAM) {
        log.push_back("timer " + std::to_string(id));
        KillTimer(Handle(), id);
        return 0;
    }
    LRESULT Size(WPARAM kind, LPARAM l) {
        log.push_back("size " + std::to_string(kind) + " " + std::to_string(GET_X_LPARAM(l)) + "x" +
                      std::to_string(GET_Y_LPARAM(l)));
        return 0;
    }
    LRESULT ContextMenu(WPARAM, LPARAM l) {
        log.push_back("menu " + std::to_string(GET_X_LPARAM(l)) + "," +
                      std::to_string(GET_Y_LPARAM(l)));
        return 0;
    }

    bool keepOpen_;
};

bool Logged(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Runs `action` on the dialog once it is shown modally.
void WhenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, WaitMs);
        action(QApplication::activeModalWidget());
    });
}

TEST(CDialog, CreateBuildsFromTheTemplateAndRunsInitOnce) {
    MappedDialog d;
    EXPECT_EQ(d.Handle(), 0u);
    EXPECT_EQ(d.Control(30), nullptr);
    ASSERT_TRUE(d.Create());
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.log, std::vector<std::string>{"init 1"});
    EXPECT_NE(d.Handle(), 0u);
    EXPECT_EQ(WindowWidget(d.Handle()), &d);
    EXPECT_EQ(d.windowTitle(), "Small");
    EXPECT_EQ(d.BaseUnits(), (DialogBaseUnits{8, 16}));
    EXPECT_EQ(d.size(), QSize(240, 160));
    // Without a sizing border or a maximise box the size is fixed.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.Control(31)->geometry(), d.MapDialogRect(QRect(5, 20, 30, 10)));
    EXPECT_EQ(d.ControlAs<QLineEdit>(40), d.Control(40));
    EXPECT_EQ(d.ControlAs<QCheckBox>(40), nullptr);
    EXPECT_EQ(d.Control(99), nullptr);
}

TEST(CDialog, MissingTemplateCannotBeCreated) {
    CDialog d(99999);
    EXPECT_FALSE(d.Create());
    EXPECT_EQ(d.DoModal(), -1);
    EXPECT_EQ(d.Handle(), 0u);
}

TEST(CDialog, ControlNotificationsReachTheMessageMap) {
    MappedDialog d;
    d.Create();
    QTest::mouseClick(d.ControlAs<QCheckBox>(30), Qt::LeftButton);
    QTest::mouseClick(d.ControlAs<QCheckBox>(30), Qt::LeftButton);
    QTest::keyClicks(d.Control(40), "ab");
    d.SetItemText(40, "z"); // a change by the program notifies too
    EXPECT_EQ(d.log, (std::vector<std::string>{"init 1", "check on", "check off", "edit a",
                                               "edit ab", "edit z"}));
    // Checking by the program is no click.
    d.SetChecked(30, true);
    EXPECT_EQ(d.log.size(), 6u);
}

TEST(CDialog, OkButtonEnterAndEscapeEndTheModalRun) {
    {
        MappedDialog d;
        WhenModal(
            [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("1"), Qt::LeftButton); });
        EXPECT_EQ(d.DoModal(), IDOK);
        EXPECT_TRUE(Logged(d.log, "ok"));
    }
    {
        MappedDialog d;
        WhenModal(
            [](QWidget* w) { QTest::keyClick(w->findChild<QWidget*>("30"), Qt::Key_Return); });
        EXPECT_EQ(d.DoModal(), IDOK); // Enter presses the default button
        EXPECT_TRUE(Logged(d.log, "ok"));
    }
    {
        MappedDialog d;
        WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_FALSE(Logged(d.log, "ok"));
    }
    {
        MappedDialog d;
        WhenModal([](QWidget* w) { w->close(); });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
    {
        MappedDialog d;
        WhenModal(
            [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("2"), Qt::LeftButton); });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

TEST(CDialog, AMappedOkCanKeepTheDialogOpen) {
    MappedDialog d(/*keepOpenOnOk=*/true);
    bool stillOpen = false;
    WhenModal([&stillOpen](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("1"), Qt::LeftButton);
        stillOpen = w->isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(Logged(d.log, "ok"));
}

TEST(CDialog, ButtonStatesAndTexts) {
    MappedDialog d;
    d.Create();
    d.SetChecked(31, true);
    EXPECT_TRUE(d.IsChecked(31));
    d.SetChecked(32, true); // as a click: the other of the group goes off
    EXPECT_FALSE(d.IsChecked(31));
    EXPECT_TRUE(d.IsChecked(32));
    d.SetChecked(32, false); // a group can be left with none checked
    EXPECT_FALSE(d.IsChecked(32));
    EXPECT_FALSE(d.IsChecked(31));
    EXPECT_FALSE(d.IsChecked(40)); // not a button

    EXPECT_EQ(d.ItemText(2), "Cancel");
    d.SetItemText(2, QString::fromUtf8("退出"));
    EXPECT_EQ(d.ItemText(2), QString::fromUtf8("退出"));
    d.EnableControl(2, false);
    EXPECT_FALSE(d.Control(2)->isEnabled());
    d.ShowControl(2, false);
    EXPECT_TRUE(d.Control(2)->isHidden());
    d.ShowControl(2, true);
    EXPECT_FALSE(d.Control(2)->isHidden());
}

TEST(CDialog, BitmapButtonKeepsCaptionAndMnemonic) {
    MappedDialog d;
    d.Create();
    QPixmap bitmap(32, 16);
    bitmap.fill(Qt::red);
    d.SetBitmap(1, bitmap);
    auto* ok = d.ControlAs<QPushButton>(1);
    EXPECT_TRUE(ok->text().isEmpty());
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_EQ(d.ItemText(1), "&OK");
    EXPECT_EQ(ok->shortcut(), QKeySequence::mnemonic("&OK"));
    d.SetItemText(1, QString::fromUtf8("确定(&Y)"));
    EXPECT_EQ(d.ItemText(1), QString::fromUtf8("确定(&Y)"));
    EXPECT_TRUE(ok->text().isEmpty());
    EXPECT_EQ(ok->shortcut(), QKeySequence::mnemonic(QString::fromUtf8("确定(&Y)")));
}

TEST(CDialog, TimersOfTheDialogArriveInItsMap) {
    MappedDialog d;
    d.Create();
    ASSERT_TRUE(SetTimer(d.Handle(), 3, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Logged(d.log, "timer 3"); }, WaitMs));
}

TEST(CDialog, SizeAndContextMenuBecomeMessages) {
    auto t = DialogTemplate::Parse(R"({"id": 8, "caption": "Sizable",
        "font": {"face": "System", "size": 10}, "size": [100, 50],
        "styles": ["popup", "caption", "sysmenu", "minimizebox", "maximizebox"]})");
    ASSERT_TRUE(t);
    struct Sizable : CDialog {
        explicit Sizable(DialogTemplate tpl) : CDialog(std::move(tpl)) {}
        std::vector<std::string> log;
        bool HandleMessage(UINT m, WPARAM w, LPARAM l, LRESULT&) override {
            if (m == WM_SIZE)
                log.push_back("size " + std::to_string(w) + " " + std::to_string(GET_X_LPARAM(l)) +
                              "x" + std::to_string(GET_Y_LPARAM(l)));
            if (m == WM_CONTEXTMENU)
                log.push_back("menu " + std::to_string(w == Handle()) + " " +
                              std::to_string(GET_X_LPARAM(l)) + "," +
                              std::to_string(GET_Y_LPARAM(l)));
            return m == WM_SIZE || m == WM_CONTEXTMENU;
        }
    } d(*t);
    d.Create();
    EXPECT_NE(d.minimumSize(), d.maximumSize()); // can be maximised
    d.log.clear();
    d.resize(300, 120);
    QResizeEvent resize(QSize(300, 120), QSize(200, 100));
    QApplication::sendEvent(&d, &resize);
    EXPECT_TRUE(Logged(d.log, "size 0 300x120"));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 6), QPoint(105, 206));
    QApplication::sendEvent(&d, &menu);
    EXPECT_TRUE(Logged(d.log, "menu 1 105,206"));
}

TEST(CDialog, TakesTheDialogColoursWhenMade) {
    DialogColors colors;
    colors.SetDialogColors(Rgb(0, 0x77, 0x77), Rgb(0xFF, 0x77, 0xFF));
    MappedDialog d;
    d.Create();
    colors.SetDialogColors(Rgb(1, 2, 3), Rgb(4, 5, 6)); // later dialogs only
    MappedDialog later;
    later.Create();
    DialogColors::Reset();
    EXPECT_EQ(d.palette().color(QPalette::Window), ToQColor(Rgb(0, 0x77, 0x77)));
    EXPECT_EQ(d.palette().color(QPalette::WindowText), ToQColor(Rgb(0xFF, 0x77, 0xFF)));
    EXPECT_TRUE(d.autoFillBackground());
    // Labels and check boxes inherit the text colour; edit boxes keep their own colours.
    EXPECT_EQ(d.Control(30)->palette().color(QPalette::WindowText),
              ToQColor(Rgb(0xFF, 0x77, 0xFF)));
    EXPECT_NE(d.Control(40)->palette().color(QPalette::Base), ToQColor(Rgb(0, 0x77, 0x77)));
    EXPECT_EQ(later.palette().color(QPalette::Window), ToQColor(Rgb(1, 2, 3)));
    // Without colours set, a dialog keeps the desktop's.
    MappedDialog plain;
    plain.Create();
    EXPECT_EQ(plain.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

} // namespace
