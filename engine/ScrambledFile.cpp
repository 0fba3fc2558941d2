#include "ScrambledFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeqa {

namespace scramble {

unsigned char KeyByte() {
    unsigned char k = static_cast<unsigned char>(ScrambleSeed & 0xFFu);
    for (const char* p = ScrambleKey; *p; ++p)
        k = static_cast<unsigned char>(k ^ (static_cast<unsigned char>(*p) | 0x80u));
    return k;
}

std::string Encode(const std::string& text) {
    const unsigned char k = KeyByte();
    const unsigned char body = static_cast<unsigned char>(k ^ (text.size() & 0xFFu));
    std::string out;
    out.resize(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ body);
    for (size_t i = 0; i < 4; ++i)
        out[text.size() + i] = static_cast<char>(static_cast<unsigned char>(FileMarker[i]) ^ k);
    return out;
}

bool Decode(const std::string& image, std::string& text) {
    if (image.size() < 4)
        return false;
    const unsigned char k = KeyByte();
    const size_t n = image.size() - 4;
    char trailer[5] = {};
    for (size_t i = 0; i < 4; ++i)
        trailer[i] = static_cast<char>(static_cast<unsigned char>(image[n + i]) ^ k);
    if (std::strcmp(trailer, FileMarker) != 0)
        return false;
    const unsigned char body = static_cast<unsigned char>(k ^ (n & 0xFFu));
    std::string out(n, '\0');
    size_t len = n;
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<char>(static_cast<unsigned char>(image[i]) ^ body);
        if (out[i] == '\0' && len == n)
            len = i;
    }
    // The text is taken as a NUL-terminated string.
    out.resize(len);
    text.swap(out);
    return true;
}

} // namespace scramble

std::string JoinDataPath(const std::string& directory, const std::string& name) {
    std::string rel = name;
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    if (directory.empty())
        return rel;
    if (directory.back() == '/')
        return directory + rel;
    return directory + "/" + rel;
}

// False, with the system's error number in `error`, when the file cannot be read.
static bool ReadWholeFile(const std::string& path, std::string& out, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    std::string data;
    data.resize(static_cast<size_t>(st.st_size));
    size_t used = 0;
    while (true) {
        if (used == data.size())
            data.resize(data.size() + 65536);
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    out.swap(data);
    return true;
}

DataFileStatus ReadScrambledFile(std::string& target, const std::string& directory,
                                 const std::string& name, MessageService* messages) {
    DataFileStatus status;
    status.name = name;
    status.path = JoinDataPath(directory, name);
    std::string image;
    if (!ReadWholeFile(status.path, image, status.error)) {
        status.state = status.error == ENOENT || status.error == ENOTDIR
                           ? DataFileStatus::State::Missing
                           : DataFileStatus::State::Unreadable;
        return status;
    }
    std::string text;
    if (!scramble::Decode(image, text)) {
        status.state = DataFileStatus::State::Damaged;
        if (messages) {
            // "缺少文件!"
            static const std::string Missing = "\xC8\xB1\xC9\xD9\xCE\xC4\xBC\xFE!";
            messages->ShowMessage(Missing + " " + name, Missing);
        }
        return status;
    }
    target.swap(text);
    status.state = DataFileStatus::State::Loaded;
    return status;
}

FileReplaceResult WriteScrambledFile(const std::string& text, const std::string& path,
                                     FileReplacer& files) {
    return files.Replace(path, scramble::Encode(text));
}

bool ReadTextFile(const std::string& name, std::string& target, const std::string& directory) {
    std::string data;
    const std::string path = directory.empty() ? name : JoinDataPath(directory, name);
    int error = 0;
    if (!ReadWholeFile(path, data, error))
        return false;
    size_t nul = data.find('\0');
    if (nul != std::string::npos)
        data.resize(nul);
    target.swap(data);
    return true;
}

} // namespace lumeqa
