/*
 * Runs the new, open, save and recent-file commands against real files in a temporary folder, with
 * a scripted host in place of the windows. A test queues the file dialog's answers in FakeHost,
 * calls a command, and then checks that the project, the document's file name, the files on disk
 * and what the host was asked or shown all agree. The commands work on the fixture's own project
 * and document, so a test can also change the project directly, as a dialog or view would. Answers
 * must be queued before the command that takes them, because a file dialog without one fails the
 * test.
 */
#include "files/FileCommands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using testing::BoxForm;
using testing::BoxProject;

// The defaulted comparison lets a test compare a whole list of message boxes at once, so a missing
// or surplus box fails it as well as a wrong text.
struct Box {
    std::string title, text;
    bool operator==(const Box&) const = default;
};

struct Asked {
    FileDialogUse use;
    std::string proposed;
};

// The windows around the commands: the test sets the dialog's answers and
// the form's boxes, and reads what the commands showed.
struct FakeHost : FileCommandHost {
    // Only a reference is kept, so the document must outlive the host.
    explicit FakeHost(const ProjectDocument& d) : document(d) {}

    std::optional<std::string> AskFileName(FileDialogUse use,
                                           const std::string& proposed) override {
        // Recorded before the queue is looked at, so a dialog nobody expected is counted too.
        asked.push_back({use, proposed});
        // An empty queue marks the test as failed but answers like a cancelled dialog, so the
        // command can finish; front() on an empty deque would be undefined behaviour.
        if (answers.empty()) {
            ADD_FAILURE() << "a file dialog nobody expected";
            return std::nullopt;
        }
        // Copied out first, since pop_front destroys the element.
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowStop(const std::string& title, const std::string& text) override {
        stops.push_back({title, text});
    }
    void ShowWarning(const std::string& title, const std::string& text) override {
        warnings.push_back({title, text});
        // Freezes the count at the moment of the box, so a test can tell the order of the two
        // calls: 1 here means that the form was reopened before the warning came.
        reopenedBeforeWarning = reopened;
    }
    std::optional<CulvertFormText> CulvertFormTexts() override { return form; }
    void SetInputMode() override { ++inputModes; }
    void ResetViews() override { ++viewResets; }
    // Reads the document at the time of the call, so a caption set before the name was updated
    // would show up as the old name.
    void ShowFileCaption() override { captions.push_back(document.CurFileName); }
    void ReopenCulvertForm() override { ++reopened; }
    // Holds the last menu only; earlier ones are overwritten.
    void ShowRecentFiles(const RecentFilesMenu& menu) override { shownMenu = menu; }
    SaveChangesAnswer AskSaveChanges(const std::string& text) override {
        saveQuestions.push_back(text);
        return saveAnswer;
    }
    bool AskOpenLeftoverCopy(const std::string& text) override {
        copyQuestions.push_back(text);
        return openCopy;
    }

    const ProjectDocument& document;
    // Used first in, first out. An entry without a value stands for a cancelled dialog.
    std::deque<std::optional<std::string>> answers;
    std::vector<Asked> asked;
    std::vector<Box> stops;
    std::vector<Box> warnings;
    int reopenedBeforeWarning = 0;
    // Saves take this text into the project, so without other settings a saved new project becomes
    // the Box culvert with the description "Culvert Geometry". Without a value there is no form
    // text to take in.
    std::optional<CulvertFormText> form = BoxForm();
    int inputModes = 0;
    int viewResets = 0;
    std::vector<std::string> captions;  // the file name each time the caption was set
    int reopened = 0;
    RecentFilesMenu shownMenu;
    std::vector<std::string> saveQuestions;
    // No lets a command go on past unsaved changes without writing, so tests about other things
    // need not script the question.
    SaveChangesAnswer saveAnswer = SaveChangesAnswer::No;
    std::vector<std::string> copyQuestions;
    bool openCopy = false;
};

// Binary mode keeps every \r\n as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FileCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Numbers are written with a decimal point and system errors are compared in English, both
        // of which another locale could change.
        std::setlocale(LC_ALL, "C");
        // The process id and the test's name keep test runs that go on at the same time out of
        // each other's folders.
        folder = fs::temp_directory_path() /
                 ("brookpass-commands-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Some tests count the entries of the folder, so nothing from an earlier run may remain.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ResetProject(project);
        commands.LoadRecentFiles();
    }
    void TearDown() override {
        // A test may have taken the write permission off the folder, and without it the files
        // inside could not be removed.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // A project file of the box culvert with the description given.
    std::string PutProject(const std::string& name, const std::string& desc = "Mill Lane") {
        // Everything but the description is BoxProject's, so tests may count on its values, such
        // as a Span of 2.4 and a CulvLength of 30.
        Project p = BoxProject();
        p.ProjectDesc = desc;
        const std::string path = (folder / name).string();
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(WriteProjectFile(p, path));
        return path;
    }
    // Takes exactly one queued answer. If there are unsaved changes the save question comes before
    // the dialog, and the host answers it with No unless the test says otherwise.
    void Open(const std::string& path) {
        host.answers.push_back(path);
        commands.OpenProject();
    }
    // Asks the commands and not the host, so a test can check the list itself apart from the menu
    // last shown.
    std::array<std::string, RecentFileEntries> Listed() const {
        return commands.RecentMenu().captions;
    }
    // Comparing file texts checks all stored fields at once, so a single value left over from a
    // former project is noticed if the file holds it.
    std::string DefaultProjectText() const {
        Project fresh;
        ResetProject(fresh);
        return ProjectFileText(fresh);
    }

    fs::path folder;
    Project project;
    ProjectDocument document;
    MemorySettingsStore settings;
    FakeHost host{document};
    // Declared last because members are constructed in this order and destroyed in reverse: the
    // project, document, settings and host must exist before the commands and outlast them.
    FileCommands commands{project, document, settings, host};
};

TEST_F(FileCommandsTest, OpenThenSaveWritesToTheOpenedFileWithoutADialog) {
    const std::string path = PutProject("mill.bpf");
    Open(path);
    ASSERT_TRUE(host.stops.empty());
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(host.asked[0].use, FileDialogUse::Open);
    EXPECT_EQ(host.asked[0].proposed, "");
    EXPECT_EQ(project.ProjectDesc, "Mill Lane");
    EXPECT_EQ(project.Span, 2.4);
    EXPECT_EQ(document.CurFileName, path);
    EXPECT_EQ(host.captions, std::vector<std::string>{path});
    EXPECT_EQ(host.reopened, 1);
    EXPECT_EQ(host.viewResets, 1) << "a project read from a file starts its views afresh";
    EXPECT_TRUE(document.StoredZerosShown) << "a project read shows its zeros";
    EXPECT_EQ(Listed()[0], path);
    EXPECT_TRUE(host.shownMenu.visible[0]);

    // Only the form's boxes change here, not the project, so the new values can reach the file
    // only if Save takes the form in before it writes.
    host.form->DescriptionText = "Mill Lane, widened";
    host.form->SpanText = "3";
    commands.SaveProject();
    EXPECT_EQ(host.asked.size(), 1u) << "no dialog for a file that exists";
    EXPECT_TRUE(host.stops.empty());
    // Read back into a separate project, so the checks see what is on the disk and not what the
    // commands hold in memory.
    Project back = BoxProject();
    ASSERT_TRUE(ReadProjectFile(path, back));
    EXPECT_EQ(back.ProjectDesc, "Mill Lane, widened");
    EXPECT_EQ(back.Span, 3);
    // Still the caption from opening: a Save to the same file neither renames the project nor adds
    // a recent file.
    EXPECT_EQ(host.captions.size(), 1u);
    EXPECT_EQ(settings.values.size(), 1u);
}

// Save of a new project names its file everywhere, as Save As does.
// A save killed while it wrote the file in place leaves a file the reader
// refuses and the new text beside it, which Open offers; saved, it completes
// the file.
TEST_F(FileCommandsTest, OpenOffersTheNewTextACutShortSaveKept) {
    const std::string path = PutProject("mill.bpf", "Mill Lane, as it was before the change");
    // With a second name on the same file, replacing it by a rename would part the two names, so
    // the save has to write into the file itself.
    fs::create_hard_link(path, folder / "linked.bpf");  // saved in place
    Project newer = BoxProject();
    newer.ProjectDesc = "Mill Lane";
    // The save runs in a child process, so killing it halfway leaves the files as a real
    // interruption would while the test goes on.
    const pid_t child = fork();
    if (child == 0) {
        SaveOptions options;
        options.afterInPlaceStep = [](InPlaceStep step) {
            if (step == InPlaceStep::RestWritten) {
                // SIGKILL cannot be caught, so no destructor or cleanup code of the save gets to
                // run.
                raise(SIGKILL);
            }
        };
        SaveFileWhole(path, ProjectFileText(newer), options);
        // Reached only if the step never came. _exit skips the test runner's exit handlers in the
        // child, and the normal exit then fails the WIFSIGNALED check below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Without a form the text saved later comes from the project alone, so it can be compared with
    // the newer project's text byte for byte.
    host.form = std::nullopt;

    // The host declines the copy at first, so the command goes on to the damaged file and ends in
    // a stop box.
    commands.OpenProjectFile(path);
    EXPECT_EQ(host.copyQuestions,
              std::vector<std::string>{msg::LeftoverSaveCopyQuestion("mill.bpf")});
    EXPECT_EQ(host.stops.size(), 1u) << "the file itself is refused";

    host.openCopy = true;
    commands.OpenProjectFile(path);
    // Still the one box from the declined attempt: taking the copy raises no error.
    EXPECT_EQ(host.stops.size(), 1u);
    EXPECT_EQ(project.ProjectDesc, "Mill Lane");
    EXPECT_EQ(document.CurFileName, path);
    EXPECT_TRUE(commands.HasUnsavedChanges()) << "the file does not hold it yet";
    ASSERT_TRUE(commands.SaveProject());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ProjectFileText(newer));
    EXPECT_EQ(LeftoverSaveCopy(path), "");
    EXPECT_FALSE(commands.HasUnsavedChanges());
    commands.OpenProjectFile(path);
    EXPECT_EQ(host.copyQuestions.size(), 2u) << "asked no more";
}

TEST_F(FileCommandsTest, SaveOfANewProjectNamesTheFileAsSaveAsDoes) {
    const std::string path = (folder / "new.bpf").string();
    host.answers.push_back(path);
    commands.SaveProject();
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].use, FileDialogUse::Save);
    EXPECT_EQ(host.asked[0].proposed, "");
    // The form is taken into the project before the write, so the file must equal the text of the
    // project as it stands after the command.
    EXPECT_EQ(Contents(path), ProjectFileText(project));
    EXPECT_EQ(project.ProjectDesc, "Culvert Geometry") << "the form was taken in";
    EXPECT_EQ(document.CurFileName, path);
    EXPECT_EQ(host.captions, std::vector<std::string>{path});
    EXPECT_EQ(Listed()[0], path);
    EXPECT_TRUE(host.shownMenu.separatorVisible);

    commands.SaveProject();  // the second Save knows the file
    EXPECT_EQ(host.asked.size(), 1u);

    // Save As proposes the current file and names the new one everywhere.
    const std::string other = (folder / "other.bpf").string();
    host.answers.push_back(other);
    commands.SaveProjectAs();
    EXPECT_EQ(host.asked[1].proposed, path);
    EXPECT_EQ(document.CurFileName, other);
    EXPECT_EQ(host.captions.back(), other);
    EXPECT_EQ(Listed()[0], other);
    // Save As puts the new file on top and moves the former one down instead of replacing it.
    EXPECT_EQ(Listed()[1], path);
    EXPECT_EQ(Contents(other), ProjectFileText(project));
}

