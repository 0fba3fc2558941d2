#include "SystemDataFiles.h"

#include "AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeqa::platform {

namespace {

// False, with the system's error number in `error`, when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out, int& error) {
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

} // namespace

DataFileRead SystemDataFiles::Read(const std::string& path) {
    DataFileRead read;
    if (ReadWholeFile(path, read.bytes, read.error)) {
        read.state = DataFileRead::State::Loaded;
        return read;
    }
    read.state = read.error == ENOENT || read.error == ENOTDIR ? DataFileRead::State::Missing
                                                               : DataFileRead::State::Unreadable;
    return read;
}

FileReplaceResult SystemDataFiles::Replace(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes);
}

SystemDataFiles& SystemDataFiles::Instance() {
    static SystemDataFiles instance;
    return instance;
}

} // namespace lumeqa::platform
