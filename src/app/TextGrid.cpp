#include "app/TextGrid.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "output/ResultTables.h"

namespace brookpass {

namespace {

constexpr int DefaultColumnWidth = 64;  // pixels, until the owner sets one
constexpr int CellPadding = 3;          // pixels between a cell's text and its border
constexpr int RowSpacing = 5;           // pixels above and below the text, together
const QColor FixedCellColour(192, 192, 192);
const QColor GridLineColour(128, 128, 128);

}  // namespace

TextGrid::TextGrid(int fixedRows, int fixedCols, QWidget* parent)
    : QAbstractScrollArea(parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    viewport()->setBackgroundRole(QPalette::Base);
}

void TextGrid::SetTable(const TextTable& table) {
    rows_ = table.rows;
    cols_ = table.cols;
    cells_.clear();
    for (const std::string& text : table.cells) {
        cells_.append(QString::fromStdString(text));
    }
    setWidths_ = QVector<int>(cols_, DefaultColumnWidth);
    alignments_ = QVector<Qt::Alignment>(cols_, Qt::AlignLeft | Qt::AlignVCenter);
    FitColumns();
}

void TextGrid::SetColumnWidth(int col, int width) {
    setWidths_[col] = width;
    FitColumns();
}

void TextGrid::FitColumns() {
    const QFontMetrics metrics(font());
    widths_ = setWidths_;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            // the text, the padding on both sides and the grid line
            const int needed =
                metrics.horizontalAdvance(cells_[row * cols_ + col]) + 2 * CellPadding + 1;
            widths_[col] = std::max(widths_[col], needed);
        }
    }
    UpdateScrollBars();
    viewport()->update();
}

void TextGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitColumns();
    }
}

void TextGrid::SetColumnAlignment(int col, Qt::Alignment alignment) {
    alignments_[col] = alignment | Qt::AlignVCenter;
    viewport()->update();
}

void TextGrid::SetDataColumns(const std::vector<int>& widths) {
    for (int col = 0; col < static_cast<int>(widths.size()); ++col) {
        SetColumnWidth(col, widths[col]);
        if (col > 0) {
            SetColumnAlignment(col, Qt::AlignHCenter);
        }
    }
}

int TextGrid::RowHeight() const {
    return fontMetrics().height() + RowSpacing;
}

int TextGrid::FixedWidth() const {
    int width = 0;
    for (int col = 0; col < std::min(fixedCols_, cols_); ++col) {
        width += widths_[col];
    }
    return width;
}

int TextGrid::FixedHeight() const {
    return std::min(fixedRows_, rows_) * RowHeight();
}

// Scrolling moves the cells outside the fixed rows and columns, in pixels.
void TextGrid::UpdateScrollBars() {
    int totalWidth = 0;
    for (int width : widths_) {
        totalWidth += width;
    }
    const int totalHeight = rows_ * RowHeight();
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, totalWidth - area.width()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width() - FixedWidth()));
    horizontalScrollBar()->setSingleStep(DefaultColumnWidth / 2);
    verticalScrollBar()->setRange(0, std::max(0, totalHeight - area.height()));
    verticalScrollBar()->setPageStep(std::max(1, area.height() - FixedHeight()));
    verticalScrollBar()->setSingleStep(RowHeight());
}

void TextGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextGrid::PaintCell(QPainter& p, int row, int col, const QRect& rect) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    p.fillRect(rect, fixed ? FixedCellColour : palette().color(QPalette::Base));
    p.setPen(GridLineColour);
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(rect.adjusted(CellPadding, 0, -CellPadding, 0), alignments_[col],
               cells_[row * cols_ + col]);
}

void TextGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    const int rowHeight = RowHeight();
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int fixedWidth = FixedWidth();
    const int fixedHeight = FixedHeight();

    // Column and row positions, the scrolling ones shifted by the bars.
    QVector<int> xs(cols_);
    int x = 0;
    for (int col = 0; col < cols_; ++col) {
        xs[col] = col < fixedCols_ ? x : x - dx;
        x += widths_[col];
    }
    auto rowTop = [&](int row) {
        return row < fixedRows_ ? row * rowHeight : row * rowHeight - dy;
    };

    // Scrolling cells first, clipped to the area right of and below the
    // fixed ones; then the fixed columns, rows and their corner on top.
    p.save();
    p.setClipRect(QRect(fixedWidth, fixedHeight, viewport()->width(), viewport()->height()));
    for (int row = fixedRows_; row < rows_; ++row) {
        for (int col = fixedCols_; col < cols_; ++col) {
            PaintCell(p, row, col, QRect(xs[col], rowTop(row), widths_[col], rowHeight));
        }
    }
    p.restore();
    p.save();
    p.setClipRect(QRect(0, fixedHeight, fixedWidth, viewport()->height()));
    for (int row = fixedRows_; row < rows_; ++row) {
        for (int col = 0; col < std::min(fixedCols_, cols_); ++col) {
            PaintCell(p, row, col, QRect(xs[col], rowTop(row), widths_[col], rowHeight));
        }
    }
    p.restore();
    p.save();
    p.setClipRect(QRect(fixedWidth, 0, viewport()->width(), fixedHeight));
    for (int row = 0; row < std::min(fixedRows_, rows_); ++row) {
        for (int col = fixedCols_; col < cols_; ++col) {
            PaintCell(p, row, col, QRect(xs[col], rowTop(row), widths_[col], rowHeight));
        }
    }
    p.restore();
    for (int row = 0; row < std::min(fixedRows_, rows_); ++row) {
        for (int col = 0; col < std::min(fixedCols_, cols_); ++col) {
            PaintCell(p, row, col, QRect(xs[col], rowTop(row), widths_[col], rowHeight));
        }
    }
}

}  // namespace brookpass
