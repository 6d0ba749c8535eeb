#include "files/FileCommands.h"

#include <filesystem>
#include <system_error>

#include "files/ProjectFile.h"
#include "model/Messages.h"
#include "run/Calculate.h"

namespace brookpass {

namespace {

// A current file that was deleted or moved, or that is no longer a plain
// file, makes Save ask for a name as for a new project.
bool IsUsableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void FileCommands::LoadRecentFiles() {
    brookpass::LoadRecentFiles(settings_, menu_);
    host_.ShowRecentFiles(menu_);
}

void FileCommands::NewProject() {
    ResetProject(project_, view_);
    host_.SetInputMode();
    host_.ShowFileCaption();
    host_.ReopenCulvertForm();
}

void FileCommands::OpenProject() {
    const std::optional<std::string> chosen = host_.AskFileName(FileDialogUse::Open, std::string());
    if (!chosen) {
        return;
    }
    ReadFile(*chosen);
    if (!view_.CurFileName.empty()) {
        RememberFile(settings_, menu_, view_.CurFileName);
        host_.ShowRecentFiles(menu_);
    }
    host_.ShowFileCaption();
    host_.ReopenCulvertForm();
}

void FileCommands::OpenRecentFile(int index) {
    if (index < 0 || index >= RecentFileEntries || !menu_.visible[index]) {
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
}

void FileCommands::SaveProject() {
    if (!TakeCulvertForm()) {
        return;
    }
    if (!view_.CurFileName.empty() && IsUsableFile(view_.CurFileName)) {
        WriteTo(view_.CurFileName);
        return;
    }
    SaveUnderChosenName();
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
void FileCommands::SaveUnderChosenName() {
    const std::optional<std::string> chosen =
        host_.AskFileName(FileDialogUse::Save, view_.CurFileName);
    if (!chosen || chosen->empty() || !WriteTo(*chosen)) {
        return;
    }
    view_.CurFileName = *chosen;
    RememberFile(settings_, menu_, view_.CurFileName);
    host_.ShowRecentFiles(menu_);
    host_.ShowFileCaption();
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

// The file is written whole or not at all, so a failed save leaves any
// earlier file of that name as it was.
bool FileCommands::WriteTo(const std::string& path) {
    if (WriteProjectFile(project_, path)) {
        return true;
    }
    host_.ShowStop(msg::FileErrorTitle, msg::FileWriteError);
    return false;
}

// The project becomes the file's, or the default new project when the file
// cannot be read: never a partly read one.
void FileCommands::ReadFile(const std::string& path) {
    ResetProject(project_, view_);
    view_.CurFileName = path;
    if (!ReadProjectFile(path, project_, view_)) {
        host_.ShowStop(msg::FileErrorTitle, msg::FileReadError);
        ResetProject(project_, view_);
    }
}

}  // namespace brookpass
