#pragma once

// The main window under test: a working directory with small dictionaries, a settings file,
// the engine, and fakes for the message boxes, the colour dialog and the input services.
#include "AppSettings.h"
#include "CMainWindow.h"
#include "CSettingsFile.h"
#include "CaptureLibrary.h"
#include "ColorDialogService.h"
#include "DesktopService.h"
#include "Engine.h"
#include "ExportOptionsPrompt.h"
#include "FakeColorDialog.h"
#include "FakeDialogColors.h"
#include "FileDialogService.h"
#include "HotkeyLibrary.h"
#include "MessageBoxService.h"
#include "ProgramState.h"
#include "Services.h"
#include "SettingsExportStyleStore.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumeqa::test {

// The options word a first start (no settings file) converts with.
inline constexpr std::uint32_t FirstStartWord =
    OptCapitalize | OptTraditional | OptAddSpaces | OptToneMarks | OptPrintForms;

// A control of a dialog, by its ID.
template <class W> W* Child(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QString::number(id));
}

// Clicks a button of a dialog.
inline void Press(QWidget* dialog, int id) {
    auto* button = Child<QAbstractButton>(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Answers message boxes from a queue (then with `fallback`) and records what they said. Also
// the engine's message service, as the program's message boxes are: its GB18030 texts are
// recorded as boxes with an OK button and no owner.
class FakeMessageBoxes : public platform::MessageBoxService, public lumeqa::MessageService {
  public:
    int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned type) override {
        texts.push_back(text);
        captions.push_back(caption);
        types.push_back(type);
        if (answers.empty())
            return fallback;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        MessageBox(nullptr, QString::fromStdString(U(text)), QString::fromStdString(U(caption)),
                   platform::MB_OK);
    }
    std::vector<QString> texts;
    std::vector<QString> captions;
    std::vector<unsigned> types;
    std::deque<int> answers;
    int fallback = platform::IDOK;
};

class FakeFileDialogs : public platform::FileDialogService {
  public:
    std::optional<QString> GetOpenFileName(QWidget*, const platform::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> GetSaveFileName(QWidget*,
                                           const platform::FileDialogRequest& request) override {
        saveRequests.push_back(request);
        if (!saveAnswer)
            return saveAnswer;
        // As the platform's dialog does.
        return platform::WithDefaultSuffix(*saveAnswer, request.defaultSuffix);
    }
    // The path the save dialog answers with (nothing: cancelled) and what it was asked.
    std::optional<QString> saveAnswer;
    std::vector<platform::FileDialogRequest> saveRequests;
};

class FakeDesktop : public platform::DesktopService {
  public:
    bool Open(const QString& fileOrAddress) override {
        opened.push_back(fileOrAddress);
        return false;
    }
    // What the window asked the desktop to open, in order.
    std::vector<QString> opened;
};

// A Japanese reverse conversion with a fixed description and fixed answers (UTF-8 given,
// GB18030 kept).
// Answers the export options dialog, recording what it was asked to show; it opens with the
// window's export options, and on OK it changes them with values of its own and keeps them in
// the settings, as the dialog keeps what the user chose.
class FakeExportOptions : public exports::ExportOptionsPrompt {
  public:
    explicit FakeExportOptions(app::AppSettings& settings) : settings_(settings) {}
    std::optional<exports::ExportStyle>
    Run(const exports::ExportOptionsVisibility& visibility) override {
        asked.push_back(visibility);
        if (!answer)
            return std::nullopt;
        exports::ExportStyle style = app::ExportStyleFromSettings(settings_);
        if (store) {
            store(style);
            app::StoreExportStyle(style, settings_);
        }
        return style;
    }
    bool answer = true;
    std::function<void(exports::ExportStyle&)> store;
    std::vector<exports::ExportOptionsVisibility> asked;

  private:
    app::AppSettings& settings_;
};

class FakeReverseConversion : public ReverseConversion {
  public:
    explicit FakeReverseConversion(std::string description) : description_(description) {}
    std::string Description() const override { return description_; }
    bool Candidates(const std::string& run, std::vector<std::string>& candidates) override {
        candidates.clear();
        auto it = answers.find(run);
        if (it != answers.end())
            candidates = it->second;
        return true;
    }
    void Answer(const std::string& runUtf8, const std::vector<std::string>& utf8) {
        std::vector<std::string> gb;
        for (const std::string& c : utf8)
            gb.push_back(G(c));
        answers[G(runUtf8)] = gb;
    }
    std::map<std::string, std::vector<std::string>> answers;

  private:
    std::string description_;
};

// Records the calls into the capture library, in order.
class FakeCaptureLibrary : public app::CaptureLibrary {
  public:
    void CreateFlyWin(platform::HWND, platform::ColorRef, platform::ColorRef) override {
        calls.push_back("CreateFlyWin");
    }
    void DestoryFlyWin() override { calls.push_back("DestoryFlyWin"); }
    void SetGetWord() override {
        calls.push_back("SetGetWord");
        on = true;
    }
    void StopGetWord() override {
        calls.push_back("StopGetWord");
        on = false;
    }
    bool IsGetWord() override { return on; }
    void SetColor_Text(platform::ColorRef) override { calls.push_back("SetColor_Text"); }
    void SetColor_Back(platform::ColorRef) override { calls.push_back("SetColor_Back"); }
    void SetFont_Size(int size) override {
        calls.push_back("SetFont_Size " + std::to_string(size));
    }
    std::vector<std::string> calls;
    bool on = false;
};

// Records the hotkeys handed to the keyboard hook.
class FakeHotkeyLibrary : public app::HotkeyLibrary {
  public:
    void SetInstallHook_Key(int key, int modifier) override { keys.emplace_back(key, modifier); }
    // Turning the hotkeys on and off, with the window they go to.
    void SetInstallHook_Flag(int flag, platform::HWND host) override {
        flags.emplace_back(flag, host);
    }
    std::vector<std::pair<int, int>> keys;
    std::vector<std::pair<int, platform::HWND>> flags;
};

// Line breaks as one "\n" each ("\r\n", a lone "\r" or "\n"), as the boxes keep them.
std::string Lines(const std::string& text);

// Every check box and radio button of the window that is checked.
std::set<int> CheckedControls(const platform::CDialog& window);

// Runs `action` with the first modal dialog (or pop-up menu) that opens above the main window,
// while the caller's code that opens it runs. The action must close it.
void WhenModalOpens(std::function<void(QWidget*)> action);
// The same for a pop-up menu.
void WhenPopupOpens(std::function<void(QWidget*)> action);

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // The fixture dictionaries in dir/dat (UTF-8 lines; written in the engine's encoding).
    void WriteData();
    // The settings file dir/dat/Vantaleo.ini (UTF-8 text, written as GB18030).
    void WriteSettings(const std::string& iniUtf8);
    // Reads the settings and opens the window, shown.
    void Open();
    // Reads the settings; the window's context made of the fixture's members.
    app::MainWindowContext PrepareContext();
    // Creates the window with `context` and shows it (at the screen's origin when asked).
    void OpenWith(app::MainWindowContext context, bool atOrigin = false);
    // Closes and destroys the window (its shutdown runs).
    void Close();

    app::CMainWindow& W() const { return *window; }
    QAbstractButton* Button(int id) const;
    // Clicks a control as the user does (its click signal, so its command runs).
    void Click(int id);
    // Sends a command as a menu item does.
    void Command(int id);
    // The input box's and the result box's text (UTF-8, line breaks "\n").
    std::string InputUtf8() const;
    std::string ResultUtf8() const;
    void SetInputUtf8(const std::string& text);

    // What the engine makes of a text with an options word: a second engine on the same data.
    enum class Pass { Standard, Orvena, Kana };
    std::string Expected(const std::string& textUtf8, std::uint32_t options,
                         Pass pass = Pass::Standard, int wubi = 0);

    // A value of the settings file as it is on disk now.
    std::optional<std::string> SettingOnDisk(const std::string& key,
                                             const std::string& section = "Dialog") const;

    TempDir dir;
    app::CSettingsFile settingsFile;
    app::AppSettings settings;
    app::ProgramState state;
    Engine engine;
    FakeDialogColors colors;
    FakeMessageBoxes boxes;
    FakeColorDialog colorDialog;
    FakeFileDialogs fileDialogs;
    FakeDesktop desktop;
    FakeCaptureLibrary capture;
    bool big5Locale = false;
    bool withCapture = false;
    FakeHotkeyLibrary hotkeys;
    bool withHotkeys = true;
    // The stand-ins a test gives the window for the system: the clipboard and the desktop of
    // the clipboard watch, the Wayland session, the export options dialog, the HTML clipboard,
    // the office servers and the clipboard they paste from (null: the real ones). The fixture
    // fills in the rest of the context.
    app::MainWindowContext doubles;
    std::vector<ReverseConversion*> inputServices;
    std::unique_ptr<app::CMainWindow> window;
};

} // namespace lumeqa::test
