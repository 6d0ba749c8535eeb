// What the windows need from the desktop beyond their own widgets: message
// boxes, the busy pointer, the screen, the clipboard, the printer, the file
// dialog and the settings store. Tests put a scripted platform in its place
// and answer the boxes and dialogs themselves.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "files/FileCommands.h"
#include "files/RecentFiles.h"
#include "files/SafeSave.h"

class QFileDialog;
class QImage;
class QWidget;

namespace brookpass {

class PrintDevice;

// The files the export commands write through a plain save dialog.
enum class ExportKind { Pdf, Csv };

enum class PictureFormat { Png, Svg };

// Where and how Save Picture As writes the active plot.
struct PictureChoice {
    QString path;
    PictureFormat format = PictureFormat::Png;
    QSize size;  // pixels
};

class Platform {
  public:
    virtual ~Platform() = default;

    // An error box: stop icon, one OK button.
    virtual void ShowStop(QWidget* parent, const QString& title, const QString& text) = 0;
    // A warning box: warning icon, one OK button.
    virtual void ShowWarning(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question box: question icon, Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question box with Yes, No and Cancel; Escape and the close box cancel.
    virtual SaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& title,
                                             const QString& text) = 0;
    // The busy pointer over the whole screen, on or off.
    virtual void SetBusy(bool busy) = 0;
    // The screen's size in pixels and its logical resolution in dots per inch.
    virtual QSize ScreenSize() const = 0;
    virtual double LogicalDpi() const = 0;
    // The clipboard, emptied and then given a text (with the same content as
    // HTML beside it, unless the HTML is empty) or a picture.
    virtual void SetClipboardText(const QString& text, const QString& html) = 0;
    virtual void SetClipboardImage(const QImage& image) = 0;
    // The default printer, or nothing when the system has none.
    virtual std::unique_ptr<PrintDevice> OpenPrinter() = 0;
    // The path of a file to export to; empty when cancelled.
    virtual QString AskExportFileName(QWidget* parent, ExportKind kind) = 0;
    // The file, format and size of a picture of a plot shown at `shown`
    // pixels; nothing when cancelled.
    virtual std::optional<PictureChoice> AskPictureFile(QWidget* parent, QSize shown) = 0;
    // The file dialog for opening or saving a project, proposing a file
    // name: all files, and a question before a file is replaced. The chosen
    // path, or nothing when the user cancels.
    virtual std::optional<QString> AskFileName(QWidget* parent, FileDialogUse use,
                                               const QString& proposed) = 0;
    // The per-user settings store.
    virtual SettingsStore& Settings() = 0;
};

// The per-user settings through QSettings: the application names the
// settings file, the section is a group in it.
class QtSettingsStore : public SettingsStore {
  public:
    std::string Value(const std::string& app, const std::string& section,
                      const std::string& key) override;
    void SetValue(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& value) override;
};

// The file dialog as the real desktop shows it, not yet run: a dialog of
// Qt's own, so that it looks and filters the same on every desktop.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, FileDialogUse use,
                                            const QString& proposed, const QString& folder);
// The dialog of Save Picture As, not yet run: PNG or SVG files, and the
// picture's width and height, starting at the size shown.
std::unique_ptr<QFileDialog> MakePictureDialog(QWidget* parent, QSize shown);
// The choice the picture dialog holds once accepted.
PictureChoice PictureDialogChoice(const QFileDialog& dialog);

// The real desktop.
class QtPlatform : public Platform {
  public:
    void ShowStop(QWidget* parent, const QString& title, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
    SaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& title,
                                     const QString& text) override;
    void SetBusy(bool busy) override;
    QSize ScreenSize() const override;
    double LogicalDpi() const override;
    void SetClipboardText(const QString& text, const QString& html) override;
    void SetClipboardImage(const QImage& image) override;
    std::unique_ptr<PrintDevice> OpenPrinter() override;
    QString AskExportFileName(QWidget* parent, ExportKind kind) override;
    std::optional<PictureChoice> AskPictureFile(QWidget* parent, QSize shown) override;
    std::optional<QString> AskFileName(QWidget* parent, FileDialogUse use,
                                       const QString& proposed) override;
    SettingsStore& Settings() override { return settings_; }

  private:
    QtSettingsStore settings_;
    // The folder of the dialog's last choice, where it opens next when no
    // file is proposed.
    QString dialogFolder_;
};

// What every run of the desktop program sets up once the application
// exists: the C locale for numbers, the program's names and icon, and the
// substitutes for the forms' fonts.
void SetUpApplication();

// "Error writing to the selected file", with the reason below it when there
// is one.
void ShowWriteFailure(Platform& platform, QWidget* parent, const SaveOutcome& outcome);

// Shows the busy pointer for as long as it lives.
class BusyPointer {
  public:
    explicit BusyPointer(Platform& platform) : platform_(platform) { platform_.SetBusy(true); }
    ~BusyPointer() { platform_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Platform& platform_;
};

}  // namespace brookpass
