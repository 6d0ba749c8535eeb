// The project's units in the desktop program: Units > SI or US customary
// shows the same culvert in the other units in every input window, comes
// back to the very same boxes, is a step of Undo and an unsaved change, and
// is the default of the next new project; what is typed in feet is stored
// in metres.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <cmath>

#include "GuiTestSupport.h"
#include "app/BoundCon.h"
#include "app/Roadway.h"
#include "app/Userdat.h"
#include "files/ProjectFile.h"
#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// The published factors, written out rather than taken from the program.
constexpr double Foot = 0.3048;
constexpr double CubicFoot = 0.028316846592;

// Every box, list and option of a window by its name, as the user sees it.
QStringList BoxesOf(const QWidget* window) {
    QStringList boxes;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        boxes << box->objectName() + "=" + box->text();
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        boxes << list->objectName() + "#" + QString::number(list->currentIndex());
    }
    for (const QAbstractButton* option : window->findChildren<QAbstractButton*>()) {
        if (option->isCheckable()) {
            boxes << option->objectName() + (option->isChecked() ? "+" : "-");
        }
    }
    boxes.sort();
    return boxes;
}

// Each input window as it opens on the program's project.
struct InputWindows {
    explicit InputWindows(Program& program)
        : boundary(program.state, program.platform, program.main->Scale()),
          culvertPairs(program.state, program.platform, program.main->Scale()),
          channelPairs(program.state, program.platform, program.main->Scale()),
          road(program.state, program.platform, program.main->Scale()) {
        culvert = program.main->CulvertForm();
        boundary.FillBoundaryForm();
        culvertPairs.FillUserSectionForm(TargetCulvert);
        channelPairs.FillUserSectionForm(TargetChannel);
        road.FillRoadwayForm();
    }
    QStringList Boxes() const {
        return BoxesOf(culvert) + BoxesOf(&boundary) + BoxesOf(&culvertPairs) +
               BoxesOf(&channelPairs) + BoxesOf(&road);
    }

    QWidget* culvert = nullptr;
    BoundConDialog boundary;
    UserdatDialog culvertPairs;
    UserdatDialog channelPairs;
    RoadwayDialog road;
};

QString Caption(const QWidget* window, const char* name) {
    const QLabel* label = window->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString("no label ") + name;
}

QString FormText(MainWindow& main, const char* name) {
    return Control<QLineEdit>(main.CulvertForm(), name)->text();
}

double Number(const QString& text) {
    return ReadNumberText(text.toStdString()).value_or(NAN);
}

}  // namespace

class UnitsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        QVERIFY(folder.isValid());
    }

    void switchingToUsAndBackKeepsEveryBox_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"arch.bpf", "ellipse.bpf", "box-trapezoidal-channel.bpf",
                                 "user-culvert-user-channel.bpf", "crossings/twin-box-road.bpf"}) {
            QTest::newRow(file) << QString(file);
        }
    }

    // The boxes in feet show the metres stored, not a rounded display, so
    // that coming back shows every box exactly as before.
    void switchingToUsAndBackKeepsEveryBox() {
        QFETCH(QString, file);
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.fileAnswers = {QString(BROOKPASS_EXAMPLES) + "/" + file};
        Trigger(&main, "mnuOpen");
        // Calculated once, so that a calculated tailwater's heads are the
        // run's on both sides.
        Trigger(&main, "mnuCalculate");
        Trigger(&main, "mnuBackToInput");
        const Project opened = program.state.project;
        QCOMPARE(opened.Units, UnitSystem::SI);
        const QStringList si = InputWindows(program).Boxes();

        Trigger(&main, "mnuUnitsUS");
        Project inFeet = opened;
        inFeet.Units = UnitSystem::US;
        QVERIFY(program.state.project == inFeet);  // the same culvert
        QVERIFY(main.windowTitle().startsWith('*'));
        {
            const InputWindows us(program);
            QVERIFY(us.Boxes() != si);
            const double length = Number(FormText(main, "Textlength")) * Foot;
            QVERIFY(std::abs(length - opened.CulvLength) <= 1e-12 * opened.CulvLength);
            const double q =
                Number(us.boundary.findChild<QLineEdit*>("Textq0")->text()) * CubicFoot;
            QVERIFY(std::abs(q - opened.Discharge[1]) <= 1e-12 * opened.Discharge[1]);
        }

        // Calculating reads the boxes in feet: the project takes back the
        // very values it holds, so nothing has moved by a rounding.
        Trigger(&main, "mnuCalculate");
        QVERIFY(program.state.view.OutputMode);
        Trigger(&main, "mnuBackToInput");
        QVERIFY(program.state.project == inFeet);

        Trigger(&main, "mnuUnitsSI");
        QCOMPARE(InputWindows(program).Boxes(), si);
        QVERIFY(program.state.project == opened);
    }

    // Each caption that names a unit names the project's.
    void captionsNameTheProjectsUnits() {
        Program program;
        program.Start();
        struct Case {
            QWidget* window;
            const char* label;
            const char* si;
            const char* us;
        };
        const auto check = [&](UnitSystem units) {
            InputWindows windows(program);
            const Case cases[] = {
                {windows.culvert, "usel", "&U/S Invert Elev (m)", "&U/S Invert Elev (ft)"},
                {windows.culvert, "length", "Culvert &Length (m)", "Culvert &Length (ft)"},
                {windows.culvert, "Rise", "Culvert &Height (m)", "Culvert &Height (ft)"},
                {windows.culvert, "Top", "&Top Radius (m)", "&Top Radius (ft)"},
                {windows.culvert, "entloss", "E&ntrance Loss Coeff.", "E&ntrance Loss Coeff."},
                {&windows.boundary, "DischargeHeading", "Discharge (cms)", "Discharge (cfs)"},
                {&windows.boundary, "TWHeading", "TW Head Elevation (m)", "TW Head Elevation (ft)"},
                {&windows.boundary, "Labelbedwidth", "Bed &Width (m)", "Bed &Width (ft)"},
                {&windows.boundary, "Labelsslope", "S&ide Slope (H:V)", "S&ide Slope (H:V)"},
                {&windows.culvertPairs, "TopWidthHeading2", "Top Width (m)", "Top Width (ft)"},
                {&windows.road, "WidthLabel", "Top &width Lr (m)", "Top &width Lr (ft)"},
                {&windows.road, "CdLabel", "Cd (m^0.5/s)", "Cd (ft^0.5/s)"},
                {&windows.road, "StationHeading1", "Station (m)", "Station (ft)"},
            };
            for (const Case& c : cases) {
                QCOMPARE(Caption(c.window, c.label),
                         QString(units == UnitSystem::US ? c.us : c.si));
            }
        };
        check(UnitSystem::SI);
        Trigger(program.main.get(), "mnuUnitsUS");
        check(UnitSystem::US);
    }

    // Every box of every input window typed in feet and cubic feet per
    // second: the project holds the value times the factor, exactly, and
    // the file keeps it.
    void valuesTypedInUsUnitsAreStoredInSI() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Trigger(&main, "mnuUnitsUS");
        QWidget* form = main.CulvertForm();
        Type(form, "Textusel", "330.5");
        Type(form, "Textdsel", "329.75");
        Type(form, "Textlength", "98.4");
        Type(form, "Textroughness", ".012");
        Type(form, "Textentloss", ".5");
        Type(form, "Textexloss", "1");
        Click(form, "Shape3");
        Type(form, "TextRise", "4.92");
        Type(form, "TextSpan", "7.87");
        WithModal([&] { Click(main.CulvertForm(), "Command2"); },
                  [](QWidget* dialog) {
                      Click(dialog, "Typehead");
                      Type(dialog, "Textq0", "125");
                      Type(dialog, "Texttw0", "333.25");
                      Click(dialog, "OK");
                  });
        WithModal([&] { Click(main.CulvertForm(), "Roadway"); },
                  [](QWidget* dialog) {
                      Click(dialog, "Overtopping");
                      Click(dialog, "SurfaceUser");
                      Type(dialog, "TextWidth", "32.8");
                      Type(dialog, "TextCd", "3.09");
                      Type(dialog, "TextStation1", "0");
                      Type(dialog, "TextElevation1", "336.2");
                      Type(dialog, "TextStation2", "150");
                      Type(dialog, "TextElevation2", "335.9");
                      Click(dialog, "OK");
                  });
        const QString path = folder.filePath("feet.bpf");
        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuSave");  // takes the culvert form into the project

        const Project& p = program.state.project;
        // Each typed decimal times its unit's exact factor, rounded once.
        const std::pair<double, double> stored[] = {
            {p.UsInvertEl, 100.7364},
            {p.DsInvertEl, 100.5078},
            {p.CulvLength, 29.99232},
            {p.CulvRough, 0.012},  // n has no unit
            {p.Rise, 1.499616},
            {p.Span, 2.398776},
            {p.Discharge[1], 3.539605824},
            {p.TWHeadEl[1], 101.5746},
            {p.Road.TopWidth, 9.99744},
            {p.Road.UserCd, 3.09 * std::sqrt(Foot)},
            {p.Road.Crest.at(1).Station, 45.72},
            {p.Road.Crest.at(1).Elevation, 102.38232},
        };
        for (const auto& [value, expected] : stored) {
            QVERIFY2(
                value == expected,
                qPrintable(
                    QString("%1 stored for %2").arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        }
        Project read;
        ResetProject(read);
        QVERIFY(ReadProjectFile(path.toStdString(), read));
        QVERIFY(read == p);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("\"units\",\"US\""));
        QVERIFY(text.contains("98.4"));
    }

    // A box typed into and not yet taken converts as typed, and comes back.
    void aBoxTypedIntoConvertsAsTyped() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Type(main.CulvertForm(), "Textlength", "20");
        Trigger(&main, "mnuUnitsUS");
        QVERIFY(std::abs(Number(FormText(main, "Textlength")) * Foot - 20) < 1e-13);
        QCOMPARE(FormText(main, "Textusel"), QString());
        Trigger(&main, "mnuUnitsSI");
        QVERIFY(Number(FormText(main, "Textlength")) == 20.0);
    }

    // The choice is a step of Undo, marks the project changed, is offered
    // only in input mode, and becomes the units of the next new project.
    void theChoiceIsAStepAndTheNextNewProjectsDefault() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        QCOMPARE(program.state.project.Units, UnitSystem::SI);
        Trigger(&main, "mnuUnitsUS");
        QCOMPARE(program.state.project.Units, UnitSystem::US);
        QCOMPARE(main.windowTitle(), QString("*Brookpass - Untitled"));
        QCOMPARE(Caption(main.CulvertForm(), "Rise"), QString("Culvert &Height (ft)"));
        QCOMPARE(program.platform.settings.Value("Brookpass", "Options", "Units"), "US");

        Trigger(&main, "mnuUndo");
        QCOMPARE(program.state.project.Units, UnitSystem::SI);
        QCOMPARE(Caption(main.CulvertForm(), "Rise"), QString("Culvert &Height (m)"));
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        Trigger(&main, "mnuRedo");
        QCOMPARE(program.state.project.Units, UnitSystem::US);

        program.platform.saveAnswer = SaveChangesAnswer::No;
        Trigger(&main, "mnuNew");
        QCOMPARE(program.state.project.Units, UnitSystem::US);
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));

        Program next;
        next.platform.settings.SetValue("Brookpass", "Options", "Units", "US");
        next.Start();
        QCOMPARE(next.state.project.Units, UnitSystem::US);
        QCOMPARE(Caption(next.main->CulvertForm(), "Rise"), QString("Culvert &Height (ft)"));

        // The output views show the run in the units it was made in.
        program.platform.fileAnswers = {QString(BROOKPASS_EXAMPLES) + "/arch.bpf"};
        Trigger(&main, "mnuOpen");
        Trigger(&main, "mnuCalculate");
        QVERIFY(program.state.view.OutputMode);
        const QMenu* units = main.findChild<QMenu*>("mnuUnits");
        QVERIFY(!units->menuAction()->isEnabled());
        Trigger(&main, "mnuUnitsUS");
        QCOMPARE(program.state.project.Units, UnitSystem::SI);
        Trigger(&main, "mnuBackToInput");
        QVERIFY(units->menuAction()->isEnabled());
    }

  private:
    QTemporaryDir folder;
};

}  // namespace brookpass

QTEST_MAIN(brookpass::UnitsTest)
#include "UnitsTest.moc"
