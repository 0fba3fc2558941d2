#include "ScrambledFile.h"

#include "Services.h"

#include <cerrno>
#include <cstdio>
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

static bool ReadWholeFile(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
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

void ReadScrambledFile(std::string& target, const std::string& directory, const std::string& name,
                       MessageService* messages) {
    std::string image;
    if (!ReadWholeFile(JoinDataPath(directory, name), image))
        return;
    std::string text;
    if (!scramble::Decode(image, text)) {
        if (messages) {
            // "缺少文件!"
            static const std::string Missing = "\xC8\xB1\xC9\xD9\xCE\xC4\xBC\xFE!";
            messages->ShowMessage(Missing, Missing);
        }
        return;
    }
    target.swap(text);
}

bool WriteScrambledFile(const std::string& text, const std::string& path) {
    const std::string image = scramble::Encode(text);
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadTextFile(const std::string& name, std::string& target, const std::string& directory) {
    std::string data;
    const std::string path = directory.empty() ? name : JoinDataPath(directory, name);
    if (!ReadWholeFile(path, data))
        return false;
    size_t nul = data.find('\0');
    if (nul != std::string::npos)
        data.resize(nul);
    target.swap(data);
    return true;
}

} // namespace lumeqa
