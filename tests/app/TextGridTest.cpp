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
};

}  // namespace brookpass

QTEST_MAIN(brookpass::TextGridTest)
#include "TextGridTest.moc"
