#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeqa::platform {

namespace {

using Status = FileReplaceResult::Status;

FileReplaceResult Failure(Status status, int error) {
    return FileReplaceResult{status, error};
}

// The marker between a file's name and the rest of the name of its temporary files:
// NAME.tmp-PID-COUNTER (and, from older versions, NAME.tmpPID).
constexpr std::string_view TemporaryMarker = ".tmp";

bool AllDigits(std::string_view text) {
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The process that made a temporary file of that name; none for any other name.
std::optional<long> TemporaryOwner(std::string_view name) {
    const size_t at = name.rfind(TemporaryMarker);
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    std::string_view rest = name.substr(at + TemporaryMarker.size());
    std::string_view pid = rest;
    if (!rest.empty() && rest.front() == '-') {
        rest.remove_prefix(1);
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !AllDigits(rest.substr(dash + 1)))
            return std::nullopt;
        pid = rest.substr(0, dash);
    }
    if (!AllDigits(pid))
        return std::nullopt;
    const long value = std::stol(std::string(pid));
    if (value <= 0 || value > INT_MAX)
        return std::nullopt;
    return value;
}

bool Running(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from `path` to the file they end at (which need not exist).
bool FinalTarget(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), text.data(), text.size());
        if (n < 0) {
            error = errno;
            return false;
        }
        text.resize(static_cast<size_t>(n));
        target = !text.empty() && text.front() == '/' ? text : FolderOf(target) + "/" + text;
    }
    error = ELOOP;
    return false;
}

// Opens a new file beside `path` that no one else uses.
int OpenTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + std::string(TemporaryMarker) + "-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter.fetch_add(1));
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A device or a pipe: written as it is.
FileReplaceResult WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failure(Status::NotCreated, errno);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return Failure(Status::Failed, errno);
    return written ? FileReplaceResult{} : Failure(Status::Failed, error);
}

// Gives the new file the old one's owner and mode.
bool TakeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The file is in place already; a folder that cannot be flushed changes nothing of that.
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

FileReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return Failure(Status::NotCreated, ENOENT);
    std::string target;
    int error = 0;
    if (!FinalTarget(path, target, error))
        return Failure(Status::NotCreated, error);

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT)
        return Failure(Status::NotCreated, errno);
    if (existed) {
        if (S_ISDIR(old.st_mode))
            return Failure(Status::NotAFile, EISDIR);
        if (!S_ISREG(old.st_mode))
            return WriteInPlace(target, bytes);
        // A file the user may not write stays as it is, although the folder would let us
        // rename a new one over it; so does one without any write bit, even for root.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return Failure(errno == EACCES || errno == EROFS || errno == EPERM ? Status::ReadOnly
                                                                               : Status::Failed,
                           errno);
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return Failure(Status::ReadOnly, EACCES);
    }

    std::string tempPath;
    const int fd = OpenTemporary(target, tempPath);
    if (fd < 0)
        return Failure(Status::NotCreated, errno);
    bool ok = WriteAll(fd, bytes);
    if (ok && existed)
        ok = TakeOverOwnerAndMode(fd, old);
    if (ok)
        ok = ::fsync(fd) == 0;
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return Failure(Status::Failed, error);
    }
    FlushFolder(FolderOf(target));
    return {};
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes).Ok();
}

int RemoveLeftoverTemporaryFiles(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<long> owner = TemporaryOwner(name);
        if (!owner || Running(*owner))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError))
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

std::string ReplaceFailureText(const FileReplaceResult& result) {
    switch (result.status) {
    case Status::Replaced:
        return {};
    case Status::ReadOnly:
        return "read-only file";
    case Status::NotAFile:
        return "not a file";
    case Status::NotCreated:
    case Status::Failed:
        break;
    }
    return std::strerror(result.error);
}

} // namespace lumeqa::platform
