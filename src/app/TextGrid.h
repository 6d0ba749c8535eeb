// A read-only grid of text cells with fixed header rows and columns that stay
// in place while the rest scrolls, drawn in the look of a classic flex grid.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QVector>
#include <vector>

namespace brookpass {

struct TextTable;

class TextGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    TextGrid(int fixedRows, int fixedCols, QWidget* parent = nullptr);

    void SetTable(const TextTable& table);
    // A column is never narrower than its widest text: a number cut to the
    // digits that fit would read as another number.
    void SetColumnWidth(int col, int width);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    // The width of every column; the title column keeps the grid's left
    // alignment, the data columns are centred.
    void SetDataColumns(const std::vector<int>& widths);

    int RowCount() const { return rows_; }
    int ColumnCount() const { return cols_; }
    QString Text(int row, int col) const { return cells_[row * cols_ + col]; }
    int ColumnWidth(int col) const { return widths_[col]; }
    Qt::Alignment ColumnAlignment(int col) const { return alignments_[col]; }
    int RowHeight() const;
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FitColumns();
    void UpdateScrollBars();
    int FixedWidth() const;
    int FixedHeight() const;
    void PaintCell(QPainter& p, int row, int col, const QRect& rect) const;

    int fixedRows_;
    int fixedCols_;
    int rows_ = 0;
    int cols_ = 0;
    QVector<QString> cells_;
    QVector<int> setWidths_;  // as the owner set them
    QVector<int> widths_;     // widened to the texts
    QVector<Qt::Alignment> alignments_;
};

}  // namespace brookpass
