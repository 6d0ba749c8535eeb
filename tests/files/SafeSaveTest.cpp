#include "files/SafeSave.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr int ExitSaved = 0;
constexpr int ExitNotSaved = 1;
constexpr int ExitCannotDrop = 99;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The unprivileged user the permission cases run as.
struct Unprivileged {
    uid_t uid = 65534;
    gid_t gid = 65534;
};

Unprivileged NobodyUser() {
    Unprivileged user;
    if (const passwd* pw = getpwnam("nobody")) {
        user.uid = pw->pw_uid;
        user.gid = pw->pw_gid;
    }
    return user;
}

// Runs the body in a child process that has dropped to the unprivileged
// user; its exit status, or nothing when this process cannot drop (it is not
// root, or the system refuses).
std::optional<int> AsUnprivilegedUser(const std::function<int()>& body) {
    if (geteuid() != 0) {
        return std::nullopt;
    }
    const Unprivileged user = NobodyUser();
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) {
            _exit(ExitCannotDrop);
        }
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == ExitCannotDrop) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

int SaveExit(const fs::path& path, const std::string& bytes) {
    return SaveFileWhole(path.string(), bytes) ? ExitSaved : ExitNotSaved;
}

class SafeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("brookpass-save-test-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Reachable by the unprivileged user of the permission cases.
        fs::permissions(folder,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(SafeSaveTest, ANewFileTakesTheUsersUmask) {
    const fs::path path = folder / "new.bpf";
    const mode_t umaskWas = umask(027);
    const SaveOutcome saved = SaveFileWhole(path.string(), "new");
    umask(umaskWas);
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"new.bpf"});
}

TEST_F(SafeSaveTest, TheSavedFileKeepsOwnerGroupAndPermissions) {
    const fs::path path = folder / "kept.bpf";
    Put(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);
    // Root can give the file away, and must give the new one back.
    const bool root = geteuid() == 0;
    const Unprivileged other = NobodyUser();
    if (root) {
        ASSERT_EQ(chown(path.c_str(), other.uid, other.gid), 0);
    }
    const SaveOutcome saved = SaveFileWhole(path.string(), "new");
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_EQ(Contents(path), "new");
    const struct stat st = StatOf(path);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(st.st_uid, root ? other.uid : geteuid());
    EXPECT_EQ(st.st_gid, root ? other.gid : getegid());
    EXPECT_EQ(Entries(folder), std::set<std::string>{"kept.bpf"});
}

TEST_F(SafeSaveTest, AReadOnlyFileIsNotReplacedEvenByRoot) {
    const fs::path path = folder / "readonly.bpf";
    Put(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const SaveOutcome saved = SaveFileWhole(path.string(), "new");
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "Permission denied");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(folder), std::set<std::string>{"readonly.bpf"});
}

TEST_F(SafeSaveTest, WhatIsNotARegularFileIsNeverReplaced) {
    const fs::path dir = folder / "dir";
    fs::create_directory(dir);
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    const fs::path socketPath = folder / "socket";
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<fs::path> targets = {dir, fifo, socketPath};
    // A device node of its own, never the system's: the null device's numbers.
    const fs::path device = folder / "device";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        targets.push_back(device);
    }
    const std::set<std::string> before = Entries(folder);
    for (const fs::path& target : targets) {
        const struct stat was = StatOf(target);
        const SaveOutcome saved = SaveFileWhole(target.string(), "new");
        EXPECT_FALSE(saved) << target;
        EXPECT_EQ(saved.reason, target == dir ? "Is a directory" : "Not a regular file");
        EXPECT_EQ(StatOf(target).st_mode, was.st_mode) << target;
        EXPECT_EQ(StatOf(target).st_ino, was.st_ino) << target;
    }
    close(sock);
    EXPECT_EQ(Entries(folder), before);
}

TEST_F(SafeSaveTest, HardLinksStayLinked) {
    const fs::path path = folder / "a.bpf";
    const fs::path link = folder / "b.bpf";
    Put(path, "old text, longer than the new");
    fs::create_hard_link(path, link);
    const ino_t inode = StatOf(path).st_ino;
    ASSERT_TRUE(SaveFileWhole(link.string(), "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(link).st_ino, inode);
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"a.bpf", "b.bpf"}));
}

TEST_F(SafeSaveTest, LinksAreFollowedToTheFileTheyName) {
    const fs::path real = folder / "real.bpf";
    const fs::path link = folder / "link.bpf";
    fs::create_symlink("real.bpf", link);
    ASSERT_TRUE(SaveFileWhole(link.string(), "first")) << "a dangling link's file is created";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "first");
    ASSERT_TRUE(SaveFileWhole(link.string(), "second"));
    EXPECT_EQ(Contents(real), "second");

    const fs::path loop = folder / "loop";
    fs::create_symlink("loop", loop);
    EXPECT_FALSE(SaveFileWhole(loop.string(), "never"));
}

TEST_F(SafeSaveTest, NamesAsLongAsTheFileSystemAllows) {
    const long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 0);
    const fs::path path = folder / std::string(static_cast<std::size_t>(nameMax), 'n');
    Put(path, "old");
    ASSERT_TRUE(SaveFileWhole(path.string(), "new"));
    EXPECT_EQ(Contents(path), "new");
}

