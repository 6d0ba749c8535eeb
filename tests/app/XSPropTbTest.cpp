// The cross-section properties window, opened by the culvert form's "Shape
// Properties" button: its caption, its grid and its place on the screen,
// and what happens when the shape cannot be read or laid out.
#include <QLabel>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/TextGrid.h"
#include "app/XSPropTb.h"

namespace brookpass {

namespace {

struct Seen {
    bool opened = false;
    QString title, caption;
    QSize size;
    QPoint place;
    QRect gridPlace;
    int rows = 0;
    std::vector<QStringList> cells;  // every grid row, five texts each
    int columnWidth = 0;
    Qt::Alignment firstAlignment, dataAlignment;
};

// Clicks "Shape Properties" and records the window, if one opens, before
// closing it with its OK button.
Seen OpenProperties(MainWindow& main) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<XSPropTb*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            return;
        }
        seen.opened = true;
        seen.title = window->windowTitle();
        seen.caption = Control<QLabel>(window, "XSLabel")->text();
        seen.size = window->size();
        seen.place = window->pos();
        auto* grid = Control<TextGrid>(window, "XSGrid");
        seen.gridPlace = grid->geometry();
        seen.rows = grid->RowCount();
        for (int row = 0; row < grid->RowCount(); ++row) {
            QStringList texts;
            for (int col = 0; col < grid->ColumnCount(); ++col) {
                texts << grid->Text(row, col);
            }
            seen.cells.push_back(texts);
        }
        seen.columnWidth = grid->ColumnWidth(4);
        seen.firstAlignment = grid->ColumnAlignment(0);
        seen.dataAlignment = grid->ColumnAlignment(1);
        Click(window, "OK");
    });
    Click(main.CulvertForm(), "Command1");
    return seen;
}

}  // namespace

class XSPropTbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void roundCulvertOfRiseOneAndAHalf() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Click(main.CulvertForm(), "Shape0");
        Type(main.CulvertForm(), "TextRise", "1.5");
        Type(main.CulvertForm(), "Textlength", "not read");
        const Seen seen = OpenProperties(main);
        QVERIFY(seen.opened);
        QVERIFY(program.platform.stops.empty());
        QCOMPARE(seen.title, QString("XS Properties Table"));
        QCOMPARE(seen.caption, QString(" XS Properties for  1.5 Diameter Round Culvert"));
        QCOMPARE(seen.rows, 30);
        QCOMPARE(seen.cells[0], (QStringList{"Y (m)", "A (sq.m)", "P (m)", "R (m)", "T (m)"}));
        QCOMPARE(seen.cells[1], (QStringList{"0.000", "0.000", "0.000", "0.000", "0.000"}));
        QCOMPARE(seen.cells[15][0], QString("1.400"));
        // Full: area pi 0.75^2, perimeter 1.5 pi, radius a quarter of the
        // diameter, no surface width.
        QCOMPARE(seen.cells[16], (QStringList{"1.500", "1.767", "4.712", "0.375", "0.000"}));
        QCOMPARE(seen.cells[17], (QStringList{"", "", "", "", ""}));
        QCOMPARE(seen.firstAlignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(seen.dataAlignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(program.state.project.Rise, 1.5);
        QCOMPARE(program.state.project.CulvLength, 0.0);

        // 0.7 of the 1280 x 1024 screen, frame included, centred on it; at
        // 96 dots per inch the frame takes 6 by 25 pixels.
        QCOMPARE(seen.size, QSize(896 - 6, 717 - 25));
        QCOMPARE(seen.place, QPoint(192, 153));
        const int w = seen.size.width(), h = seen.size.height();
        QCOMPARE(seen.gridPlace,
                 QRect(qRound(0.05 * w), qRound(0.08 * h), qRound(0.9 * w), qRound(0.82 * h)));
        QCOMPARE(seen.columnWidth, qRound(0.16 * seen.gridPlace.width()));
    }

    void boxTwoHighByThreeWide() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Click(main.CulvertForm(), "Shape3");
        Type(main.CulvertForm(), "TextRise", "2");
        Type(main.CulvertForm(), "TextSpan", "3");
        const Seen seen = OpenProperties(main);
        QVERIFY(seen.opened);
        QCOMPARE(seen.caption,
                 QString(" XS Properties for 2.000 m high by 3.000 m wide Box Culvert"));
        // The closed box: its lid wets when it runs full.
        QCOMPARE(seen.cells[21], (QStringList{"2.000", "6.000", "10.000", "0.600", "3.000"}));
        QCOMPARE(seen.cells[22][0], QString());
    }

    // A shape that cannot be read or computed gets its "Input Error" box
    // and no window, which would show the rows of another culvert.
    void aShapeThatCannotBeReadOpensNoWindow() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Click(main.CulvertForm(), "Shape1");
        Type(main.CulvertForm(), "TextRise", "2");
        Type(main.CulvertForm(), "TextSpan", "3,5");
        QVERIFY(!OpenProperties(main).opened);
        QCOMPARE(program.platform.stops.size(), size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("Input Error"));
        QCOMPARE(program.platform.stops[0].text,
                 QString("Entry for Culvert Width is not a number"));

        // An ellipse whose top radius is half its span has no side radius.
        Type(main.CulvertForm(), "TextSpan", "3");
        Type(main.CulvertForm(), "TextTop", "1.5");
        QVERIFY(!OpenProperties(main).opened);
        QCOMPARE(program.platform.stops[1].text, QString("Error during calculation"));
        QCOMPARE(program.platform.stops.size(), size_t{2});
    }

    // A screen that leaves no room: the failure is reported, and the window
    // still opens with its table.
    void aWindowThatCannotBeSizedSaysSo() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.screen = QSize(0, 0);
        Type(main.CulvertForm(), "TextRise", "1");
        const Seen seen = OpenProperties(main);
        QVERIFY(seen.opened);
        QCOMPARE(program.platform.stops.size(), size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("Prop Error"));
        QCOMPARE(program.platform.stops[0].text, QString("Error during sizing"));
        QCOMPARE(seen.cells[11][0], QString("1.000"));
    }

    // A table without rows cannot be filled in.
    void aTableWithoutRowsCannotBeFilled() {
        AppState state;
        ScriptedPlatform platform;
        const Twips twips(platform.LogicalDpi());
        XSTable empty;
        XSPropTb window(state, platform, twips, empty);
        QCOMPARE(platform.stops.size(), size_t{1});
        QCOMPARE(platform.stops[0].title, QString("Prop Error"));
        QCOMPARE(platform.stops[0].text, QString("Error during filling"));
        QCOMPARE(Control<TextGrid>(&window, "XSGrid")->RowCount(), 0);
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::XSPropTbTest)
#include "XSPropTbTest.moc"
