#include "files/FileCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "files/WholeFile.h"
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

// Why a project file could not be read: the system's words when it cannot
// be opened, else that it holds no project. The reader takes only files on a
// disk, and only those are opened again here: opening a FIFO to ask would
// wait for a writer that never comes.
std::string WhyUnreadable(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!ec && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        return msg::NotAProjectFile;
    }
    const WholeFile file = ReadWholeFile(path, MaxProjectFileBytes);
    return file.ok ? std::string(msg::NotAProjectFile) : file.reason;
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
    ResetProject(project_, document_);
    project_.Units = NewProjectUnits();
    host_.ResetViews();
    StartAfresh();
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
    if (!document_.CurFileName.empty()) {
        RememberFile(settings_, menu_, document_.CurFileName);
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
    if (!document_.CurFileName.empty() && IsUsableFile(document_.CurFileName)) {
        return WriteTo(document_.CurFileName);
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
        host_.AskFileName(FileDialogUse::Save, document_.CurFileName);
    if (!chosen || chosen->empty() || !WriteTo(*chosen)) {
        return false;
    }
    document_.CurFileName = *chosen;
    RememberFile(settings_, menu_, document_.CurFileName);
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
    const CommandOutcome read = ReadCulvertFormCommand(*texts, project_, document_);
    if (!read.ok()) {
        host_.ShowStop(read.title, read.message);
        return false;
    }
    history_.Note({project_, std::nullopt});
    return true;
}

void FileCommands::KeepProjectAsSaved() {
    saved_ = project_;
}

// The form's boxes count only where they say something the project does not:
// boxes that show the project as it stands are left unread, so a new
// project's blank boxes are no change. Boxes the user has edited are read
// into a copy, and a box that is not a number is a change in itself.
std::optional<Project> FileCommands::ProjectWithForm() {
    Project current = project_;
    const std::optional<CulvertFormText> form = host_.CulvertFormTexts();
    if (form && *form != CulvertFormTextOf(project_, document_.StoredZerosShown)) {
        if (!ReadCulvertForm(*form, current).ok()) {
            return std::nullopt;
        }
    }
    return current;
}

bool FileCommands::HasUnsavedChanges() {
    const std::optional<Project> current = ProjectWithForm();
    return !current || !SameProjectInputs(*current, saved_);
}

void FileCommands::StartAfresh() {
    KeepProjectAsSaved();
    history_.Reset({project_, std::nullopt});
}

// Boxes that can be read are taken into the step's project, so that "20"
// typed and the project's " 20" are one and the same; boxes that cannot
// (blank ones beside a typed one) are kept as they were typed.
ProjectStep FileCommands::CurrentStep() {
    ProjectStep step{project_, std::nullopt};
    const std::optional<CulvertFormText> form = host_.CulvertFormTexts();
    if (form && *form != CulvertFormTextOf(project_, document_.StoredZerosShown)) {
        Project read = project_;
        if (ReadCulvertForm(*form, read).ok()) {
            step.project = read;
        } else {
            step.form = *form;
        }
    }
    return step;
}

void FileCommands::ShowStep(const ProjectStep& step) {
    project_ = step.project;
    host_.ReopenCulvertForm();
    if (step.form) {
        host_.ShowCulvertFormTexts(*step.form);
    }
}

UnitSystem FileCommands::NewProjectUnits() {
    const std::string stored = settings_.Value(msg::SettingsApplication,
                                               msg::SettingsOptionsSection, msg::SettingsUnitsKey);
    return UnitSystemFromKey(stored).value_or(UnitSystem::SI);
}

void FileCommands::ChooseUnits(UnitSystem units) {
    settings_.SetValue(msg::SettingsApplication, msg::SettingsOptionsSection, msg::SettingsUnitsKey,
                       UnitSystemKey(units));
    if (units == project_.Units) {
        return;
    }
    // What was typed in the old units is a step of its own, so that Undo
    // brings it back in them.
    NoteChange();
    const std::optional<CulvertFormText> form = host_.CulvertFormTexts();
    std::optional<CulvertFormText> shown;
    if (form) {
        shown = CulvertFormTextInUnits(*form, project_, document_.StoredZerosShown, units);
    }
    project_.Units = units;
    host_.ReopenCulvertForm();
    if (shown) {
        host_.ShowCulvertFormTexts(*shown);
    }
    NoteChange();
    host_.ShowFileCaption();
}

bool FileCommands::NoteChange() {
    return history_.Note(CurrentStep());
}

bool FileCommands::Undo() {
    NoteChange();
    if (!history_.CanUndo()) {
        return false;
    }
    ShowStep(history_.Undo());
    return true;
}

bool FileCommands::Redo() {
    NoteChange();
    if (!history_.CanRedo()) {
        return false;
    }
    ShowStep(history_.Redo());
    return true;
}

bool FileCommands::SaveChangesFirst() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    const std::string name = document_.CurFileName.empty()
                                 ? std::string(msg::UntitledProject)
                                 : std::filesystem::path(document_.CurFileName).filename().string();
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
// A save killed while it wrote the file in place left the file refused and
// its new text beside it: the user may open that text, which is then the
// project's unsaved change until it is saved to the file.
void FileCommands::ReadFile(const std::string& path) {
    ResetProject(project_, document_);
    host_.ResetViews();
    document_.CurFileName = path;
    warnings_.clear();
    KeepProjectAsSaved();
    const std::string copy = LeftoverSaveCopy(path);
    const bool fromCopy = !copy.empty() && host_.AskOpenLeftoverCopy(msg::LeftoverSaveCopyQuestion(
                                               std::filesystem::path(path).filename().string()));
    if (!ReadProjectFile(fromCopy ? copy : path, project_, warnings_)) {
        const std::string& read = fromCopy ? copy : path;
        host_.ShowStop(msg::FileErrorTitle, msg::FileReadErrorBecause(read, WhyUnreadable(read)));
        ResetProject(project_, document_);
        project_.Units = NewProjectUnits();
        warnings_.clear();
        StartAfresh();
        return;
    }
    document_.StoredZerosShown = true;
    if (fromCopy) {
        // The copy's text is a change still to be saved to the file.
        history_.Reset({project_, std::nullopt});
    } else {
        StartAfresh();
    }
}

// A file opened with repairs says so once the project is shown: its numbers
// may not be the ones that were saved.
void FileCommands::ShowFileWarnings() {
    if (!warnings_.empty()) {
        host_.ShowWarning(msg::FileWarningTitle, FileWarningsText(warnings_));
    }
}

}  // namespace brookpass
