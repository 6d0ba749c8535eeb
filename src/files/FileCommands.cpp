#include "files/FileCommands.h"

#include <filesystem>
#include <system_error>

#include "model/Messages.h"
#include "run/Calculate.h"

namespace brookpass {

namespace {

// Repairs listed in the warning box; the rest are counted.
constexpr std::size_t ShownFileWarnings = 10;

// A current file that was deleted or moved, or that is no longer a plain
// file, makes Save ask for a name as for a new project.
bool IsUsableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string FileWarningsText(const FileWarnings& warnings) {
    std::string text = msg::FileWarningHeading;
    for (std::size_t i = 0; i < warnings.size() && i < ShownFileWarnings; ++i) {
        text += "\n" + FileWarningText(warnings[i]);
    }
    if (warnings.size() > ShownFileWarnings) {
        text += "\n" + msg::FileWarningsMore(warnings.size() - ShownFileWarnings);
    }
    return text;
}

}  // namespace

// The tailwater heads of a calculated tailwater are the run's output: the
// run writes them into the project, and they follow from the channel and
// the discharges, which are compared themselves.
bool SameProjectInputs(const Project& a, const Project& b) {
    if (a.TWMethod != TWCalculated || b.TWMethod != TWCalculated) {
        return a == b;
    }
    Project computedAsB = a;
    computedAsB.TWHeadEl = b.TWHeadEl;
    return computedAsB == b;
}

void FileCommands::LoadRecentFiles() {
    brookpass::LoadRecentFiles(settings_, menu_);
    host_.ShowRecentFiles(menu_);
}

void FileCommands::NewProject() {
    if (!SaveChangesFirst()) {
        return;
    }
    ResetProject(project_, view_);
    KeepProjectAsSaved();
    host_.SetInputMode();
    host_.ShowFileCaption();
    host_.ReopenCulvertForm();
}

void FileCommands::OpenProject() {
    if (!SaveChangesFirst()) {
        return;
    }
    const std::optional<std::string> chosen = host_.AskFileName(FileDialogUse::Open, std::string());
    if (chosen) {
        OpenProjectFile(*chosen);
    }
}

void FileCommands::OpenProjectFile(const std::string& path) {
    ReadFile(path);
    if (!view_.CurFileName.empty()) {
        RememberFile(settings_, menu_, view_.CurFileName);
        host_.ShowRecentFiles(menu_);
    }
    host_.ShowFileCaption();
    host_.ReopenCulvertForm();
    ShowFileWarnings();
}

void FileCommands::OpenRecentFile(int index) {
    if (index < 0 || index >= RecentFileEntries || !menu_.visible[index] || !SaveChangesFirst()) {
        return;
    }
    // The path is copied: reloading the list below rewrites the captions.
    const std::string path = menu_.captions[index];
    ReadFile(path);
    // Opening a listed file leaves the list as it is, even when the file
    // could not be read.
    LoadRecentFiles();
    host_.ShowFileCaption();
    host_.ReopenCulvertForm();
    ShowFileWarnings();
}

bool FileCommands::SaveProject() {
    if (!TakeCulvertForm()) {
        return false;
    }
    if (!view_.CurFileName.empty() && IsUsableFile(view_.CurFileName)) {
        return WriteTo(view_.CurFileName);
    }
    return SaveUnderChosenName();
}

void FileCommands::SaveProjectAs() {
    if (!TakeCulvertForm()) {
        return;
    }
    SaveUnderChosenName();
}

// The dialog proposes the project's own file and nothing for a new project:
// a name left over from an earlier use of the dialog belongs to another
// project, and saving over it would lose that file. A file that could not
// be written is neither named in the caption nor listed as a recent file:
// the project stays with the file it had.
bool FileCommands::SaveUnderChosenName() {
    const std::optional<std::string> chosen =
        host_.AskFileName(FileDialogUse::Save, view_.CurFileName);
    if (!chosen || chosen->empty() || !WriteTo(*chosen)) {
        return false;
    }
    view_.CurFileName = *chosen;
    RememberFile(settings_, menu_, view_.CurFileName);
    host_.ShowRecentFiles(menu_);
    host_.ShowFileCaption();
    return true;
}

// Save and Save As take the culvert geometry form into the project first; a
// box that is not a number stops them before anything is written.
bool FileCommands::TakeCulvertForm() {
    const std::optional<CulvertFormText> texts = host_.CulvertFormTexts();
    if (!texts) {
        return true;
    }
    const CommandOutcome read = ReadCulvertFormCommand(*texts, project_, view_);
    if (!read.ok()) {
        host_.ShowStop(read.title, read.message);
    }
    return read.ok();
}

void FileCommands::KeepProjectAsSaved() {
    saved_ = project_;
}

// The form's boxes count only where they say something the project does not:
// boxes that show the project as it stands are left unread, so a new
// project's blank boxes are no change. Boxes the user has edited are read
// into a copy, and a box that is not a number is a change in itself.
bool FileCommands::HasUnsavedChanges() {
    Project current = project_;
    const std::optional<CulvertFormText> form = host_.CulvertFormTexts();
    if (form && *form != CulvertFormTextOf(project_, view_)) {
        ViewState scratch;
        ReadCulvertForm(*form, current, scratch);
        if (scratch.InputErrCount != 0) {
            return true;
        }
    }
    return !SameProjectInputs(current, saved_);
}

bool FileCommands::SaveChangesFirst() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    const std::string name = view_.CurFileName.empty()
                                 ? std::string(msg::UntitledProject)
                                 : std::filesystem::path(view_.CurFileName).filename().string();
    switch (host_.AskSaveChanges(msg::SaveChangesQuestion(name))) {
        case SaveChangesAnswer::Yes:
            return SaveProject();
        case SaveChangesAnswer::No:
            return true;
        case SaveChangesAnswer::Cancel:
        default:
            return false;
    }
}

// The file is written whole or not at all, so a failed save leaves any
// earlier file of that name as it was. The box says why on its second line.
bool FileCommands::WriteTo(const std::string& path) {
    const SaveOutcome saved = WriteProjectFile(project_, path);
    if (!saved) {
        host_.ShowStop(msg::FileErrorTitle, msg::FileWriteErrorBecause(saved.reason));
        return false;
    }
    KeepProjectAsSaved();
    return true;
}

// The project becomes the file's, or the default new project when the file
// cannot be read: never a partly read one.
void FileCommands::ReadFile(const std::string& path) {
    ResetProject(project_, view_);
    view_.CurFileName = path;
    warnings_.clear();
    if (!ReadProjectFile(path, project_, view_, warnings_)) {
        host_.ShowStop(msg::FileErrorTitle, msg::FileReadError);
        ResetProject(project_, view_);
        warnings_.clear();
    }
    KeepProjectAsSaved();
}

// A file opened with repairs says so once the project is shown: its numbers
// may not be the ones that were saved.
void FileCommands::ShowFileWarnings() {
    if (!warnings_.empty()) {
        host_.ShowWarning(msg::FileWarningTitle, FileWarningsText(warnings_));
    }
}

}  // namespace brookpass