// The file last opened is another project's: a new project's Save must not
// offer to write over it.
TEST_F(FileCommandsTest, SaveOfAProjectWithoutAFileProposesNoName) {
    const std::string path = PutProject("zero.bpf");
    // The bytes are kept to prove at the end of the cancelled saves that the opened file was not
    // written over.
    const std::string zero = Contents(path);
    Open(path);
    commands.NewProject();
    EXPECT_EQ(document.CurFileName, "");
    EXPECT_EQ(host.captions.back(), "");
    EXPECT_EQ(host.inputModes, 1);
    // One reopening for the opened file and one for the new project.
    EXPECT_EQ(host.reopened, 2);
    EXPECT_EQ(ProjectFileText(project), DefaultProjectText());

    const std::function<void()> saves[] = {[&] { commands.SaveProject(); },
                                           [&] { commands.SaveProjectAs(); }};
    for (const auto& save : saves) {
        // Queued inside the loop, since each command takes one answer.
        host.answers.push_back(std::nullopt);  // cancelled
        save();
        EXPECT_EQ(host.asked.back().proposed, "");
        EXPECT_EQ(document.CurFileName, "");
    }
    EXPECT_EQ(Contents(path), zero);

    // A current file deleted since it was opened makes Save ask again,
    // proposing the project's own name.
    Open(path);
    fs::remove(path);
    host.answers.push_back(std::nullopt);
    commands.SaveProject();
    // Five dialogs: two to open, two cancelled saves and this one.
    EXPECT_EQ(host.asked.size(), 5u);
    EXPECT_EQ(host.asked.back().proposed, path);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileCommandsTest, FiveFilesOpenedInTurnLeaveTheLastFourNewestFirst) {
    std::vector<std::string> paths;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        paths.push_back(PutProject(name, name));
        Open(paths.back());
    }
    using List = std::array<std::string, RecentFileEntries>;
    // The list holds four, so A, the first one opened, has dropped out.
    const List newestFirst{paths[4], paths[3], paths[2], paths[1]};
    EXPECT_EQ(Listed(), newestFirst);
    EXPECT_EQ(host.shownMenu.captions, newestFirst);

    // B again, from the list and through Open: it keeps its place.
    commands.OpenRecentFile(3);
    // Entries count from 0, so entry 3 is the oldest of E, D, C, B.
    EXPECT_EQ(project.ProjectDesc, "B");
    EXPECT_EQ(document.CurFileName, paths[1]);
    EXPECT_EQ(host.captions.back(), paths[1]);
    // Five files opened through the dialog and one from the list.
    EXPECT_EQ(host.reopened, 6);
    Open(paths[1]);
    EXPECT_EQ(Listed(), newestFirst);
    // The stored list stays at four values: the fifth file reuses them and does not add one.
    EXPECT_EQ(settings.values.size(), 4u);
    EXPECT_EQ(host.asked.size(), 6u) << "a recent file opens without the dialog";
}

