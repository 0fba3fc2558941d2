#include "IniSection.h"

#include "Gb18030.h"
#include "IniFile.h"

namespace lumeqa::platform {

std::string IniSection::Folded(std::string_view key) {
    std::string folded(key);
    gb::ToLowerAscii(folded);
    return folded;
}

void IniSection::Add(std::string_view key, std::string value) {
    if (values_.try_emplace(Folded(key), std::move(value)).second)
        names_.emplace_back(key);
}

void IniSection::Set(std::string_view key, std::string value) {
    if (values_.insert_or_assign(Folded(key), std::move(value)).second)
        names_.emplace_back(key);
}

std::optional<std::string> IniSection::Value(std::string_view key) const {
    auto at = values_.find(Folded(key));
    if (at == values_.end())
        return std::nullopt;
    return at->second;
}

std::string IniSection::ReadString(std::string_view key, std::string_view defaultValue,
                                   size_t size) const {
    auto at = values_.find(Folded(key));
    return IniFile::CutToField(at != values_.end() ? std::string_view(at->second) : defaultValue,
                               size);
}

std::int32_t IniSection::ReadInt(std::string_view key, std::int32_t defaultValue) const {
    auto at = values_.find(Folded(key));
    return at != values_.end() ? IniFile::LeadingDecimal(at->second) : defaultValue;
}

} // namespace lumeqa::platform
