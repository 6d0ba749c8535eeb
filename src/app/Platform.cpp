#include "app/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <clocale>

#include "app/Pictures.h"
#include "app/Printing.h"
#include "app/Twips.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr double StandardDpi = 96.0;
constexpr const char* ProjectSuffix = "bpf";
constexpr const char* CsvSuffix = "csv";
// The largest picture Save Picture As draws, pixels across or down.
constexpr int LargestPicture = 20000;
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
    // Project files first, then every file, since a project file may have any
    // name, a name without a dot too. Each filter's pattern is the last pair
    // of brackets, which the dialog hides: the names shown keep "(*.bpf)" and
    // the "(*.*)" users know, while the second pattern lists every file.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    // A CSV file proposed (the performance curve's to save, a catalogue of
    // standard sizes to open) puts CSV files first.
    const bool csv = QFileInfo(proposed).suffix().compare(CsvSuffix, Qt::CaseInsensitive) == 0;
    const char* firstSuffix = csv ? CsvSuffix : ProjectSuffix;
    const QString projects =
        csv ? QString(msg::CsvFilter) + " (*.csv)" : QString(msg::ProjectFilesFilter) + " (*.bpf)";
    const QString allFiles = QString(msg::AllFilesFilter) + " (*)";
    dialog->setNameFilters({projects, allFiles});
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    if (!proposed.isEmpty()) {
        dialog->selectFile(proposed);
    }
    if (!open) {
        // Saved through the projects filter, a name without an extension
        // gets ".bpf"; a file proposed under another name keeps it. The
        // filter is known by its shown name, which starts either form of it.
        QFileDialog* d = dialog.get();
        const QString firstShown = csv ? msg::CsvFilter : msg::ProjectFilesFilter;
        const auto suffixFor = [d, firstShown, firstSuffix] {
            const bool firstFilter = d->selectedNameFilter().startsWith(firstShown);
            d->setDefaultSuffix(firstFilter ? firstSuffix : QString());
        };
        if (!proposed.isEmpty() && QFileInfo(proposed).suffix() != firstSuffix) {
            dialog->selectNameFilter(allFiles);
        }
        suffixFor();
        QObject::connect(d, &QFileDialog::filterSelected, d, suffixFor);
    }
    return dialog;
}

std::unique_ptr<QFileDialog> MakePictureDialog(QWidget* parent, QSize shown) {
    auto dialog = std::make_unique<QFileDialog>(parent, msg::PictureDialogTitle);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QString png = msg::PngFilter;
    dialog->setNameFilters({png, msg::SvgFilter});
    QFileDialog* d = dialog.get();
    const auto suffixFor = [d, png] {
        d->setDefaultSuffix(d->selectedNameFilter() == png ? "png" : "svg");
    };
    suffixFor();
    QObject::connect(d, &QFileDialog::filterSelected, d, suffixFor);
    // The size below the file type, starting at the size shown; Qt's own
    // dialog lays its rows out on a grid.
    auto* size = new QWidget(d);
    auto* row = new QHBoxLayout(size);
    row->setContentsMargins(0, 0, 0, 0);
    for (const char* name : {"PictureWidth", "PictureHeight"}) {
        auto* box = new QSpinBox(size);
        box->setObjectName(name);
        box->setRange(1, LargestPicture);
        box->setSuffix(msg::PictureSizeUnit);
        box->setValue(QString(name) == "PictureWidth" ? shown.width() : shown.height());
        row->addWidget(box);
        if (QString(name) == "PictureWidth") {
            row->addWidget(new QLabel(msg::PictureSizeBy, size));
        }
    }
    row->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(d->layout())) {
        const int last = grid->rowCount();
        grid->addWidget(new QLabel(msg::PictureSizeLabel, d), last, 0);
        grid->addWidget(size, last, 1);
    }
    return dialog;
}

PictureChoice PictureDialogChoice(const QFileDialog& dialog) {
    PictureChoice choice;
    choice.path = dialog.selectedFiles().value(0);
    // A name typed with the other type's extension is taken at its word.
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    const bool svg = suffix == "svg" || (suffix != "png" && dialog.selectedNameFilter() ==
                                                                QLatin1String(msg::SvgFilter));
    choice.format = svg ? PictureFormat::Svg : PictureFormat::Png;
    const auto* width = dialog.findChild<QSpinBox*>("PictureWidth");
    const auto* height = dialog.findChild<QSpinBox*>("PictureHeight");
    if (width != nullptr && height != nullptr) {
        choice.size = QSize(width->value(), height->value());
    }
    return choice;
}

void QtPlatform::ShowStop(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatform::ShowWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtPlatform::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

SaveChangesAnswer QtPlatform::AskSaveChanges(QWidget* parent, const QString& title,
                                             const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return SaveChangesAnswer::Yes;
        case QMessageBox::No:
            return SaveChangesAnswer::No;
        default:
            return SaveChangesAnswer::Cancel;
    }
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

void QtPlatform::SetClipboardText(const QString& text, const QString& html) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty()) {
        data->setHtml(html);
    }
    clipboard->setMimeData(data);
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

QString QtPlatform::AskExportFileName(QWidget* parent, ExportKind kind) {
    const bool pdf = kind == ExportKind::Pdf;
    QFileDialog dialog(parent, pdf ? msg::PdfDialogTitle : msg::CsvDialogTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(pdf ? msg::PdfFilter : msg::CsvFilter);
    dialog.setDefaultSuffix(pdf ? "pdf" : "csv");
    if (!dialogFolder_.isEmpty()) {
        dialog.setDirectory(dialogFolder_);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<PictureChoice> QtPlatform::AskPictureFile(QWidget* parent, QSize shown) {
    const std::unique_ptr<QFileDialog> dialog = MakePictureDialog(parent, shown);
    if (!dialogFolder_.isEmpty()) {
        dialog->setDirectory(dialogFolder_);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PictureDialogChoice(*dialog);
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

void ShowWriteFailure(Platform& platform, QWidget* parent, const SaveOutcome& outcome) {
    const std::string text = outcome.reason.empty() ? std::string(msg::FileWriteError)
                                                    : msg::FileWriteErrorBecause(outcome.reason);
    platform.ShowStop(parent, msg::FileErrorTitle, QString::fromStdString(text));
}

void SetUpApplication() {
    // Qt takes the C library's locale from the environment; numbers are
    // always read and written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Brookpass");
    QApplication::setDesktopFileName("org.brookpass.Brookpass");
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
}

}  // namespace brookpass
