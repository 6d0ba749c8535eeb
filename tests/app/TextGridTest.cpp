// The grid of the results view: its fixed header rows and column stay in
// place while the rest scrolls under them.
#include <QScrollBar>
#include <QTest>

#include "app/TextGrid.h"
#include "app/Twips.h"
#include "output/ResultTables.h"

namespace brookpass {

namespace {

const QColor FixedGrey(192, 192, 192);

TextTable Numbered(int rows, int cols) {
    TextTable table(rows, cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            table.At(row, col) = std::to_string(row * 100 + col);
        }
    }
    return table;
}

}  // namespace

class TextGridTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void headersStayWhileTheCellsScroll() {
        TextGrid grid(2, 1);
        grid.SetTable(Numbered(30, 8));
        for (int col = 0; col < 8; ++col) {
            grid.SetColumnWidth(col, 60);
        }
        grid.resize(250, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Thirty rows and eight columns do not fit: both bars can move.
        QVERIFY(grid.verticalScrollBar()->maximum() > 0);
        QVERIFY(grid.horizontalScrollBar()->maximum() > 0);
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());

        const QImage image = grid.viewport()->grab().toImage();
        const int rowHeight = grid.RowHeight();
        const int fixedWidth = grid.ColumnWidth(0);
        // The header rows and the station column keep their grey at the
        // top and left; the cells beside them are the scrolled white ones.
        QCOMPARE(QColor(image.pixel(1, 1)), FixedGrey);
        QCOMPARE(QColor(image.pixel(fixedWidth + 1, 1)), FixedGrey);
        QCOMPARE(QColor(image.pixel(fixedWidth + 1, rowHeight + 1)), FixedGrey);
        QCOMPARE(QColor(image.pixel(1, 2 * rowHeight + 1)), FixedGrey);
        QCOMPARE(QColor(image.pixel(fixedWidth + 1, 2 * rowHeight + 1)),
                 grid.palette().color(QPalette::Base));
        // Scrolling changes no text.
        QCOMPARE(grid.Text(0, 7), QString("7"));
        QCOMPARE(grid.Text(29, 0), QString("2900"));
    }

    // 199793772.119 in a column set narrower than its text: the column
    // widens, so no digit is cut off on either side. A text that fits keeps
    // the width the owner set.
    void aColumnIsNeverNarrowerThanItsText() {
        TextGrid grid(1, 1);
        TextTable table(2, 3);
        table.At(0, 1) = "Q (cms)";
        table.At(1, 1) = "199793772.119";
        table.At(1, 2) = "1.5";
        grid.SetTable(table);
        for (int col = 0; col < 3; ++col) {
            grid.SetColumnWidth(col, 40);
            grid.SetColumnAlignment(col, Qt::AlignHCenter);
        }
        const QFontMetrics metrics(grid.font());
        QVERIFY(grid.ColumnWidth(1) > metrics.horizontalAdvance("199793772.119"));
        QCOMPARE(grid.ColumnWidth(2), 40);

        // The whole number is drawn: every digit's ink lies inside its cell.
        grid.resize(grid.ColumnWidth(0) + grid.ColumnWidth(1) + grid.ColumnWidth(2) + 10, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QImage image = grid.viewport()->grab().toImage();
        const int left = grid.ColumnWidth(0);
        const int rowTop = grid.RowHeight();
        const auto inked = [&](int x) {
            for (int y = rowTop + 1; y < 2 * rowTop - 1; ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    return true;
                }
            }
            return false;
        };
        int first = -1, last = -1;
        for (int x = left + 1; x < left + grid.ColumnWidth(1) - 1; ++x) {
            if (inked(x)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        QVERIFY(first > left + 1);
        QVERIFY(last - first + 1 >= metrics.horizontalAdvance("199793772.119") - 4);
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::TextGridTest)
#include "TextGridTest.moc"
