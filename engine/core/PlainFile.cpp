/*
 * Reads and writes whole files through POSIX descriptors, with failures returned as text in
 * `error`. Append and Write differ only in the open flag they hand to WriteWith, which opens,
 * writes and closes; Read shares the same OpenRegular step. The file type is checked on the open
 * descriptor, so what was checked is also what gets read or written.
 */
#include "engine/core/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hh {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    return "not a regular file";
}

/// The file opened with `flags`, never blocking on what is no regular file; -1 with the reason.
int OpenRegular(const std::string& path, int flags, std::string& error, bool* missing = nullptr) {
    // O_NONBLOCK makes opening a FIFO return at once instead of waiting for its other end; it is
    // cleared again after the type check, so later reads and writes block normally. O_NOCTTY keeps
    // a terminal at this path from becoming the controlling one. The mode 0644 matters only when
    // O_CREAT makes the file.
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT;
        // A FIFO opened to write without a reader answers ENXIO, a folder EISDIR.
        error = path + (errno == ENXIO    ? " is a FIFO, not a regular file"
                        : errno == EISDIR ? " is a folder, not a regular file"
                                          : std::string(": ") + std::strerror(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + " is " + KindOf(info.st_mode) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// write may take only part of the text: if 4096 of 10000 bytes go out, the loop continues with the
// remaining 5904. A call interrupted by a signal is repeated, and a result of 0, which sets no
// errno, is reported as EIO.
bool WriteAll(int fd, std::string_view text, const std::string& path, std::string& error) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + path + ": " + std::strerror(n < 0 ? errno : EIO);
            return false;
        }
        text.remove_prefix(size_t(n));
    }
    return true;
}

bool WriteWith(const std::string& path, int flags, std::string_view text, std::string& error) {
    int fd = OpenRegular(path, O_WRONLY | O_CREAT | flags, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text, path, error);
    // close can be the first call to report a failed write, so its result counts too, but it must
    // not replace an earlier error from WriteAll.
    if (::close(fd) != 0 && ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool PlainFile::Append(const std::string& path, std::string_view text, std::string& error) {
    return WriteWith(path, O_APPEND, text, error);
}

bool PlainFile::Write(const std::string& path, std::string_view text, std::string& error) {
    return WriteWith(path, O_TRUNC, text, error);
}

bool PlainFile::Read(const std::string& path, std::size_t maxBytes, std::string& text,
                     std::string& error, bool& missing) {
    text.clear();
    missing = false;
    int fd = OpenRegular(path, O_RDONLY, error, &missing);
    if (fd < 0) return false;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read " + path + ": " + std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        // Checked before appending, so `text` never grows past the limit. With maxBytes 20000, a
        // chunk of 16384 and then one of 3616 are accepted; a second chunk of 3617 fails.
        if (text.size() + size_t(n) > maxBytes) {
            error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
            ok = false;
            break;
        }
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    // A failed read leaves no partial content for the caller to take as the file.
    if (!ok) text.clear();
    return ok;
}

bool PlainFile::RegularOrMissing(const std::string& path, std::string& error) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes, and a link to nothing
    // counts as missing.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        error = path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(info.st_mode)) return true;
    error = path + " is " + KindOf(info.st_mode) + ", not a regular file";
    return false;
}

}  // namespace hh
