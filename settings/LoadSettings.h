#pragma once

#include "AppSettings.h"
#include "CSettingsFile.h"
#include "DialogColorSink.h"

namespace lumeqa::app {

// Section names of the settings file.
inline constexpr const char* DialogSection = "Dialog";
inline constexpr const char* WordSection = "MSWORD";

// Reads every setting from the file into `settings` (missing keys take their defaults) and
// gives the dialog colours (background, text) to `colors`. Called once at start, before the
// main window opens. Also clears WrapLinesOn.
void LoadSettings(const CSettingsFile& file, AppSettings& settings,
                  platform::DialogColorSink& colors);

// A text read as a real number the way the settings file holds it ("36", "10.5"), whatever
// the locale; 0 when it does not start with a number.
float SettingsReal(std::string_view text);

} // namespace lumeqa::app
