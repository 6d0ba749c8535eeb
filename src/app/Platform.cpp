#include "app/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>

#include "app/Printing.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr double StandardDpi = 96.0;
// What a program without any screen (a test, say) takes as its screen.
constexpr int FallbackScreenWidth = 1024;  // pixels
constexpr int FallbackScreenHeight = 768;  // pixels

}  // namespace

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

}  // namespace brookpass
