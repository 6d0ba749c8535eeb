/*
 * Gives a report its pages to draw on, either each on a device of its own or all in one PDF
 * document. A caller pairs BeginPage with EndPage and draws on the surface returned in between.
 * When a device cannot start, the page goes to a small throwaway image, so the caller needs no
 * error path while drawing and asks Failed afterwards. The single document reaches the disk
 * through Finish.
 */
#include "app/Printing.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/Platform.h"

namespace brookpass {

namespace {

// The page size, margins and resolution of saved PDF pages.
void SetUpPdfPage(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    // On A4 this leaves 186 x 273 mm to draw on, about 4390 dots across at the resolution set
    // below.
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(600);
}

}  // namespace

// The page before must have been ended, because the device it was painted on is replaced here. A
// failure stays recorded, yet the next page tries a new device again.
DrawSurface& PagedPrintDevice::BeginPage(double unitsDown) {
    ++pages_;
    device_ = NewPage(pages_);
    painter_ = std::make_unique<QPainter>();
    QRectF printable(0, 0, device_->width(), device_->height());
    if (!painter_->begin(device_.get())) {
        failed_ = true;
        discard_ = QImage(100, 100, QImage::Format_RGB32);
        painter_->begin(&discard_);
        printable = QRectF(discard_.rect());
    }
    surface_ = std::make_unique<PainterSurface>(*painter_, printable, unitsDown,
                                                PainterSurface::LineUnit::Millimetre);
    return *surface_;
}

void PagedPrintDevice::EndPage() {
    // Surface, painter and device go in this order, as each works on the one after it.
    surface_.reset();
    if (painter_ != nullptr) {
        painter_->end();  // sends the job
    }
    painter_.reset();
    device_.reset();
}

bool DefaultPrinter::Available() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<QPagedPaintDevice> DefaultPrinter::NewPage(int pageNumber) {
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer->setDocName(QString("Brookpass page %1").arg(pageNumber));
    return printer;
}

std::unique_ptr<QPagedPaintDevice> PdfPages::NewPage(int pageNumber) {
    auto writer = std::make_unique<QPdfWriter>(QString("%1-%2.pdf").arg(base_).arg(pageNumber));
    SetUpPdfPage(*writer);
    return writer;
}

PdfDocument::PdfDocument(const QString& path) : path_(path), buffer_(&bytes_) {
    if (!buffer_.open(QIODevice::WriteOnly)) {
        failed_ = true;
        // The writer stays null here; BeginPage looks at the failure first and so does not reach
        // for it.
        return;
    }
    auto writer = std::make_unique<QPdfWriter>(&buffer_);
    SetUpPdfPage(*writer);
    writer_ = std::move(writer);
}

PdfDocument::~PdfDocument() {
    // The painter may be at work on the discard image, which is declared after it and would be
    // destroyed first, so it is ended here.
    surface_.reset();
    painter_.reset();
}

DrawSurface& PdfDocument::BeginPage(double unitsDown) {
    surface_.reset();
    if (!failed_ && !started_) {
        painter_ = std::make_unique<QPainter>();
        // Starting the painter opens the first page, so newPage is for later ones: three pages
        // take one begin and two newPage calls.
        failed_ = !painter_->begin(writer_.get());
        started_ = !failed_;
    } else if (!failed_) {
        failed_ = !writer_->newPage();
    }
    if (failed_) {
        // Set up once and kept, since the image must not be replaced while a painter is active on
        // it.
        if (!discarding_) {
            painter_.reset();
            discard_ = QImage(100, 100, QImage::Format_RGB32);
            painter_ = std::make_unique<QPainter>(&discard_);
            discarding_ = true;
        }
        surface_ = std::make_unique<PainterSurface>(*painter_, QRectF(discard_.rect()), unitsDown,
                                                    PainterSurface::LineUnit::Millimetre);
        return *surface_;
    }
    const QRectF printable(0, 0, writer_->width(), writer_->height());
    surface_ = std::make_unique<PainterSurface>(*painter_, printable, unitsDown,
                                                PainterSurface::LineUnit::Millimetre);
    return *surface_;
}

void PdfDocument::EndPage() {}

SaveOutcome PdfDocument::Finish() {
    surface_.reset();
    if (painter_ != nullptr && painter_->isActive()) {
        // Ending the painter writes the document's end into the buffer, so it must come before the
        // bytes are used.
        painter_->end();
    }
    painter_.reset();
    writer_.reset();
    buffer_.close();
    // A document without pages counts as a failure, and the file at the path is left alone.
    if (failed_ || !started_) {
        return {false, {}};
    }
    return SaveFileWhole(path_.toStdString(), std::string_view(bytes_.constData(), bytes_.size()));
}

}  // namespace brookpass