TEST_F(FileCommandsTest, AFileThatFailsToReadLeavesTheDefaultProject) {
    const std::string good = PutProject("good.bpf");
    Open(good);
    const std::string bad = (folder / "bad.bpf").string();
    // The text starts well and breaks off after two of the six numbers of its second line, so the
    // reader has already met usable values when it gives up. The default project expected below
    // shows that none of them is kept.
    std::ofstream(bad, std::ios::binary) << "\"Half a project\",4\r\n100.5,100.25\r\n";
    Open(bad);
    EXPECT_EQ(
        host.stops,
        (std::vector<Box>{{msg::FileErrorTitle, "Error reading from the selected file\n" + bad +
                                                    "\nNot a Brookpass project file"}}));
    EXPECT_EQ(ProjectFileText(project), DefaultProjectText()) << "not a partly read one";
    // The name is cleared as well, so the next Save asks for a file and cannot write the default
    // project over the good one.
    EXPECT_EQ(document.CurFileName, "");
    EXPECT_EQ(host.captions.back(), "");
    EXPECT_EQ(Listed()[0], good);
    EXPECT_FALSE(host.shownMenu.visible[1]);

    // A FIFO is no project file, and asking why opens no FIFO to wait on.
    const std::string fifo = (folder / "fifo.bpf").string();
    // Opening a FIFO to read waits for a writer, and there is none here, so a command that opened
    // it would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Open(fifo);
    EXPECT_EQ(host.stops.back(),
              (Box{msg::FileErrorTitle, "Error reading from the selected file\n" + fifo +
                                            "\nNot a Brookpass project file"}));
    // Taken off so that the count below is two: the box for the bad file and the one for the file
    // that has gone.
    host.stops.pop_back();

    // A listed file that has gone stays listed.
    fs::remove(good);
    commands.OpenRecentFile(0);
    EXPECT_EQ(host.stops.size(), 2u);
    EXPECT_EQ(ProjectFileText(project), DefaultProjectText());
    EXPECT_EQ(document.CurFileName, "");
    EXPECT_EQ(Listed()[0], good);
}

