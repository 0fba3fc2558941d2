#include "MainWindowFixture.h"

#include "CInputEdit.h"
#include "CResultEdit.h"
#include "DictionaryLoader.h"
#include "LoadSettings.h"
#include "MessageLayer.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace lumeqa::test {

namespace {

// Readings of every character of the sample text and a few more.
const char* const Readings = "这zhe4\n是shi4\n一yi1\n个ge4\n示shi4\n例li4\n可ke3\n以yi3\n"
                             "通tong1\n过guo4\n右you4\n键jian4\n菜cai4\n单dan1\n改gai3\n"
                             "变bian4\n文wen2\n字zi4\n大da4\n小xiao3\n或huo4\n者zhe3\n"
                             "将jiang1\n结jie2\n果guo3\n导dao3\n出chu1\n为wei2\n格ge2\n"
                             "式shi4\n中zhong1\n国guo2\n人ren2\n民min2\n奖jiang3\n行xing2\n"
                             "银yin2\n女nv3\n绿lv4\n";
// 为 and 中 have phrase lines, so they are polyphones wherever they stand.
const char* const Phrases = ".为\nwei4 为了\n.中\nzhong4 中奖\n.行\nhang2 银行\n";
const char* const OrvenaReadings = "中zung1\n国gwok3\n人jan4\n民man4\n";
const char* const Wubi = "中 khk,kh\r\n国 lgyi,lgy\r\n人 w,w\r\n民 nav,na\r\n";
const char* const Kana = "か ka\nな na\nに ni\nほ ho\nん n\n";

constexpr int WaitMs = 10000;

void WhenOpens(std::function<QWidget*()> find, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto done = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, find, action, done] {
        if (*done)
            return;
        if (QWidget* w = find()) {
            *done = true;
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
    // Gives up after a while, so that a test whose dialog never opens still ends.
    QTimer::singleShot(WaitMs, timer, [timer, done] {
        if (!*done) {
            *done = true;
            timer->stop();
            timer->deleteLater();
        }
    });
}

} // namespace

std::string Lines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::set<int> CheckedControls(const platform::CDialog& window) {
    std::set<int> checked;
    for (const auto& c : window.Controls()) {
        auto* button = qobject_cast<QAbstractButton*>(c.widget);
        if (button && button->isCheckable() && button->isChecked())
            checked.insert(c.control->id);
    }
    return checked;
}

void WhenModalOpens(std::function<void(QWidget*)> action) {
    WhenOpens([] { return QApplication::activeModalWidget(); }, std::move(action));
}

void WhenPopupOpens(std::function<void(QWidget*)> action) {
    WhenOpens([] { return QApplication::activePopupWidget(); }, std::move(action));
}

MainWindowTest::MainWindowTest() {
    WriteData();
}

MainWindowTest::~MainWindowTest() {
    window.reset();
}

void MainWindowTest::WriteData() {
    // The same tables for a Big5 system.
    for (const char* name : {"dat/e3.dat", "dat/e6.dat"})
        dir.WriteScrambled(name, G(Readings));
    for (const char* name : {"dat/e2.dat", "dat/e5.dat"})
        dir.WriteScrambled(name, G(Phrases));
    dir.WriteScrambled("dat/e8.dat", G(OrvenaReadings));
    dir.WriteScrambled("dat/e9.dat", G(Wubi));
    dir.WriteScrambled("dat/e1.dat", G(Kana));
    // The word lists: records of the word and a line end, sorted by their bytes.
    std::vector<std::string> words = {G("中国"), G("人民"), G("银行")};
    std::sort(words.begin(), words.end());
    std::string list;
    for (const std::string& w : words)
        list += w + "\r\n";
    dir.Write("dat/" + WordLists::FileName(2), list);
    for (int n = 3; n <= 5; ++n)
        dir.Write("dat/" + WordLists::FileName(n), "");
}

void MainWindowTest::WriteSettings(const std::string& iniUtf8) {
    dir.Write("dat/Vantaleo.ini", G(iniUtf8));
}

void MainWindowTest::Open() {
    OpenWith(PrepareContext());
}

app::MainWindowContext MainWindowTest::PrepareContext() {
    settingsFile.SetPath(app::CSettingsFile::PathIn(dir.path()));
    app::LoadSettings(settingsFile, settings, colors);
    app::MainWindowContext context = doubles;
    engine.SetMessageService(&boxes);
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    context.engine = &engine;
    context.settings = &settings;
    context.settingsFile = &settingsFile;
    context.state = &state;
    context.dialogColors = &colors;
    context.services = {&boxes, &fileDialogs, &colorDialog, &desktop};
    context.workingDirectory = dir.path();
    context.big5Locale = big5Locale;
    context.inputServices = inputServices;
    context.capture = withCapture ? &capture : nullptr;
    context.hotkeys = withHotkeys ? &hotkeys : nullptr;
    return context;
}

void MainWindowTest::OpenWith(app::MainWindowContext context, bool atOrigin) {
    window = std::make_unique<app::CMainWindow>(std::move(context));
    ASSERT_TRUE(window->Create());
    if (atOrigin)
        window->move(0, 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::Close() {
    if (window)
        window->close();
    window.reset();
}

QAbstractButton* MainWindowTest::Button(int id) const {
    return window->ControlAs<QAbstractButton>(id);
}

void MainWindowTest::Click(int id) {
    QAbstractButton* button = Button(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

void MainWindowTest::Command(int id) {
    platform::SendMessage(window->Handle(), platform::WM_COMMAND,
                          platform::MAKEWPARAM(static_cast<unsigned>(id), 0), 0);
}

std::string MainWindowTest::InputUtf8() const {
    return Lines(U(window->InputBox()->TextGb()));
}

std::string MainWindowTest::ResultUtf8() const {
    return Lines(U(window->ResultBox()->TextGb()));
}

void MainWindowTest::SetInputUtf8(const std::string& text) {
    window->InputBox()->SetTextGb(G(text));
}

std::string MainWindowTest::Expected(const std::string& textUtf8, std::uint32_t options, Pass pass,
                                     int wubi) {
    Engine reference;
    reference.SetDataFiles(lumeqa::test::SystemFiles());
    lumeqa::LoadSettings load;
    load.Big5System = big5Locale;
    load.ThirdToneSandhi = settings.ShangShengBianDiao != 0;
    load.YiQiBaBu = settings.YiQiBaBu != 0;
    reference.SetReverseConversion(engine.Reverse());
    reference.LoadDictionaries(dir.path(), load);
    // The pass as asked, on the text as given (no segmentation first).
    ConversionRequest request;
    request.ChosenPass = pass == Pass::Orvena ? ConversionRequest::Pass::Orvena
                         : pass == Pass::Kana ? ConversionRequest::Pass::Kana
                                              : ConversionRequest::Pass::Standard;
    request.Options = options;
    request.ThirdTone = load.ThirdToneSandhi;
    request.YiQiBaBu = load.YiQiBaBu;
    request.WubiOutput = wubi;
    request.MarkLeft = settings.MarkLeft;
    request.MarkRight = settings.MarkRight;
    request.SegmentFirst = false;
    return Lines(U(reference.Convert(request, G(textUtf8)).Text));
}

std::optional<std::string> MainWindowTest::SettingOnDisk(const std::string& key,
                                                         const std::string& section) const {
    app::CSettingsFile fresh(app::CSettingsFile::PathIn(dir.path()));
    const std::string missing = "\x01missing";
    std::string value = fresh.ReadString(section, key, missing, 256);
    if (value == missing)
        return std::nullopt;
    return U(value);
}

} // namespace lumeqa::test
