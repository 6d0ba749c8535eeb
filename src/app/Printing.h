// Printer pages for the print command: each page a print job of its own on
// the default printer, or a PDF file of its own.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <memory>

#include "app/PainterSurface.h"
#include "files/SafeSave.h"
#include "output/Report.h"

namespace brookpass {

// The page units (1000 across, 1000 or 2000 down) fill the printable area.
class PagedPrintDevice : public PrintDevice {
  public:
    DrawSurface& BeginPage(double unitsDown) override;
    void EndPage() override;
    bool Failed() const override { return failed_; }
    int PagesPrinted() const { return pages_; }

  protected:
    // A new device for the next page, ready to paint on.
    virtual std::unique_ptr<QPagedPaintDevice> NewPage(int pageNumber) = 0;

  private:
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterSurface> surface_;
    // Where a page that could not start is drawn, so that the drawing goes
    // on and the failure is reported afterwards.
    QImage discard_;
    int pages_ = 0;
    bool failed_ = false;
};

// The system's default printer.
class DefaultPrinter : public PagedPrintDevice {
  public:
    // Whether the system has a default printer to print on.
    static bool Available();

  protected:
    std::unique_ptr<QPagedPaintDevice> NewPage(int pageNumber) override;
};

// PDF files "<base>-1.pdf", "<base>-2.pdf", ... one for each page.
class PdfPages : public PagedPrintDevice {
  public:
    explicit PdfPages(const QString& base) : base_(base) {}

  protected:
    std::unique_ptr<QPagedPaintDevice> NewPage(int pageNumber) override;

  private:
    QString base_;
};

// All pages in one PDF file, made in memory and saved as a project is
// (SaveFileWhole) only when every page is done, so an old file of that name
// is never lost, and what is no regular file is never replaced.
class PdfDocument : public PrintDevice {
  public:
    explicit PdfDocument(const QString& path);
    ~PdfDocument() override;

    DrawSurface& BeginPage(double unitsDown) override;
    void EndPage() override;
    bool Failed() const override { return failed_; }
    // Closes the document and replaces the file; on failure, why.
    SaveOutcome Finish();

  private:
    QString path_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPagedPaintDevice> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterSurface> surface_;
    QImage discard_;
    bool failed_ = false;
    bool started_ = false;
    bool discarding_ = false;
};

}  // namespace brookpass
