// The File menu's commands in the main window: New, Open, Save and Save As
// from the menu and toolbar buttons 0 to 2, and the recent-file entries.
#pragma once

#include <QAction>
#include <QObject>
#include <array>

#include "app/AppState.h"
#include "app/Platform.h"
#include "files/FileCommands.h"

namespace brookpass {

class MainWindow;

// The File menu's separator above the recent files, and their entries.
struct RecentFileActions {
    QAction* separator = nullptr;
    std::array<QAction*, RecentFileEntries> entries{};
};

class FileMenu : public QObject, public FileCommandHost {
    Q_OBJECT
  public:
    FileMenu(MainWindow& main, AppState& state, Platform& platform,
             const RecentFileActions& recent);

    FileCommands& Commands() { return commands_; }

    std::optional<std::string> AskFileName(FileDialogUse use, const std::string& proposed) override;
    void ShowStop(const std::string& title, const std::string& text) override;
    void ShowWarning(const std::string& title, const std::string& text) override;
    std::optional<CulvertFormText> CulvertFormTexts() override;
    void ShowCulvertFormTexts(const CulvertFormText& texts) override;
    void SetInputMode() override;
    void ResetViews() override;
    void ShowFileCaption() override;
    void ReopenCulvertForm() override;
    void ShowRecentFiles(const RecentFilesMenu& menu) override;
    SaveChangesAnswer AskSaveChanges(const std::string& text) override;
    bool AskOpenLeftoverCopy(const std::string& text) override;

  private:
    MainWindow& main_;
    Platform& platform_;
    RecentFileActions recent_;
    ViewState& view_;
    FileCommands commands_;
};

}  // namespace brookpass
