#include "app/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <clocale>

#include "app/Pictures.h"
#include "app/Printing.h"
#include "app/Twips.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr double StandardDpi = 96.0;
// What a program without any screen (a test, say) takes as its screen.
constexpr int FallbackScreenWidth = 1024;  // pixels
constexpr int FallbackScreenHeight = 768;  // pixels

QString SettingsKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section + "/" + key);
}

}  // namespace

// One settings file for the application, in the user's configuration folder
// (~/.config/Brookpass/Brookpass.conf on Linux).
std::string QtSettingsStore::Value(const std::string& app, const std::string& section,
                                   const std::string& key) {
    const QString name = QString::fromStdString(app);
    const QSettings settings(name, name);
    return settings.value(SettingsKey(section, key)).toString().toStdString();
}

void QtSettingsStore::SetValue(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& value) {
    const QString name = QString::fromStdString(app);
    QSettings settings(name, name);
    settings.setValue(SettingsKey(section, key), QString::fromStdString(value));
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, FileDialogUse use,
                                            const QString& proposed, const QString& folder) {
    const bool open = use == FileDialogUse::Open;
    auto dialog = std::make_unique<QFileDialog>(
        parent, open ? msg::FileDialogOpenTitle : msg::FileDialogSaveTitle);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Saving onto an existing file asks first, with the dialog's own question.
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Project files have no fixed extension, and a name without a dot is as
    // good as any. The filter's shown name keeps the "(*.*)" users know, while
    // its pattern, the last pair of brackets, lists every file; the dialog
    // shows only the name.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(QString(msg::AllFilesFilter) + " (*)");
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    if (!proposed.isEmpty()) {
        dialog->selectFile(proposed);
    }
    return dialog;
}

void QtPlatform::ShowStop(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtPlatform::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

void QtPlatform::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

QSize QtPlatform::ScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(FallbackScreenWidth, FallbackScreenHeight);
}

double QtPlatform::LogicalDpi() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : StandardDpi;
}

void QtPlatform::SetClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void QtPlatform::SetClipboardImage(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

std::unique_ptr<PrintDevice> QtPlatform::OpenPrinter() {
    if (!DefaultPrinter::Available()) {
        return nullptr;
    }
    return std::make_unique<DefaultPrinter>();
}

QString QtPlatform::AskPdfFileName(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, msg::PdfDialogTitle, QString(), msg::PdfFilter);
}

std::optional<QString> QtPlatform::AskFileName(QWidget* parent, FileDialogUse use,
                                               const QString& proposed) {
    const std::unique_ptr<QFileDialog> dialog =
        MakeFileDialog(parent, use, proposed, dialogFolder_);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().constFirst();
    dialogFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SetUpApplication() {
    // Qt takes the C library's locale from the environment; numbers are
    // always read and written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Brookpass");
    QApplication::setDesktopFileName("brookpass");
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
}

}  // namespace brookpass
