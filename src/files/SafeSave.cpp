#include "files/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "model/Messages.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

// Links followed before the path is taken to loop, as the kernel counts them.
constexpr int MaxLinkHops = 40;
// The temporary file's name is short whatever the target's, so that a target
// name as long as the file system allows can still be saved.
constexpr const char* TempPrefix = ".brookpass-";
constexpr int TempRandomChars = 8;
constexpr const char* TempNameChars = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TempNameCharCount = 36;
// Random names tried before the save gives up; leftovers of interrupted saves
// almost never take even the first.
constexpr int TempNameTries = 100;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
// A new file's permissions, narrowed by the user's umask as for any program.
constexpr mode_t NewFileMode = 0666;

SaveOutcome Failed(int error) {
    return {false, std::generic_category().message(error)};
}

// The file a path names once links are followed; a dangling link names the
// file it points to, which the save then creates.
int FollowLinks(fs::path& target) {
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return 0;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            return ec.value();
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return ELOOP;
}

// Writes every byte from the file's start on; 0 or the error.
int WriteFromStart(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file's first bytes, as many as the string holds; 0 or the error.
int ReadFromStart(int fd, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            bytes.resize(done);  // shorter than it was a moment ago
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A file beside the target under a short random name, removed again unless
// it has taken the target's place.
class TempFile {
  public:
    TempFile() = default;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (!path_.empty()) {
            unlink(path_.c_str());
        }
    }

    // Creates the file with the permissions given, which open() can only
    // narrow; 0 or the error.
    int Create(const fs::path& folder, mode_t mode) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        std::uniform_int_distribution<int> pick(0, TempNameCharCount - 1);
        for (int attempt = 0; attempt < TempNameTries; ++attempt) {
            std::string name = TempPrefix;
            for (int i = 0; i < TempRandomChars; ++i) {
                name += TempNameChars[pick(random)];
            }
            const fs::path path = folder / name;
            // O_EXCL: a leftover of that name, even a dangling link, is never
            // opened; another name is tried.
            fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = path;
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int Write(std::string_view bytes) {
        if (const int error = WriteFromStart(fd_, bytes)) {
            return error;
        }
        return fsync(fd_) == 0 ? 0 : errno;
    }

    // Gives the file the old file's owner, group and permission bits; false
    // when the user may not set them all.
    bool TakeOwnership(const struct stat& old) {
        struct stat now {};
        if (fstat(fd_, &now) != 0) {
            return false;
        }
        if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            fchown(fd_, old.st_uid, old.st_gid) != 0) {
            return false;
        }
        // After the owner, since changing it clears the set-ID bits.
        return fchmod(fd_, old.st_mode & PermissionBits) == 0;
    }

    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    // The file now stands under the target's name: nothing to remove.
    int RenameTo(const fs::path& target) {
        if (rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        path_.clear();
        return 0;
    }

  private:
    fs::path path_;
    int fd_ = -1;
};

// Overwrites the file's content, keeping its inode and with it its hard links,
// owner, group and permissions; 0 or the error. When the new bytes cannot all
// be written (a full disk), the old ones they overwrote are put back into the
// blocks they held, so a failed save leaves the old file, if the user may
// read it.
int WriteInPlace(const fs::path& target, std::string_view bytes) {
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(target.c_str(), O_RDWR | Flags);
    const bool readable = fd >= 0;
    if (!readable && errno == EACCES) {
        fd = open(target.c_str(), O_WRONLY | Flags);
    }
    if (fd < 0) {
        return errno;
    }
    struct stat st {};
    int error = fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        error = EINVAL;
    }
    const off_t oldSize = st.st_size;
    std::string overwritten;
    if (error == 0 && readable) {
        overwritten.resize(std::min(static_cast<std::size_t>(oldSize), bytes.size()));
        error = ReadFromStart(fd, overwritten);
    }
    if (error == 0) {
        error = WriteFromStart(fd, bytes);
        if (error != 0 && readable) {
            WriteFromStart(fd, overwritten);
            // The old length back, again if a signal interrupts it. Should it
            // fail otherwise, the save's own error is the one to report:
            // nothing more can be done for the file.
            while (ftruncate(fd, oldSize) != 0 && errno == EINTR) {
            }
            fsync(fd);
        }
    }
    if (error == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse) leaves the save no less whole.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

SaveOutcome SaveFileWhole(const std::string& path, std::string_view bytes) {
    fs::path target = path;
    if (const int error = FollowLinks(target)) {
        return Failed(error);
    }
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return Failed(errno);
    }
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            return Failed(EISDIR);
        }
        if (!S_ISREG(old.st_mode)) {
            return {false, msg::SaveNotRegularFile};
        }
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return Failed(errno);
        }
        // Root passes every permission check; a file without any write
        // permission was made read-only on purpose and is kept for root too.
        if ((old.st_mode & AnyWrite) == 0) {
            return Failed(EACCES);
        }
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // Until it has the old file's owner and group, the new file is open to
    // its owner alone: the old file's group may not be the saving user's.
    TempFile temp;
    if (const int error = temp.Create(folder, exists ? old.st_mode & S_IRWXU : NewFileMode)) {
        return Failed(error);
    }
    if (const int error = temp.Write(bytes)) {
        return Failed(error);
    }
    // A rename would split hard links, or hand the file to the saving user.
    const bool inPlace = exists && (old.st_nlink > 1 || !temp.TakeOwnership(old));
    if (const int error = temp.Close()) {
        return Failed(error);
    }
    if (!inPlace) {
        const int error = temp.RenameTo(target);
        if (error == 0) {
            SyncFolder(folder);
            return {};
        }
        // A sticky folder lets its users add files but not replace another's.
        if (!exists || (error != EPERM && error != EACCES)) {
            return Failed(error);
        }
    }
    // The new text is whole beside the target while it is written in place.
    if (const int error = WriteInPlace(target, bytes)) {
        return Failed(error);
    }
    return {};
}

}  // namespace brookpass
