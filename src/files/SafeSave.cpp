#include "files/SafeSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
// The new text of an in-place save, kept until the file holds it, is named
// after the file's name by a hash (so that the name stays short): FNV-1a, 64
// bits (Fowler, Noll and Vo, "The FNV Non-Cryptographic Hash Algorithm",
// IETF draft-eastlake-fnv), its offset basis and prime.
constexpr const char* CopyPrefix = ".brookpass-copy-";
constexpr std::uint64_t FnvOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;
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

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The file a path names once links are followed; a dangling link names the
// file it points to, which the save then creates. As the kernel's
// protected-links rule has it, a link in a sticky folder that every user may
// write is followed only when the saving user or the folder's owner made it:
// anyone else could point it at a file of the saving user's.
SaveOutcome FollowLinks(fs::path& target, bool follow) {
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return {};
        }
        if (!follow) {
            return {false, msg::SaveLinkRefused};
        }
        struct stat folder {};
        if (stat(FolderOf(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
            (folder.st_mode & S_IWOTH) != 0 && st.st_uid != geteuid() &&
            st.st_uid != folder.st_uid) {
            return {false, msg::SaveOthersLinkRefused};
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            return Failed(ec.value());
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Failed(ELOOP);
}

fs::path CopyPathOf(const fs::path& target) {
    std::uint64_t hash = FnvOffsetBasis;
    for (const char c : target.filename().string()) {
        hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return FolderOf(target) / (std::string(CopyPrefix) + hex);
}

// Whether the name is one a temporary file of a save is given.
bool IsTempName(std::string_view name) {
    const std::string_view prefix = TempPrefix;
    if (name.size() != prefix.size() + TempRandomChars || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const std::string_view chars(TempNameChars, TempNameCharCount);
    return name.substr(prefix.size()).find_first_not_of(chars) == std::string_view::npos;
}

// Writes every byte at the offset on; 0 or the error.
int WriteAt(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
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

int WriteFromStart(int fd, std::string_view bytes) {
    return WriteAt(fd, bytes, 0);
}

int Sync(int fd) {
    return fsync(fd) == 0 ? 0 : errno;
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
// it has taken the target's place. It is locked while its save runs, so that
// a later save can tell the leftover of a killed one (which nobody holds).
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
        if (lockFd_ >= 0) {
            close(lockFd_);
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
            if (fd_ < 0) {
                if (errno != EEXIST) {
                    return errno;
                }
                continue;
            }
            // Another save may have taken the new file for a leftover between
            // its creation and the lock, and removed it: another name then.
            // On a file system without locks no save can take one, and none
            // removes another's file.
            struct stat st {};
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
            if (fstat(fd_, &st) != 0 || st.st_nlink == 0) {
                close(fd_);
                fd_ = -1;
                continue;
            }
            // A second descriptor holds the lock once the first is closed
            // (which is when a file system reports a failed write).
            lockFd_ = dup(fd_);
            if (lockFd_ < 0) {
                const int error = errno;
                close(fd_);
                fd_ = -1;
                unlink(path.c_str());
                return error;
            }
            path_ = path;
            return 0;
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

    // The file now stands under the target's name: nothing to remove. Unless
    // `replace`, only where no file of that name is.
    int RenameTo(const fs::path& target, bool replace) {
        if (replace) {
            if (rename(path_.c_str(), target.c_str()) != 0) {
                return errno;
            }
        } else if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) !=
                   0) {
            if (errno != EINVAL && errno != ENOSYS) {
                return errno;
            }
            // A file system that cannot rename so: a hard link, too, is made
            // only where no file of its name is.
            if (link(path_.c_str(), target.c_str()) != 0) {
                return errno;
            }
            unlink(path_.c_str());
        }
        path_.clear();
        return 0;
    }

    // Gives the file the name under which LeftoverSaveCopy finds it, where
    // it stays until it is removed (once the target holds its text). Where
    // it cannot take that name it stays as it is.
    void BecomeCopyOf(const fs::path& target) {
        const fs::path copy = CopyPathOf(target);
        if (rename(path_.c_str(), copy.c_str()) == 0) {
            path_ = copy;
            SyncFolderOf(copy);
        }
    }

    // The file stays when this one is gone.
    void Keep() { path_.clear(); }

  private:
    static void SyncFolderOf(const fs::path& path);

    fs::path path_;
    int fd_ = -1;
    int lockFd_ = -1;
};

// Overwrites the file's content, keeping its inode and with it its hard links,
// owner, group and permissions; 0 or the error. Its first byte is made a NUL
// before anything else is written and given its new value last, so that a
// kill part way leaves a file that is no text rather than the new text
// followed by the old. When the new bytes cannot all be written (a full
// disk), the old ones they overwrote are put back into the blocks they held,
// so a failed save leaves the old file, if the user may read it; otherwise
// `cleared` tells that the first byte may be left a NUL.
int WriteInPlace(const fs::path& target, std::string_view bytes, const SaveOptions& options,
                 bool& cleared) {
    cleared = false;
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
    const auto step = [&](InPlaceStep done) {
        if (options.afterInPlaceStep) {
            options.afterInPlaceStep(done);
        }
    };
    // Until the file is cut to its new length, the old text after the new
    // one is still there to put back.
    const auto putBack = [&] {
        WriteFromStart(fd, overwritten);
        // The old length back, again if a signal interrupts it. Should it
        // fail otherwise, the save's own error is the one to report:
        // nothing more can be done for the file.
        while (ftruncate(fd, oldSize) != 0 && errno == EINTR) {
        }
        fsync(fd);
    };
    if (error == 0 && bytes.empty()) {
        error = ftruncate(fd, 0) == 0 ? Sync(fd) : errno;
    } else if (error == 0) {
        error = WriteAt(fd, std::string_view("\0", 1), 0);
        if (error == 0) {
            error = Sync(fd);
        }
        if (error == 0) {
            cleared = true;
            step(InPlaceStep::FirstByteCleared);
            error = WriteAt(fd, bytes.substr(1), 1);
            if (error == 0) {
                error = Sync(fd);
            }
            if (error == 0) {
                step(InPlaceStep::RestWritten);
                error = ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 ? Sync(fd) : errno;
            }
            if (error != 0 && readable) {
                putBack();
                cleared = false;
            }
        }
        if (error == 0) {
            step(InPlaceStep::Truncated);
            error = WriteAt(fd, bytes.substr(0, 1), 0);
            if (error == 0) {
                error = Sync(fd);
            }
        }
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

void TempFile::SyncFolderOf(const fs::path& path) {
    SyncFolder(FolderOf(path));
}

std::optional<std::string> ContentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

SaveOutcome SaveFileWhole(const std::string& path, std::string_view bytes,
                          const SaveOptions& options) {
    fs::path target = path;
    struct stat at {};
    if (!options.replace && lstat(target.c_str(), &at) == 0) {
        return Failed(EEXIST);
    }
    if (SaveOutcome followed = FollowLinks(target, options.followLinks); !followed) {
        return followed;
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
    const fs::path folder = FolderOf(target);
    if (options.removeLeftovers) {
        RemoveLeftoverSaves(folder.string());
    }

    // Until it has the old file's owner and group, the new file is open to
    // its owner alone: the old file's group may not be the saving user's.
    TempFile temp;
    if (const int error = temp.Create(folder, exists ? old.st_mode & S_IRWXU : NewFileMode)) {
        // A file the user may write in a folder the user may not.
        if (exists && (error == EACCES || error == EPERM)) {
            bool cleared = false;
            const int inPlace = WriteInPlace(target, bytes, options, cleared);
            return inPlace == 0 ? SaveOutcome{} : Failed(inPlace);
        }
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
    const fs::path copy = CopyPathOf(target);
    if (!inPlace) {
        const int error = temp.RenameTo(target, options.replace);
        if (error == 0) {
            unlink(copy.c_str());  // an older save's, not finished
            SyncFolder(folder);
            return {};
        }
        // A sticky folder lets its users add files but not replace another's.
        if (!exists || (error != EPERM && error != EACCES)) {
            return Failed(error);
        }
    }
    // The new text is whole beside the target while it is written in place,
    // and removed once the target holds it.
    temp.BecomeCopyOf(target);
    bool cleared = false;
    if (const int error = WriteInPlace(target, bytes, options, cleared)) {
        if (cleared) {
            temp.Keep();  // the new text is nowhere else
        }
        return Failed(error);
    }
    unlink(copy.c_str());
    return {};
}

std::string LeftoverSaveCopy(const std::string& path) {
    fs::path target = path;
    if (!FollowLinks(target, true)) {
        return {};
    }
    const fs::path copy = CopyPathOf(target);
    struct stat st {};
    if (lstat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    const std::optional<std::string> kept = ContentsOf(copy);
    if (!kept || kept == ContentsOf(target)) {
        return {};
    }
    return copy.string();
}

void RemoveLeftoverSaves(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTempName(entry->d_name)) {
            continue;
        }
        struct stat st {};
        if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid()) {
            continue;
        }
        constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = openat(dirFd, entry->d_name, O_RDONLY | Flags);
        if (fd < 0) {
            fd = openat(dirFd, entry->d_name, O_WRONLY | Flags);
        }
        if (fd < 0) {
            continue;
        }
        // Held, the file belongs to a save still running. Unlinked with the
        // lock held, so that a save that has just made it sees it gone.
        struct stat locked {};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &locked) == 0 &&
            locked.st_ino == st.st_ino && locked.st_dev == st.st_dev) {
            unlinkat(dirFd, entry->d_name, 0);
        }
        close(fd);
    }
    closedir(dir);
}

}  // namespace brookpass
