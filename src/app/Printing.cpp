#include "app/Printing.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace brookpass {

DrawSurface& PagedPrintDevice::BeginPage(double unitsDown) {
    ++pages_;
    device_ = NewPage(pages_);
    painter_ = std::make_unique<QPainter>(device_.get());
    const QRectF printable(0, 0, device_->width(), device_->height());
    surface_ = std::make_unique<PainterSurface>(*painter_, printable, unitsDown);
    return *surface_;
}

void PagedPrintDevice::EndPage() {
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
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer->setResolution(600);
    return writer;
}

}  // namespace brookpass
