// The File menu's commands: a new project, opening and saving project files,
// and opening one of the recent files. They keep the document's file name and
// the main window's caption, and the recent-files list in the settings store.
#pragma once

#include <optional>
#include <string>

#include "files/ProjectFile.h"
#include "files/ProjectHistory.h"
#include "files/RecentFiles.h"
#include "forms/FormReaders.h"
#include "model/Project.h"

namespace brookpass {

enum class FileDialogUse { Open, Save };

// The answers to "Save changes to NAME?".
enum class SaveChangesAnswer { Yes, No, Cancel };

// What the commands need from the windows around them.
class FileCommandHost {
  public:
    virtual ~FileCommandHost() = default;
    // The file dialog for opening or saving, proposing a file name; the
    // chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> AskFileName(FileDialogUse use,
                                                   const std::string& proposed) = 0;
    // An error box: stop icon, one OK button.
    virtual void ShowStop(const std::string& title, const std::string& text) = 0;
    // A warning box: warning icon, one OK button.
    virtual void ShowWarning(const std::string& title, const std::string& text) = 0;
    // The culvert geometry form's boxes, or nothing when the form is not open.
    virtual std::optional<CulvertFormText> CulvertFormTexts() = 0;
    // Shows these texts in the culvert geometry form's boxes, as Undo and
    // Redo bring back what was typed; a host without the form ignores them.
    virtual void ShowCulvertFormTexts(const CulvertFormText&) {}
    // Input mode.
    virtual void SetInputMode() = 0;
    // The project was replaced by a new one or one read from a file: the
    // windows' own choices (open views, the rating curve's quantity) start
    // afresh. A host without views ignores it.
    virtual void ResetViews() {}
    // "Brookpass - " and the document's file name.
    virtual void ShowFileCaption() = 0;
    // Closes the culvert geometry form and opens it again on the project.
    virtual void ReopenCulvertForm() = 0;
    // The recent-file entries of the File menu.
    virtual void ShowRecentFiles(const RecentFilesMenu& menu) = 0;
    // The question before unsaved changes would be lost: Yes, No and Cancel.
    virtual SaveChangesAnswer AskSaveChanges(const std::string& text) = 0;
    // Whether to open the new text a save of the file cut short kept beside
    // it, in place of the file.
    virtual bool AskOpenLeftoverCopy(const std::string& text) = 0;
};

// Whether two projects hold the same inputs: everything but what a
// calculation run writes into the project.
bool SameProjectInputs(const Project& a, const Project& b);

class FileCommands {
  public:
    FileCommands(Project& project, ProjectDocument& document, SettingsStore& settings,
                 FileCommandHost& host)
        : project_(project), document_(document), settings_(settings), host_(host) {}

    // Lists the stored recent files in the File menu.
    void LoadRecentFiles();
    void NewProject();
    void OpenProject();
    // Opens the file at `path` as Open does once the dialog has named it.
    void OpenProjectFile(const std::string& path);
    // Writes the project's own file; a project without one is saved as by
    // Save As. True when the project was written.
    bool SaveProject();
    void SaveProjectAs();
    // Opens the file of recent-file entry 0..3.
    void OpenRecentFile(int index);

    // The project as it stands becomes the one unsaved changes are measured
    // against, as after New, Open or Save.
    void KeepProjectAsSaved();
    // The same, and the start of the project's history: nothing to undo, as
    // after start-up, New or Open.
    void StartAfresh();
    // The project with what the culvert geometry form shows becomes a step
    // of the history when it differs from the last. True when it was a step.
    bool NoteChange();
    // Undo and Redo: the project as before the last step, or after the
    // step last undone, shown in the culvert geometry form. What the form
    // shows is committed first. False when there was nothing to undo or redo.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Whether the project, together with what the culvert geometry form
    // shows, differs from the project as last started, opened or saved.
    bool HasUnsavedChanges();
    // Before the project is replaced or the program ends: with unsaved
    // changes, asks whether to save them. False when the command is to stop:
    // Cancel, or a save that was cancelled or failed.
    bool SaveChangesFirst();

    // The units a new project starts in: those chosen last, SI until the
    // user has chosen.
    UnitSystem NewProjectUnits();
    // The project's units become `units`, and the default of a new project.
    // What the culvert geometry form shows is noted first; the form then
    // shows the same culvert in the new units (CulvertFormTextInUnits), and
    // the change is a step of Undo and an unsaved change.
    void ChooseUnits(UnitSystem units);

    const RecentFilesMenu& RecentMenu() const { return menu_; }

  private:
    bool TakeCulvertForm();
    // The project with the form's boxes read into a copy; nothing when a
    // box is not a number.
    std::optional<Project> ProjectWithForm();
    // The project as the user sees it, for Undo.
    ProjectStep CurrentStep();
    // Makes a step of Undo the project, and the form show it.
    void ShowStep(const ProjectStep& step);
    // Asks for a name, writes the file and makes it the project's file;
    // false when no file was written.
    bool SaveUnderChosenName();
    bool WriteTo(const std::string& path);
    void ReadFile(const std::string& path);
    void ShowFileWarnings();

    Project& project_;
    ProjectDocument& document_;
    SettingsStore& settings_;
    FileCommandHost& host_;
    RecentFilesMenu menu_;
    // The project as last started, opened or saved.
    Project saved_;
    ProjectHistory history_;
    // What the reader repaired in the file opened last.
    FileWarnings warnings_;
};

}  // namespace brookpass