TEST_F(SafeSaveTest, LeftoversOfInterruptedSavesNeverBlock) {
    const fs::path path = folder / "box.bpf";
    Put(path, "old");
    for (int i = 0; i < 100; ++i) {
        Put(folder / (".box.bpf.saving" + std::to_string(i)), "leftover");
        fs::create_symlink(folder / "gone", folder / (".brookpass-" + std::to_string(i)));
    }
    const std::set<std::string> before = Entries(folder);
    ASSERT_TRUE(SaveFileWhole(path.string(), "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Entries(folder), before);
}

TEST_F(SafeSaveTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
    const fs::path path = folder / "box.bpf";
    Put(path, "old");
    const std::string large(64 * 1024, 'x');
    // A file-size limit makes the write fail part way, as a full disk would.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const SaveOutcome saved = SaveFileWhole(path.string(), large);
        _exit(!saved && saved.reason == "File too large" ? ExitNotSaved : ExitSaved);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), ExitNotSaved);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(folder), std::set<std::string>{"box.bpf"});

    EXPECT_FALSE(SaveFileWhole((folder / "no" / "such.bpf").string(), "new"));
    EXPECT_EQ(Entries(folder), std::set<std::string>{"box.bpf"});
}

// Cases that need a user whom permissions bind: run as "nobody" in a child
// process when the tests run as root, skipped otherwise.
TEST_F(SafeSaveTest, AFileTheUserMayNotWriteIsNotReplaced) {
    fs::permissions(folder, fs::perms::all);  // the user may add files here
    const Unprivileged nobody = NobodyUser();
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
    };
    const Case cases[] = {
        {"own-read-only.bpf", nobody.uid, 0444},
        {"theirs.bpf", 0, 0644},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / c.name;
        Put(path, "old");
        ASSERT_EQ(chown(path.c_str(), c.owner, c.owner == 0 ? 0 : nobody.gid), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    }
    for (const Case& c : cases) {
        const fs::path path = folder / c.name;
        const std::optional<int> status = AsUnprivilegedUser([&] { return SaveExit(path, "new"); });
        if (!status) {
            GTEST_SKIP() << "needs root to run as an unprivileged user";
        }
        EXPECT_EQ(*status, ExitNotSaved) << c.name;
        EXPECT_EQ(Contents(path), "old") << c.name;
        EXPECT_EQ(StatOf(path).st_uid, c.owner) << c.name;
        EXPECT_EQ(StatOf(path).st_mode & 07777, c.mode) << c.name;
    }
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"own-read-only.bpf", "theirs.bpf"}));
}

TEST_F(SafeSaveTest, AWritableFileInAStickyFolderIsWrittenInPlace) {
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    const fs::path path = folder / "shared.bpf";
    Put(path, "old text");
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const struct stat was = StatOf(path);
    const std::optional<int> status = AsUnprivilegedUser([&] { return SaveExit(path, "new"); });
    if (!status) {
        GTEST_SKIP() << "needs root to run as an unprivileged user";
    }
    EXPECT_EQ(*status, ExitSaved);
    EXPECT_EQ(Contents(path), "new");
    const struct stat now = StatOf(path);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(now.st_mode, was.st_mode);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"shared.bpf"});
}

// A child saves two texts in turn until it is killed at a random moment: the
// file is always one of them, whole, and no temporary file it leaves is
// readable by more users than the file itself, whose group (as root, one
// that is not the saving user's) may read it.
TEST_F(SafeSaveTest, KilledAtAnyMomentASaveLeavesTheOldOrTheNewFile) {
    const fs::path path = folder / "box.bpf";
    const std::string texts[] = {std::string(200 * 1024, 'a'), std::string(150 * 1024, 'b')};
    Put(path, texts[0]);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 0, NobodyUser().gid), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const gid_t group = StatOf(path).st_gid;
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) {
                SaveFileWhole(path.string(), texts[i % 2]);
            }
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = Contents(path);
        ASSERT_TRUE(now == texts[0] || now == texts[1])
            << "round " << round << ": " << now.size() << " bytes";
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
        EXPECT_EQ(StatOf(path).st_gid, group);
    }
    for (const std::string& name : Entries(folder)) {
        const struct stat st = StatOf(folder / name);
        EXPECT_EQ(st.st_mode & 07, 0u) << name;
        EXPECT_TRUE((st.st_mode & 070) == 0 || st.st_gid == group) << name;
    }
}

// A full disk while a hard-linked file is written in place: the old text is
// put back. In a small file system of its own, mounted in a child process
// where the system allows it.
TEST_F(SafeSaveTest, ANewTextThatDoesNotFitInPlaceLeavesTheOldOne) {
    constexpr int ExitCannotMount = 98;
    constexpr std::size_t Page = 4096;
    const fs::path small = folder / "small";
    fs::create_directory(small);
    const fs::path path = small / "a.bpf";
    const std::string oldText(Page, 'o');
    const std::string newText(6 * Page, 'n');
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
            _exit(ExitCannotMount);
        }
        Put(path, oldText);
        fs::create_hard_link(path, small / "b.bpf");
        // Fill the disk, then free room for the temporary file alone.
        const int filler = open((small / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string page(Page, 'f');
        off_t filled = 0;
        while (write(filler, page.data(), Page) == static_cast<ssize_t>(Page)) {
            filled += static_cast<off_t>(Page);
        }
        if (ftruncate(filler, filled - static_cast<off_t>(newText.size())) != 0) {
            _exit(ExitCannotMount);
        }
        close(filler);
        const SaveOutcome saved = SaveFileWhole(path.string(), newText);
        const bool kept = !saved && saved.reason == "No space left on device" &&
                          Contents(path) == oldText && Contents(small / "b.bpf") == oldText &&
                          Entries(small) == std::set<std::string>{"a.bpf", "b.bpf", "filler"};
        _exit(kept ? ExitNotSaved : ExitSaved);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == ExitCannotMount) {
        GTEST_SKIP() << "needs the right to mount a small file system";
    }
    EXPECT_EQ(WEXITSTATUS(status), ExitNotSaved)
        << "the save must fail for want of space and leave the old text, whole";
}

}  // namespace
}  // namespace brookpass