// A file the reader had to repair opens as it reads, and then one box lists
// the first ten repairs and counts the rest.
TEST_F(FileCommandsTest, AFileOpenedWithRepairsSaysSoInOneBox) {
    const std::string path = (folder / "damaged.bpf").string();
    std::ofstream(path, std::ios::binary) << "\"Mill Lane\",4\r\n"
                                             "a,b,c,d,e,f\r\n"
                                             "1.5,2.4\r\n"
                                             "1,3\r\n"
                                             "g\r\nh\r\ni\r\n"
                                             "2,j,k,l\r\n"
                                             "3,2\r\n"
                                             "1,1";
    std::string expected = "The file was opened with these repairs of its layout:";
    for (const char* item : {"a", "b", "c", "d", "e", "f"}) {
        expected += "\nline 2: \"" + std::string(item) + "\" is not a number, read as 0";
    }
    for (const auto& [line, item] : {std::pair{5, "g"}, {6, "h"}, {7, "i"}, {8, "j"}}) {
        expected +=
            "\nline " + std::to_string(line) + ": \"" + item + "\" is not a number, read as 0";
    }
    // The ten listed are a to j; k, l and the missing line end are left to count.
    expected += "\nand 3 more";

    Open(path);
    EXPECT_TRUE(host.stops.empty());
    EXPECT_EQ(host.warnings, (std::vector<Box>{{"File Warning", expected}}));
    EXPECT_EQ(host.reopenedBeforeWarning, 1) << "the box comes once the project is shown";
    EXPECT_EQ(project.ProjectDesc, "Mill Lane");
    EXPECT_EQ(project.ChnSideSlope, 2);
    EXPECT_EQ(document.CurFileName, path);
    EXPECT_EQ(Listed()[0], path);

    // Opening repairs the project in memory and not the file, so opening it again warns again. A
    // new project reads no file and adds no box.
    commands.OpenRecentFile(0);
    EXPECT_EQ(host.warnings.size(), 2u);
    commands.NewProject();
    EXPECT_EQ(host.warnings.size(), 2u);
}

