#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "model/Messages.h"

namespace brookpass {
namespace {

constexpr std::size_t ReadPiece = 1 << 16;

WholeFile Refused(std::string reason) {
    WholeFile file;
    file.reason = std::move(reason);
    return file;
}

WholeFile SystemRefused(int error) {
    return Refused(std::generic_category().message(error));
}

}  // namespace

WholeFile ReadWholeDescriptor(int fd, std::uintmax_t maxBytes) {
    struct stat status;
    if (fstat(fd, &status) != 0) {
        return SystemRefused(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return SystemRefused(EISDIR);
    }
    // A file on a disk says its size before it is read; a pipe, a device or
    // a file of /proc is read until it ends or passes the limit.
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return Refused(msg::FileTooLarge);
    }
    // Each piece is cleared before it is read into: a file on a disk is read
    // in pieces one byte longer than the size it says, not of ReadPiece, so
    // that a small file does not pay for clearing a large piece.
    const std::size_t piece = S_ISREG(status.st_mode) && status.st_size > 0
                                  ? static_cast<std::size_t>(std::min<std::uintmax_t>(
                                        static_cast<std::uintmax_t>(status.st_size) + 1, ReadPiece))
                                  : ReadPiece;
    WholeFile file;
    for (;;) {
        const std::size_t had = file.bytes.size();
        file.bytes.resize(had + piece);
        const ssize_t n = ::read(fd, file.bytes.data() + had, piece);
        file.bytes.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemRefused(errno);
        }
        if (file.bytes.size() > maxBytes) {
            return Refused(msg::FileTooLarge);
        }
        if (n == 0) {
            break;
        }
    }
    if (file.bytes.empty()) {
        return Refused(msg::FileEmpty);
    }
    file.ok = true;
    return file;
}

WholeFile ReadWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return SystemRefused(errno);
    }
    WholeFile file = ReadWholeDescriptor(fd, maxBytes);
    ::close(fd);
    return file;
}

}  // namespace brookpass
