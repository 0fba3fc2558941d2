#pragma once

#include "AppSettings.h"
#include "CSettingsFile.h"
#include "DialogColors.h"
#include "Engine.h"
#include "OpenCcFolding.h"
#include "ProgramState.h"
#include "UiServices.h"

#include <memory>
#include <string>

namespace lumeqa::platform {
class MecabReverseConversion;
class X11DesktopWindows;
class X11KeySynthesizer;
class X11Windows;
} // namespace lumeqa::platform

namespace lumeqa::capture {
class PinyinLibraryLink;
}

namespace lumeqa::app {

// The application object: records the working directory, reads the settings, runs the main
// window modally and ends the program when it closes. It owns what lives for the whole run:
// the settings, the engine, the program-wide state and the platform's services.
class CConverterApp {
  public:
    CConverterApp();
    ~CConverterApp();
    CConverterApp(const CConverterApp&) = delete;
    CConverterApp& operator=(const CConverterApp&) = delete;

    // Start-up, the main window until it closes, shutdown. Returns false: the program does not
    // go on after its window.
    bool InitInstance();

    const std::string& WorkingDirectory() const { return workingDirectory_; }
    const CSettingsFile& SettingsFile() const { return settingsFile_; }
    const AppSettings& Settings() const { return settings_; }

  private:
    std::string workingDirectory_;
    CSettingsFile settingsFile_;
    AppSettings settings_;
    ProgramState state_;
    platform::QtUiServices ui_;
    platform::DialogColors dialogColors_;
    platform::OpenCcFolding folding_;
    std::unique_ptr<platform::MecabReverseConversion> japanese_;
    Engine engine_;
    // The capture library and the X11 desktop of the hotkey replacement.
    std::unique_ptr<capture::PinyinLibraryLink> pinyin_;
    std::unique_ptr<platform::X11Windows> x11_;
    std::unique_ptr<platform::X11DesktopWindows> desktopWindows_;
    std::unique_ptr<platform::X11KeySynthesizer> keys_;
};

} // namespace lumeqa::app
