/*
 * Joins the main window's file requests and the recent-file entries to FileCommands, and serves as
 * the host through which those commands reach the user. A request comes in as a signal of the main
 * window or a triggered action and goes to commands_. The overrides carry the commands' calls the
 * other way, to dialogs of the Platform with the main window as parent, or to the main window and
 * its culvert form. Text is std::string towards the commands and QString towards the window,
 * converted in the overrides.
 */
#include "app/FileMenu.h"

#include <QAction>

#include "app/CulvGeometry.h"
#include "app/MainWindow.h"
#include "model/Messages.h"

namespace brookpass {

// commands_ is the last member declared and so the last one built: it receives this object as its
// host, and the references and actions that the overrides use are already set by then.
FileMenu::FileMenu(MainWindow& main, AppState& state, Platform& platform,
                   const RecentFileActions& recent)
    : QObject(&main),
      main_(main),
      platform_(platform),
      recent_(recent),
      view_(state.view),
      commands_(state.project, state.document, platform.Settings(), *this) {
    connect(&main, &MainWindow::newProjectRequested, this, [this] { commands_.NewProject(); });
    connect(&main, &MainWindow::openProjectRequested, this, [this] { commands_.OpenProject(); });
    connect(&main, &MainWindow::saveProjectRequested, this, [this] { commands_.SaveProject(); });
    connect(&main, &MainWindow::saveProjectAsRequested, this,
            [this] { commands_.SaveProjectAs(); });
    for (int index = 0; index < RecentFileEntries; ++index) {
        // The index is captured by value, so each action keeps its own entry number after the loop
        // has ended.
        connect(recent_.entries[index], &QAction::triggered, this,
                [this, index] { commands_.OpenRecentFile(index); });
    }
}

std::optional<std::string> FileMenu::AskFileName(FileDialogUse use, const std::string& proposed) {
    const std::optional<QString> chosen =
        platform_.AskFileName(&main_, use, QString::fromStdString(proposed));
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->toStdString();
}

void FileMenu::ShowStop(const std::string& title, const std::string& text) {
    platform_.ShowStop(&main_, QString::fromStdString(title), QString::fromStdString(text));
}

SaveChangesAnswer FileMenu::AskSaveChanges(const std::string& text) {
    return platform_.AskSaveChanges(&main_, msg::SaveChangesTitle, QString::fromStdString(text));
}

// The question box of Yes, No and Cancel: only Yes opens the kept text.
bool FileMenu::AskOpenLeftoverCopy(const std::string& text) {
    return platform_.AskSaveChanges(&main_, msg::SaveChangesTitle, QString::fromStdString(text)) ==
           SaveChangesAnswer::Yes;
}

void FileMenu::ShowWarning(const std::string& title, const std::string& text) {
    platform_.ShowWarning(&main_, QString::fromStdString(title), QString::fromStdString(text));
}

void FileMenu::ShowCulvertFormTexts(const CulvertFormText& texts) {
    if (CulvGeometryForm* form = main_.CulvertForm()) {
        form->ShowTexts(texts);
    }
}

std::optional<CulvertFormText> FileMenu::CulvertFormTexts() {
    const CulvGeometryForm* form = main_.CulvertForm();
    // Without a culvert form there are no texts to hand over, which the empty optional tells apart
    // from a form whose boxes are blank.
    if (form == nullptr) {
        return std::nullopt;
    }
    return form->Texts();
}

void FileMenu::SetInputMode() {
    main_.SetMode(0);
}

void FileMenu::ResetViews() {
    // view_ refers to the application's own view state, so the reset reaches whatever else reads
    // that state.
    ResetViewState(view_);
}

void FileMenu::ShowFileCaption() {
    main_.ShowFileCaption();
}

void FileMenu::ReopenCulvertForm() {
    main_.ReopenCulvertForm();
}

// An entry's caption is the file's full path; an ampersand in it is shown
// as itself rather than marking an access letter.
void FileMenu::ShowRecentFiles(const RecentFilesMenu& menu) {
    recent_.separator->setVisible(menu.separatorVisible);
    for (int index = 0; index < RecentFileEntries; ++index) {
        QString caption = QString::fromStdString(menu.captions[index]);
        // A path such as "a&b.txt" becomes "a&&b.txt" in the caption only.
        recent_.entries[index]->setText(caption.replace('&', "&&"));
        recent_.entries[index]->setVisible(menu.visible[index]);
    }
}

}  // namespace brookpass
