#include "files/SafeSave.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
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

#include "files/ProjectFile.h"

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

// Runs the body in a child process and waits for it; its exit status, or -1
// when it did not exit (it was killed).
int InChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(ExitSaved);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// In a sticky folder anyone may write, a link another user made could point
// anywhere: it is followed only when the saving user or the folder's owner
// made it, as the kernel's protected-links rule has it.
TEST_F(SafeSaveTest, ALinkAnotherUserMadeInAStickyFolderIsNotFollowed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const fs::path elsewhere = folder / "elsewhere.bpf";
    Put(elsewhere, "root's own");
    const fs::path planted = shared / "planted.bpf";
    fs::create_symlink(elsewhere, planted);
    const Unprivileged other = NobodyUser();
    ASSERT_EQ(lchown(planted.c_str(), other.uid, other.gid), 0);

    const SaveOutcome saved = SaveFileWhole(planted.string(), "new");
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason,
              "Is a symbolic link another user made in a shared folder; not followed");
    EXPECT_EQ(Contents(elsewhere), "root's own");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(Entries(shared), std::set<std::string>{"planted.bpf"});

    // The folder's owner's link, or one in a folder that is not sticky, is.
    ASSERT_EQ(lchown(planted.c_str(), 0, 0), 0);
    ASSERT_TRUE(SaveFileWhole(planted.string(), "by the owner's link"));
    EXPECT_EQ(Contents(elsewhere), "by the owner's link");
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    ASSERT_EQ(lchown(planted.c_str(), other.uid, other.gid), 0);
    ASSERT_TRUE(SaveFileWhole(planted.string(), "not sticky"));
    EXPECT_EQ(Contents(elsewhere), "not sticky");
}

TEST_F(SafeSaveTest, WithoutReplaceOrLinksAnExistingNameIsKept) {
    const fs::path path = folder / "first.bpf";
    Put(path, "first");
    const fs::path link = folder / "link.bpf";
    fs::create_symlink("target.bpf", link);

    SaveOptions keep;
    keep.replace = false;
    for (const fs::path& taken : {path, link}) {
        const SaveOutcome saved = SaveFileWhole(taken.string(), "second", keep);
        EXPECT_FALSE(saved) << taken;
        EXPECT_EQ(saved.reason, "File exists");
    }
    EXPECT_EQ(Contents(path), "first");
    ASSERT_TRUE(SaveFileWhole((folder / "new.bpf").string(), "new", keep));
    EXPECT_EQ(Contents(folder / "new.bpf"), "new");

    SaveOptions noLinks;
    noLinks.followLinks = false;
    const SaveOutcome saved = SaveFileWhole(link.string(), "through", noLinks);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "Is a symbolic link; not followed");
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"first.bpf", "link.bpf", "new.bpf"}));
}

TEST_F(SafeSaveTest, NamesAsLongAsTheFileSystemAllows) {
    const long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 0);
    const fs::path path = folder / std::string(static_cast<std::size_t>(nameMax), 'n');
    Put(path, "old");
    ASSERT_TRUE(SaveFileWhole(path.string(), "new"));
    EXPECT_EQ(Contents(path), "new");
}

