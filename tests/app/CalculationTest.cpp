// A whole calculation from the forms: a box culvert with a trapezoidal
// channel, every cell of both result grids, and the runs that input errors
// stop.
#include <QLabel>
#include <QMdiSubWindow>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/PictureButton.h"
#include "app/ResTab.h"
#include "app/TextGrid.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// Two discharges in a trapezoidal channel 2 m wide, sides 1:1, n 0.03, slope
// 0.001, bed at 100.5 m; OK calculates the tailwater heads.
void EnterBoundary(Program& program) {
    WithModal([&] { Click(program.main->CulvertForm(), "Command2"); },
              [&](QWidget* dialog) {
                  TypeTrapezoidalChannel(dialog);
                  Type(dialog, "Textq1", "1.5");
                  Click(dialog, "OK");
              });
}

QStringList Row(const TextGrid* grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid->ColumnCount(); ++col) {
        cells << grid->Text(row, col);
    }
    return cells;
}

}  // namespace

class CalculationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // Reference values worked out by hand from the closed forms:
    // - tailwater: the normal depths in the channel are 0.999995 m and
    //   0.789018 m (Manning, exponent 0.6667), the heads 101.52995 m and
    //   101.31263 m with the velocity head at the depth plus 0.001 m;
    // - both heads stand above the inlet soffit, 100.95 m, so the barrel runs
    //   full: A = 1.8 m2, R = 0.3462 m, V = Q / A = 1.27917 and 0.83333 m/s,
    //   K = 1 + 0.5 + 2 g n^2 L / R^1.3333334 = 1.8161, head loss V^2 K / 2g =
    //   0.15147 and 0.06429 m;
    // - normal depths on the slope 0.0025 (open box): 0.58271 and 0.43305 m;
    //   critical depths (Q^2 / (g b^2))^(1/3): 0.51320 and 0.38567 m;
    // - stations every 2 m from 0 to 20.
    void boxCulvertWithATrapezoidalChannel() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        Type(form, "TextDesc", "Box under the farm track");
        TypeBoxCulvert(form);
        EnterBoundary(program);
        QVERIFY(program.platform.stops.empty());
        Trigger(program.main.get(), "mnuCalculate");
        QVERIFY2(program.platform.stops.empty(),
                 program.platform.stops.empty() ? "" : qPrintable(program.platform.stops[0].text));
        ResTabView* view = program.main->ResultsView();
        QVERIFY(view != nullptr);
        QCOMPARE(view->objectName(), QString("ResTab"));
        QVERIFY(view->parentWidget()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(view->findChild<QLabel*>("ResLabel")->text(), QString("Results"));
        QCOMPARE(view->findChild<QLabel*>("ProfLabel")->text(), QString("Profile"));

        const TextGrid* res = view->ResGrid();
        QCOMPARE(res->RowCount(), 9);
        QCOMPARE(res->ColumnCount(), 3);
        const QStringList expected[9] = {
            {"Q (cms)", "2.3025", "1.5"},
            {"U/S Head El. (m)", "101.681", "101.377"},
            {"TW Head El. (m)", "101.530", "101.313"},
            {"Freeboard (m)", "-0.731", "-0.427"},
            {"Head Loss (m)", "0.151", "0.064"},
            {"Vel. @ U/S End (m/s)", "1.279", "0.833"},
            {"Vel. @ D/S End (m/s)", "1.279", "0.833"},
            {"Normal Depth (m)", "0.583", "0.433"},
            {"Critical Depth (m)", "0.513", "0.386"},
        };
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(Row(res, row), expected[row]);
        }

        const TextGrid* prof = view->ProfGrid();
        QCOMPARE(prof->RowCount(), 22);
        QCOMPARE(prof->ColumnCount(), 5);
        QCOMPARE(prof->FixedRows(), 2);
        QCOMPARE(Row(prof, 0), QStringList({"Q(cms)", "2.3025", "", "1.5", ""}));
        QCOMPARE(Row(prof, 1), QStringList({"X(m)", "Y(m)", "V(m/s)", "Y(m)", "V(m/s)"}));
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(Row(prof, i + 2),
                     QStringList({QString::number(2 * i), "0.900", "1.279", "0.900", "0.833"}));
        }
        for (int row = 13; row < 22; ++row) {
            QCOMPARE(Row(prof, row), QStringList({"", "", "", "", ""}));
        }

        // Title columns keep the left alignment, data columns are centred,
        // and the widths come from the sample texts in the view's font.
        QVERIFY(res->ColumnAlignment(0) & Qt::AlignLeft);
        QVERIFY(res->ColumnAlignment(1) & Qt::AlignHCenter);
        QVERIFY(prof->ColumnAlignment(4) & Qt::AlignHCenter);
        const QFontMetricsF metrics(view->font());
        QCOMPARE(res->ColumnWidth(0),
                 qRound(1.2 * metrics.horizontalAdvance("Vel. @ U/S End (m/s)")));
        QCOMPARE(prof->ColumnWidth(2), qRound(1.25 * metrics.horizontalAdvance("V(m/s)")));
    }

    // A 49.21 m barrel gets 21 stations; the profile grid gives each a row.
    void everyStationGetsARow() {
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm(), "49.21");
        EnterBoundary(program);
        Trigger(program.main.get(), "mnuCalculate");
        QVERIFY(program.platform.stops.empty());
        const TextGrid* prof = program.main->ResultsView()->ProfGrid();
        QCOMPARE(program.state.results.Stations().count, 21);
        QCOMPARE(prof->RowCount(), 23);
        QCOMPARE(prof->Text(2, 0), QString("0"));
        QCOMPARE(prof->Text(22, 0), QString("49.21"));
        QCOMPARE(prof->Text(22, 1), QString("0.900"));
    }

    void aFieldThatIsNotANumberStopsTheRun() {
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm());
        EnterBoundary(program);
        Type(program.main->CulvertForm(), "Textlength", "2O");
        // A broken rule as well: the not-a-number message wins.
        Type(program.main->CulvertForm(), "TextSpan", "0");
        Trigger(program.main.get(), "mnuCalculate");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("Input Error"));
        QCOMPARE(program.platform.stops[0].text,
                 QString("Entry for Culvert Length is not a number"));
        QCOMPARE(program.state.view.OutputMode, false);
        QVERIFY(program.main->CulvertForm() != nullptr);
        QVERIFY(program.main->ResultsView() == nullptr);
        QVERIFY(!program.platform.isBusy);
    }

    // A channel roughness kind that no law belongs to (only a damaged project
    // file brings one) fails the tailwater of the first discharge: the box
    // names it, and the form stays open in input mode.
    void anEngineFailureNamesTheDischargeAndStaysInInput() {
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm());
        EnterBoundary(program);
        program.state.project.ChnRoughType = 4;
        Trigger(program.main.get(), "mnuCalculate");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("Calculation Error"));
        QVERIFY(program.platform.stops[0].text.startsWith(
            "Discharge 1 (2.3025 cms) could not be solved"));
        QCOMPARE(program.state.view.OutputMode, false);
        QVERIFY(program.main->CulvertForm() != nullptr);
        QVERIFY(program.main->ResultsView() == nullptr);
        QVERIFY(!program.platform.isBusy);
    }

    // An exit loss of 0 comes back as " 0" after Back To Input, and the
    // project calculates again as it stands.
    void aZeroTypedComesBackAndCalculatesAgain() {
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm());
        Type(program.main->CulvertForm(), "Textexloss", "0");
        EnterBoundary(program);
        Trigger(program.main.get(), "mnuCalculate");
        QCOMPARE(program.state.view.OutputMode, true);
        Trigger(program.main.get(), "mnuBackToInput");
        QCOMPARE(Control<QLineEdit>(program.main->CulvertForm(), "Textexloss")->text(),
                 QString(" 0"));
        Trigger(program.main.get(), "mnuCalculate");
        QVERIFY(program.platform.stops.empty());
        QCOMPARE(program.state.view.OutputMode, true);
    }

    void aBrokenRuleStopsTheRunWithTheLastMessage() {
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm());
        EnterBoundary(program);
        Type(program.main->CulvertForm(), "Textdsel", "100.05");  // rule 1
        Type(program.main->CulvertForm(), "TextSpan", "0");       // rule 15, later
        emit program.main->Button(ButtonCalcBack)->clicked();
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("Input Error"));
        QCOMPARE(program.platform.stops[0].text, QString("Culvert span must be greater than 0.0"));
        QCOMPARE(program.state.view.OutputMode, false);
        QVERIFY(program.main->CulvertForm() != nullptr);
        // The run stopped, so the next click calculates again.
        Type(program.main->CulvertForm(), "Textdsel", "100");
        Type(program.main->CulvertForm(), "TextSpan", "2");
        emit program.main->Button(ButtonCalcBack)->clicked();
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.state.view.OutputMode, true);
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::CalculationTest)
#include "CalculationTest.moc"
