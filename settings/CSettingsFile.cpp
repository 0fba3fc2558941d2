#include "CSettingsFile.h"

namespace lumeqa::app {

std::string CSettingsFile::PathIn(const std::string& workingDirectory) {
    return workingDirectory + "/dat/Vantaleo.ini";
}

std::string CSettingsFile::ReadString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue, size_t size) const {
    return file_.ReadString(section, key, defaultValue, size);
}

std::int32_t CSettingsFile::ReadInt(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
    return file_.ReadInt(section, key, defaultValue);
}

platform::IniSection CSettingsFile::ReadSection(std::string_view section) const {
    return file_.Section(section);
}

bool CSettingsFile::WriteString(std::string_view section, std::string_view key,
                                std::string_view text) {
    return file_.WriteString(section, key, text);
}

void CSettingsFile::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

} // namespace lumeqa::app
