#include "CConverterApp.h"

#include "CMainWindow.h"
#include "DisplaySession.h"
#include "LoadSettings.h"
#include "MecabReverseConversion.h"
#include "PinyinLibraryLink.h"
#include "SystemDataFiles.h"
#include "SystemFacts.h"
#include "X11DesktopWindows.h"
#include "X11KeySynthesizer.h"
#include "X11Windows.h"

namespace lumeqa::app {

CConverterApp::CConverterApp() = default;
CConverterApp::~CConverterApp() = default;

bool CConverterApp::InitInstance() {
    workingDirectory_ = platform::SystemFacts::CurrentDirectory();
    settingsFile_.SetPath(CSettingsFile::PathIn(workingDirectory_));

    engine_.SetMessageService(&ui_.EngineMessages());
    engine_.SetDataFiles(&platform::SystemDataFiles::Instance());
    engine_.SetTraditionalFolding(&folding_);
    japanese_ = platform::MecabReverseConversion::Open();

    MainWindowContext context;
    context.engine = &engine_;
    context.settings = &settings_;
    context.settingsFile = &settingsFile_;
    context.state = &state_;
    context.dialogColors = &dialogColors_;
    context.services = ui_.Services();
    context.workingDirectory = workingDirectory_;
    context.big5Locale = platform::SystemFacts::LocaleIsBig5();
    if (japanese_)
        context.inputServices.push_back(japanese_.get());
    pinyin_ = capture::PinyinLibraryLink::Open();
    context.capture = pinyin_.get();
    context.hotkeys = pinyin_.get();
    context.waylandSession = platform::DisplaySession::IsWayland();
    x11_ = std::make_unique<platform::X11Windows>();
    if (x11_->Connected()) {
        desktopWindows_ = std::make_unique<platform::X11DesktopWindows>(*x11_);
        keys_ = std::make_unique<platform::X11KeySynthesizer>(*x11_);
        context.desktopWindows = desktopWindows_.get();
        context.keys = keys_.get();
    }

    {
        CMainWindow window(std::move(context));
        LoadSettings(settingsFile_, settings_, dialogColors_);
        window.DoModal();
    }
    return false;
}

} // namespace lumeqa::app