// Killed saves leave their temporary files; the next save in the folder
// removes them, but not the one a running save holds, nor another user's.
TEST_F(SafeSaveTest, TheNextSaveRemovesTheTemporaryFilesOfKilledSaves) {
    const fs::path path = folder / "box.bpf";
    for (int round = 0; round < 5; ++round) {
        // A file-size limit kills the save once its temporary file exists.
        EXPECT_EQ(InChild([&] {
                      signal(SIGXFSZ, SIG_DFL);
                      const rlimit limit{4, 4};
                      setrlimit(RLIMIT_FSIZE, &limit);
                      SaveOptions options;
                      options.removeLeftovers = false;
                      SaveFileWhole(path.string(), "longer than four bytes", options);
                  }),
                  -1);
    }
    EXPECT_EQ(Entries(folder).size(), 5u) << "each killed save left its temporary file";
    const fs::path held = folder / ".brookpass-held0000";
    Put(held, "a save still running");
    const int holder = open(held.c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const fs::path foreign = folder / ".brookpass-theirs00";
    Put(foreign, "another user's");
    if (geteuid() == 0) {
        ASSERT_EQ(chown(foreign.c_str(), NobodyUser().uid, NobodyUser().gid), 0);
    }
    ASSERT_TRUE(SaveFileWhole(path.string(), "new"));
    EXPECT_EQ(Contents(path), "new");
    std::set<std::string> left = {"box.bpf", held.filename().string()};
    if (geteuid() == 0) {
        left.insert(foreign.filename().string());
    }
    EXPECT_EQ(Entries(folder), left);
    close(holder);
}

// The in-place write stopped after each of its steps: the file is the old
// text, or no text the reader takes (its first byte a NUL), with the new text
// whole beside it, which is found for the user; never the new text followed
// by the old.
TEST_F(SafeSaveTest, KilledDuringAnInPlaceWriteTheFileIsWholeOrRefused) {
    Project oldProject;
    oldProject.ProjectDesc = "The old culvert, with a description that is rather long";
    Project newProject;
    newProject.ProjectDesc = "New";
    const std::string oldText = ProjectFileText(oldProject);
    const std::string newText = ProjectFileText(newProject);
    ASSERT_LT(newText.size(), oldText.size());
    const fs::path path = folder / "a.bpf";
    for (const InPlaceStep stop :
         {InPlaceStep::FirstByteCleared, InPlaceStep::RestWritten, InPlaceStep::Truncated}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Put(path, oldText);
        fs::create_hard_link(path, folder / "b.bpf");  // written in place
        const int status = InChild([&] {
            SaveOptions options;
            options.afterInPlaceStep = [stop](InPlaceStep step) {
                if (step == stop) {
                    raise(SIGKILL);
                }
            };
            SaveFileWhole(path.string(), newText, options);
        });
        ASSERT_EQ(status, -1) << "the save is killed part way";
        const std::string now = Contents(path);
        Project read;
        EXPECT_FALSE(ReadProjectText(now, read)) << static_cast<int>(stop);
        EXPECT_EQ(now[0], '\0');
        const std::string copy = LeftoverSaveCopy(path.string());
        ASSERT_FALSE(copy.empty()) << static_cast<int>(stop);
        EXPECT_EQ(Contents(copy), newText);
        EXPECT_EQ(LeftoverSaveCopy((folder / "b.bpf").string()), "")
            << "the copy is of the file saved, under the name it was saved by";

        // The next save finishes the job and removes the copy.
        ASSERT_TRUE(SaveFileWhole(path.string(), newText));
        EXPECT_EQ(Contents(path), newText);
        EXPECT_EQ(Contents(folder / "b.bpf"), newText);
        EXPECT_EQ(LeftoverSaveCopy(path.string()), "");
        EXPECT_EQ(Entries(folder), (std::set<std::string>{"a.bpf", "b.bpf"}));
    }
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

// Where the new file cannot take the old one's place (a sticky folder, a
// folder the user may not write), a file the user may write is written in
// place, keeping its owner and mode.
TEST_F(SafeSaveTest, AWritableFileTheUserCannotReplaceIsWrittenInPlace) {
    for (const mode_t folderMode : {01777, 0711}) {
        ASSERT_EQ(chmod(folder.c_str(), folderMode), 0);
        const fs::path path = folder / "shared.bpf";
        Put(path, "old text");
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        const struct stat was = StatOf(path);
        const std::optional<int> status = AsUnprivilegedUser([&] { return SaveExit(path, "new"); });
        if (!status) {
            GTEST_SKIP() << "needs root to run as an unprivileged user";
        }
        EXPECT_EQ(*status, ExitSaved) << std::oct << folderMode;
        EXPECT_EQ(Contents(path), "new");
        const struct stat now = StatOf(path);
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(now.st_uid, was.st_uid);
        EXPECT_EQ(now.st_mode, was.st_mode);
        EXPECT_EQ(Entries(folder), std::set<std::string>{"shared.bpf"});
    }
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
