#pragma once

#include "UiServices.h"

#include <string>
#include <vector>

namespace lumeqa {
class Engine;
class ReverseConversion;
} // namespace lumeqa

namespace lumeqa::platform {
class ClipboardService;
class DesktopWindows;
class DialogColorSink;
class KeySynthesizer;
} // namespace lumeqa::platform

namespace lumeqa::platform {
class AutomationClient;
class PasteClipboard;
} // namespace lumeqa::platform

namespace lumeqa::exports {
class ExportOptionsPrompt;
class HtmlClipboardWriter;
} // namespace lumeqa::exports

namespace lumeqa::app {

class CaptureLibrary;
class HotkeyLibrary;
class CSettingsFile;
struct AppSettings;
struct ProgramState;

// What the main window works with, owned by the application object (or a test). The pointers
// up to `services` are always set; the ones after them may be null.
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
    // The clipboard the clipboard watch works on; null uses the system clipboard.
    platform::ClipboardService* clipboard = nullptr;
    // The windows of other programs and the keystrokes sent to them by the hotkey replacement;
    // null while the desktop is out of reach (no window is found, no key is sent).
    platform::DesktopWindows* desktopWindows = nullptr;
    platform::KeySynthesizer* keys = nullptr;
    // The program runs on a Wayland session, where screen capture and the replacement in
    // other programs are refused with a message.
    bool waylandSession = false;
    // The export options dialog; null runs the real dialog.
    exports::ExportOptionsPrompt* exportOptions = nullptr;
    // Where the rich exports put HTML on the clipboard; null uses the system clipboard.
    exports::HtmlClipboardWriter* htmlClipboard = nullptr;
    // Where the Word and WPS exports find their office servers; null uses the program's own.
    platform::AutomationClient* automation = nullptr;
    // The clipboard the fast Word export pastes from and empties; null uses the system one.
    platform::PasteClipboard* pasteClipboard = nullptr;
};

} // namespace lumeqa::app