TEST_F(FileCommandsTest, CancellingChangesNothing) {
    const std::string path = PutProject("mill.bpf");
    Open(path);
    const std::string before = ProjectFileText(project);
    host.answers.push_back(std::nullopt);
    commands.OpenProject();
    EXPECT_EQ(ProjectFileText(project), before);
    EXPECT_EQ(document.CurFileName, path);
    host.answers.push_back(std::nullopt);
    commands.SaveProjectAs();
    EXPECT_EQ(document.CurFileName, path);
    EXPECT_EQ(host.captions.size(), 1u);
    EXPECT_EQ(host.reopened, 1);
    // Only mill.bpf is in the folder, so the cancelled commands left no file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    commands.OpenRecentFile(1);  // an entry that is not shown
    EXPECT_EQ(host.reopened, 1);
}

// A save that fails says so, and the project keeps the file it had: the
// caption, the recent files and any file of the chosen name stay as they were.
TEST_F(FileCommandsTest, AFailedSaveReportsAndLosesNothing) {
    const std::string path = PutProject("mill.bpf");
    Open(path);
    const std::string saved = Contents(path);
    fs::create_directories(folder / "taken");
    // A file inside the folder shows afterwards that the failed save did not clear the way by
    // deleting the folder.
    std::ofstream(folder / "taken" / "inside") << "kept";
    std::ofstream(folder / "notes.txt") << "notes";
    // The box's second line gives the system's reason.
    const auto writeError = [](const std::string& reason) {
        return std::vector<Box>{
            {msg::FileErrorTitle, "Error writing to the selected file\n" + reason}};
    };

    const std::pair<fs::path, const char*> targets[] = {
        {folder / "taken", "Is a directory"}, {folder / "notes.txt" / "x.bpf", "Not a directory"}};
    for (const auto& [target, reason] : targets) {
        // Emptied in each round, so the comparison also proves that one failure shows one box.
        host.stops.clear();
        host.answers.push_back(target.string());
        commands.SaveProjectAs();
        EXPECT_EQ(host.stops, writeError(reason)) << target;
        EXPECT_EQ(document.CurFileName, path);
        EXPECT_EQ(host.captions.size(), 1u);
        EXPECT_EQ(settings.values.size(), 1u);
    }
    EXPECT_EQ(Contents(folder / "taken" / "inside"), "kept");
    EXPECT_EQ(Contents(folder / "notes.txt"), "notes");

    // An opened file made read-only since: Save keeps it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder can still be written, so a rename could replace the file in spite of its mode.
    // Save must go by the file's own permissions, and for root too, as this part runs for every
    // user.
    host.stops.clear();
    host.form->DescriptionText = "never written";
    commands.SaveProject();
    EXPECT_EQ(host.stops, writeError("Permission denied"));
    EXPECT_EQ(Contents(path), saved);

    // Save of a new project into a place that cannot hold it keeps no name.
    commands.NewProject();
    host.stops.clear();
    host.answers.push_back((folder / "notes.txt" / "y.bpf").string());
    commands.SaveProject();
    EXPECT_EQ(host.stops, writeError("Not a directory"));
    EXPECT_EQ(document.CurFileName, "");

    // A folder that cannot be written, for a user whom permissions bind.
    if (::geteuid() != 0) {
        // The file gets its write permission back, so the folder is the only obstacle left. It is
        // opened before the folder is locked, and TearDown unlocks the folder again.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        Open(path);
        fs::permissions(folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        host.stops.clear();
        commands.SaveProject();
        EXPECT_EQ(host.stops, writeError("Permission denied"));
        EXPECT_EQ(Contents(path), saved);
    }
}

TEST_F(FileCommandsTest, AFormBoxThatIsNotANumberStopsTheSave) {
    // The second character is the letter O, not a zero.
    host.form->LengthText = "3O";
    commands.SaveProject();
    commands.SaveProjectAs();
    // The boxes are read before the dialog, so nobody is asked to name a file that cannot be
    // written.
    EXPECT_TRUE(host.asked.empty());
    ASSERT_EQ(host.stops.size(), 2u);
    EXPECT_EQ(host.stops[0],
              (Box{msg::InputErrorTitle, "Entry for Culvert Length is not a number"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

// What counts as a change: the project against the one last opened, and the
// form's boxes only where they say something else than the project.
TEST_F(FileCommandsTest, UnsavedChangesAreMeasuredAgainstTheOpenedProject) {
    Open(PutProject("mill.bpf"));
    // Fills the form from the project just opened. The default form is titled "Culvert Geometry"
    // and the project "Mill Lane", which would already count as a change.
    host.form = CulvertFormTextOf(project, document.StoredZerosShown);
    EXPECT_FALSE(commands.HasUnsavedChanges());

    struct Edit {
        const char* what;
        void (*edit)(CulvertFormText&);
        bool changed;
    };
    // Boxes are compared by value: "30.00" reads as the project's 30 and is no change. "3O" has no
    // value to compare, so it counts as one and is not dropped silently.
    const Edit edits[] = {
        {"the same length written otherwise", [](CulvertFormText& f) { f.LengthText = "30.00"; },
         false},
        {"a longer culvert", [](CulvertFormText& f) { f.LengthText = "31"; }, true},
        {"a box that is not a number", [](CulvertFormText& f) { f.LengthText = "3O"; }, true},
        {"another shape", [](CulvertFormText& f) { f.Shape = ShapeArch - 1; }, true},
        {"another roughness kind", [](CulvertFormText& f) { f.RoughKindIndex = 1; }, true},
        {"a new description", [](CulvertFormText& f) { f.DescriptionText = "Mill Lane, east"; },
         true},
    };
    for (const Edit& e : edits) {
        // Built anew for each case, so that edits do not add up.
        host.form = CulvertFormTextOf(project, document.StoredZerosShown);
        e.edit(*host.form);
        EXPECT_EQ(commands.HasUnsavedChanges(), e.changed) << e.what;
    }

    // A dialog's change goes into the project itself; a save settles it.
    host.form = CulvertFormTextOf(project, document.StoredZerosShown);
    project.Discharge[1] = 2.5;
    EXPECT_TRUE(commands.HasUnsavedChanges());
    // A save makes the project just written the one that later changes are measured against.
    ASSERT_TRUE(commands.SaveProject());
    EXPECT_FALSE(commands.HasUnsavedChanges());

    // So does a view's: another inlet configuration is a change until it is
    // chosen back.
    project.InletConfig = "box-wingwall-90-15";
    EXPECT_TRUE(commands.HasUnsavedChanges());
    project.InletConfig.clear();
    EXPECT_FALSE(commands.HasUnsavedChanges());

    // A new project's blank boxes are no change.
    commands.NewProject();
    host.form = CulvertFormTextOf(project, document.StoredZerosShown);
    // A new project's zeros show as blank boxes, so a blank must compare equal to the stored 0.
    EXPECT_EQ(host.form->LengthText, "");
    EXPECT_FALSE(commands.HasUnsavedChanges());
}

TEST_F(FileCommandsTest, TheSaveQuestionSavesGoesOnOrStops) {
    const std::string path = PutProject("mill.bpf");
    Open(path);
    const std::string opened = Contents(path);
    host.form = CulvertFormTextOf(project, document.StoredZerosShown);
    host.form->LengthText = "45";
    // The Open above may have asked already, since the default form does not match an empty
    // project.
    host.saveQuestions.clear();

    host.saveAnswer = SaveChangesAnswer::Cancel;
    commands.NewProject();
    EXPECT_EQ(host.saveQuestions, std::vector<std::string>{"Save changes to mill.bpf?"});
    EXPECT_EQ(document.CurFileName, path) << "Cancel stops the command";
    EXPECT_EQ(Contents(path), opened);

    host.saveAnswer = SaveChangesAnswer::No;
    commands.OpenRecentFile(0);
    EXPECT_EQ(host.saveQuestions.size(), 2u);
    EXPECT_EQ(Contents(path), opened) << "No writes nothing";
    // The project was read afresh from the file, so the 45 typed in the form did not get into it.
    EXPECT_EQ(project.CulvLength, 30);

    host.form->LengthText = "45";
    host.saveAnswer = SaveChangesAnswer::Yes;
    host.answers.push_back(std::nullopt);  // the Open dialog, cancelled after the save
    commands.OpenProject();
    Project back;
    ASSERT_TRUE(ReadProjectFile(path, back));
    EXPECT_EQ(back.CulvLength, 45) << "Yes saves first";
    // The save happened before the Open dialog was cancelled, so the form's 45 now matches the
    // project.
    EXPECT_FALSE(commands.HasUnsavedChanges());

    // Yes for a project without a file asks for a name; cancelling that
    // dialog stops the command.
    commands.NewProject();
    // The Box texts differ from the blank new project, which gives the question something to ask
    // about.
    host.form = BoxForm();
    host.answers.push_back(std::nullopt);
    // The answer is still Yes, but no file was named and nothing was saved; false tells the caller
    // not to go on.
    EXPECT_FALSE(commands.SaveChangesFirst());
    EXPECT_EQ(host.saveQuestions.back(), "Save changes to Untitled?");
    EXPECT_EQ(host.asked.back().use, FileDialogUse::Save);
}

}  // namespace
}  // namespace brookpass
