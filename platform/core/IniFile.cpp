#include "IniFile.h"

#include "AtomicFile.h"
#include "Gb18030.h"
#include "IniDocument.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace lumeqa::platform {

namespace {

// Values whose write did not reach their file, kept for the rest of the run.
class UnsavedValues {
  public:
    std::optional<std::string> Find(const std::string& path, std::string_view section,
                                    std::string_view key) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.path == path && IniDocument::SameName(e.section, section) &&
                IniDocument::SameName(e.key, key))
                return e.value;
        return std::nullopt;
    }

    void Remember(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Entry& e : entries_)
            if (e.path == path && IniDocument::SameName(e.section, section) &&
                IniDocument::SameName(e.key, key)) {
                e.value = std::string(value);
                return;
            }
        entries_.push_back({path, std::string(section), std::string(key), std::string(value)});
    }

    // Every remembered value of one section of a file.
    void Overlay(const std::string& path, std::string_view section, IniSection& keys) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.path == path && IniDocument::SameName(e.section, section))
                keys.Set(e.key, e.value);
    }

    void Forget(const std::string& path, std::string_view section, std::string_view key) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(entries_, [&](const Entry& e) {
            return e.path == path && IniDocument::SameName(e.section, section) &&
                   IniDocument::SameName(e.key, key);
        });
    }

  private:
    struct Entry {
        std::string path, section, key, value;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

UnsavedValues& Unsaved() {
    static UnsavedValues values;
    return values;
}

// The bytes of a file; empty when it cannot be read (missing, a directory, no permission).
std::string ReadWholeFile(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    if (std::ferror(f))
        bytes.clear();
    std::fclose(f);
    return bytes;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    if (auto unsaved = Unsaved().Find(path_, section, key))
        return unsaved;
    return IniDocument(ReadWholeFile(path_)).Value(section, key);
}

IniSection IniFile::Section(std::string_view section) const {
    IniSection keys = IniDocument(ReadWholeFile(path_)).Section(section);
    Unsaved().Overlay(path_, section, keys);
    return keys;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue, size_t size) const {
    auto value = Value(section, key);
    return CutToField(value ? std::string_view(*value) : defaultValue, size);
}

std::int32_t IniFile::ReadInt(std::string_view section, std::string_view key,
                              std::int32_t defaultValue) const {
    auto value = Value(section, key);
    return value ? LeadingDecimal(*value) : defaultValue;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    IniDocument doc(ReadWholeFile(path_));
    doc.SetValue(section, key, value);
    if (WriteFileAtomically(path_, doc.Text())) {
        Unsaved().Forget(path_, section, key);
        return true;
    }
    Unsaved().Remember(path_, section, key, value);
    return false;
}

std::int32_t IniFile::LeadingDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && gb::IsSpace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        n = n * 10u + static_cast<std::uint32_t>(text[i] - '0');
        ++i;
    }
    if (negative)
        n = 0u - n;
    return static_cast<std::int32_t>(n);
}

std::string IniFile::CutToField(std::string_view text, size_t size) {
    if (size == 0)
        return {};
    const size_t room = size - 1;
    size_t end = 0;
    while (end < text.size()) {
        size_t len = gb::CharLength(text, end);
        if (end + len > room)
            break;
        end += len;
    }
    return std::string(text.substr(0, end));
}

} // namespace lumeqa::platform
