#pragma once

#include "UiServices.h"

#include <string>
#include <vector>

namespace lumeqa {
class Engine;
class ReverseConversion;
} // namespace lumeqa

namespace lumeqa::platform {
class DialogColorSink;
}

namespace lumeqa::app {

class CaptureLibrary;
class HotkeyLibrary;
class CSettingsFile;
struct AppSettings;
struct ProgramState;

// What the main window works with, owned by the application object (or a test). Every pointer
// but `capture` is set.
struct MainWindowContext {
    Engine* engine = nullptr;
    AppSettings* settings = nullptr;
    CSettingsFile* settingsFile = nullptr;
    ProgramState* state = nullptr;
    platform::DialogColorSink* dialogColors = nullptr;
    platform::UiServices services;
    // The working directory recorded at start-up; the data are in its folder "dat".
    std::string workingDirectory;
    // The locale's character set is Big5.
    bool big5Locale = false;
    // The input services of the system, in their order; the Japanese one is found among them.
    std::vector<ReverseConversion*> inputServices;
    // The screen-capture library; null while the program has none.
    CaptureLibrary* capture = nullptr;
    // Where a new replacement hotkey goes at once; null while nothing takes it.
    HotkeyLibrary* hotkeys = nullptr;
};

} // namespace lumeqa::app
