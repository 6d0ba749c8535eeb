// The culvert geometry form: its look for a new project, the shape fields,
// the live slope label, the number texts of stored values and the hints.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

const char* const SizeBoxes[] = {"TextRise", "TextSpan", "TextTop"};

QString SlopeLabel(QWidget* form) {
    return Control<QLabel>(form, "labculslope")->text();
}

bool Shown(QWidget* form, const char* name) {
    return !Control(form, name)->isHidden();
}

// A key pressed as the user presses it: to the control that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

QMenu* OpenMenu(MainWindow& main) {
    for (QMenu* menu : main.menuBar()->findChildren<QMenu*>()) {
        if (menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

class CulvGeometryTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void newProjectShowsAnEmptyForm() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        QCOMPARE(form->windowTitle(), QString("Culvert Geometry"));
        for (const char* name : {"TextDesc", "Textusel", "Textdsel", "Textlength", "Textroughness",
                                 "Textentloss", "Textexloss", "TextRise", "TextSpan", "TextTop"}) {
            QVERIFY2(Control<QLineEdit>(form, name)->text().isEmpty(), name);
        }
        QVERIFY(Control<QRadioButton>(form, "Shape0")->isChecked());
        QCOMPARE(Control<QRadioButton>(form, "Shape0")->text(), QString("R&ound"));
        auto* rough = Control<QComboBox>(form, "PipRoughComb");
        QCOMPARE(rough->count(), 3);
        QCOMPARE(rough->currentText(), QString("' n '"));
        QCOMPARE(rough->itemText(1), QString("' f '"));
        QCOMPARE(rough->itemText(2), QString("' k '"));
        QVERIFY(Shown(form, "TextRise"));
        QVERIFY(!Shown(form, "TextSpan"));
        QVERIFY(!Shown(form, "TextTop"));
        QVERIFY(!Shown(form, "Other"));
        QCOMPARE(SlopeLabel(form), QString());
        QCOMPARE(Control<QLabel>(form, "Rise")->text(), QString("Culvert &Height (m)"));
        QCOMPARE(Control<QLabel>(form, "usel")->text(), QString("&U/S Invert Elev (m)"));
        QCOMPARE(Control<QRadioButton>(form, "Shape4")->text(), QString("User Def&ined"));
        QCOMPARE(Control<QGroupBox>(form, "ShapeFrame")->title(), QString("Shape"));
        // Centred in the main window's client area.
        const QWidget* window = form->parentWidget();
        const QSize client = program.main->Workspace()->viewport()->size();
        QCOMPARE(window->x(), (client.width() - window->width()) / 2);
        QCOMPARE(window->y(), (client.height() - window->height()) / 2);
    }

    void shapesShowTheirSizeBoxes_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");  // R height, S width, T top radius, O other button
        QTest::newRow("Round") << "Shape0"
                               << "R";
        QTest::newRow("Ellipse") << "Shape1"
                                 << "RST";
        QTest::newRow("Arch") << "Shape2"
                              << "RS";
        QTest::newRow("Box") << "Shape3"
                             << "RS";
        QTest::newRow("User Defined") << "Shape4"
                                      << "O";
    }
    void shapesShowTheirSizeBoxes() {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        Click(form, option);
        QCOMPARE(Shown(form, "TextRise"), shown.contains('R'));
        QCOMPARE(Shown(form, "Rise"), shown.contains('R'));
        QCOMPARE(Shown(form, "TextSpan"), shown.contains('S'));
        QCOMPARE(Shown(form, "Span"), shown.contains('S'));
        QCOMPARE(Shown(form, "TextTop"), shown.contains('T'));
        QCOMPARE(Shown(form, "Top"), shown.contains('T'));
        QCOMPARE(Shown(form, "Other"), shown.contains('O'));
        // Choosing a shape stores nothing.
        QCOMPARE(program.state.project.ShapeCode, Int16{ShapeRound});
    }

    void hiddenBoxesKeepTheirText() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        Click(form, "Shape1");
        Type(form, "TextTop", "1.4");
        Click(form, "Shape3");
        QVERIFY(!Shown(form, "TextTop"));
        QCOMPARE(Control<QLineEdit>(form, "TextTop")->text(), QString("1.4"));
    }

    void slopeLabelFollowsTheTyping() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        Type(form, "Textusel", "101");
        Type(form, "Textdsel", "100");
        QCOMPARE(SlopeLabel(form), QString());
        Type(form, "Textlength", "50");
        QCOMPARE(SlopeLabel(form), QString("0.02000"));
        // An empty box is not a number: the label stays.
        Type(form, "Textlength", "");
        QCOMPARE(SlopeLabel(form), QString("0.02000"));
        Type(form, "Textlength", "0");
        QCOMPARE(SlopeLabel(form), QString());
        Type(form, "Textlength", "30");
        Type(form, "Textusel", "99");
        QCOMPARE(SlopeLabel(form), QString("-0.03333"));
        // A D/S invert of exactly 0 keeps the label empty.
        Type(form, "Textdsel", "0");
        QCOMPARE(SlopeLabel(form), QString());
    }

    // Stored values come back as padded number text, a stored 0 as a blank.
    void storedValuesShowAsNumberText() {
        Program program;
        program.Start();
        Project& p = program.state.project;
        const char* desc = "Mill Lane culvert under the B2130, widened for the 1 in 100 year flood";
        p.ProjectDesc = desc;
        p.UsInvertEl = 101;
        p.DsInvertEl = 100;
        p.CulvLength = 12.5;
        p.CulvRough = 0.013;
        p.CulvRoughType = RoughDarcy;
        p.EntLossCoeff = 0.5;
        p.ExitLossCoeff = 0;
        p.ShapeCode = ShapeEllipse;
        p.ShapeName = "Ellipse";
        p.Rise = 2;
        p.Span = 3;
        p.TopRadius = 2;
        CulvGeometryForm* form = program.main->CulvertForm();
        form->FillCulvertForm();
        const struct {
            const char* box;
            const char* text;
        } boxes[] = {{"TextDesc", desc},      {"Textusel", " 101"},       {"Textdsel", " 100"},
                     {"Textlength", " 12.5"}, {"Textroughness", " .013"}, {"Textentloss", " .5"},
                     {"Textexloss", ""},      {"TextRise", " 2"},         {"TextSpan", " 3"},
                     {"TextTop", " 2"}};
        for (const auto& row : boxes) {
            QCOMPARE(Control<QLineEdit>(form, row.box)->text(), QString(row.text));
        }
        // A description longer than its box shows its beginning.
        QCOMPARE(Control<QLineEdit>(form, "TextDesc")->cursorPosition(), 0);
        QVERIFY(Control<QRadioButton>(form, "Shape1")->isChecked());
        QCOMPARE(Control<QComboBox>(form, "PipRoughComb")->currentText(), QString("' f '"));
        QCOMPARE(SlopeLabel(form), QString("0.08000"));
        QVERIFY(Shown(form, "TextTop"));
    }

    // Once the project holds the user's values, a stored 0 shows as " 0" in
    // the boxes whose rules accept it, so that it reads again as it is.
    void storedZerosOfAReadProjectShowAsZero() {
        Program program;
        program.Start();
        Project& p = program.state.project;
        p.UsInvertEl = 1;
        p.ShapeCode = ShapeEllipse;
        p.Rise = 3;
        p.Span = 2;
        program.state.document.StoredZerosShown = true;
        CulvGeometryForm* form = program.main->CulvertForm();
        form->FillCulvertForm();
        const struct {
            const char* box;
            const char* text;
        } boxes[] = {{"Textusel", " 1"},   {"Textdsel", " 0"}, {"Textentloss", " 0"},
                     {"Textexloss", " 0"}, {"TextTop", " 0"},  {"Textlength", ""},
                     {"Textroughness", ""}};
        for (const auto& row : boxes) {
            QCOMPARE(Control<QLineEdit>(form, row.box)->text(), QString(row.text));
        }
        // The top radius belongs to the project only for the Ellipse.
        p.ShapeCode = ShapeBox;
        form->FillCulvertForm();
        QCOMPARE(Control<QLineEdit>(form, "TextTop")->text(), QString());
    }

    // A shape code no option stands for (only a damaged project file brings
    // one) selects no option; the run then stops on the shape.
    void anUnknownStoredShapeSelectsNoOption() {
        Program program;
        program.Start();
        Project& p = program.state.project;
        p.UsInvertEl = 101;
        p.DsInvertEl = 100;
        p.CulvLength = 20;
        p.CulvRough = 0.013;
        p.EntLossCoeff = 0.5;
        p.ExitLossCoeff = 1;
        p.Rise = 1;
        p.ShapeCode = 7;
        CulvGeometryForm* form = program.main->CulvertForm();
        form->FillCulvertForm();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!Control<QRadioButton>(form, QString("Shape%1").arg(i))->isChecked());
        }
        QVERIFY(Shown(form, "TextRise"));
        Trigger(program.main.get(), "mnuCalculate");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops[0].text, QString(msg::ShapeSelectError));
        QCOMPARE(program.state.view.OutputMode, false);
    }

    // A letter the form's captions share with a menu goes to the form's
    // control on every press; the menus keep Alt alone, F10 and the letters
    // no control of the form claims.
    void accessKeysReachOneTarget() {
        Program program;
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        CulvGeometryForm* form = main.CulvertForm();
        auto* rise = Control<QLineEdit>(form, "TextRise");
        Control(form, "TextDesc")->setFocus();
        for (int press = 0; press < 3; ++press) {  // "&Help" and "Culvert &Height"
            Press(Qt::Key_H, Qt::AltModifier);
            QVERIFY(rise->hasFocus());
            QCOMPARE(OpenMenu(main), nullptr);
            QCOMPARE(rise->text(), QString());
            Control(form, "TextDesc")->setFocus();
        }
        // "User Def&ined" and "&Shape Properties" no longer share a letter.
        Press(Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(Control<QRadioButton>(form, "Shape4")->isChecked());
        QVERIFY(Shown(form, "Other"));
        Press(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(program.platform.stops.size(), std::size_t{1});  // the empty form was read
        QVERIFY(Control<QRadioButton>(form, "Shape4")->isChecked());

        // Alt alone selects the menu bar, and the next letter picks a menu.
        Control(form, "TextDesc")->setFocus();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY(main.menuBar()->activeAction() != nullptr);
        QTest::keyClick(main.menuBar(), Qt::Key_H);
        QTRY_VERIFY(OpenMenu(main) != nullptr);
        QCOMPARE(OpenMenu(main)->objectName(), QString("mnuHelp"));
        OpenMenu(main)->close();
        main.menuBar()->setActiveAction(nullptr);

        // Go's letter is free in the form.
        Control(form, "TextDesc")->setFocus();
        Press(Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(OpenMenu(main) != nullptr);
        QCOMPARE(OpenMenu(main)->objectName(), QString("mnuGo"));
        OpenMenu(main)->close();
        main.menuBar()->setActiveAction(nullptr);

        Control(form, "TextDesc")->setFocus();
        Press(Qt::Key_F10);
        QTRY_VERIFY(OpenMenu(main) != nullptr);
        QCOMPARE(OpenMenu(main)->objectName(), QString("mnuFile"));
        OpenMenu(main)->close();
    }

    // The Barrels box beside the shape reads a whole number from 1 to 99 with
    // the rest of the form.
    void barrelsBoxShowsAndReadsTheBarrels() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        QCOMPARE(Control<QLineEdit>(form, "TextBarrels")->text(), QString("1"));
        program.state.project.Barrels = 3;
        form->FillCulvertForm();
        QCOMPARE(Control<QLineEdit>(form, "TextBarrels")->text(), QString("3"));
        QCOMPARE(form->Texts().BarrelsText, std::string("3"));
        TypeBoxCulvert(form);
        Type(form, "TextBarrels", "2.5");
        Trigger(program.main.get(), "mnuCalculate");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops.back().text, QString(msg::RuleBarrels));
        QCOMPARE(program.state.project.Barrels, 3);
    }

    // The Roadway dialog opens from the form, greys what the overtopping off
    // leaves unread, and its OK stores the road.
    void roadwayDialogStoresTheRoad() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        QCOMPARE(Control<QPushButton>(form, "Roadway")->text(), QString(msg::CapRoadway));
        WithModal([&] { Click(form, "Roadway"); },
                  [&](QWidget* dialog) {
                      QCOMPARE(dialog->windowTitle(), QString("Roadway"));
                      QVERIFY(!Control<QCheckBox>(dialog, "Overtopping")->isChecked());
                      QVERIFY(!Control(dialog, "TextWidth")->isEnabled());
                      QVERIFY(!Control(dialog, "TextStation1")->isEnabled());
                      Click(dialog, "Overtopping");
                      QVERIFY(Control(dialog, "TextStation20")->isEnabled());
                      QVERIFY(!Control(dialog, "TextCd")->isEnabled());  // paved
                      Type(dialog, "TextWidth", "9");
                      Type(dialog, "TextStation1", "0");
                      Type(dialog, "TextElevation1", "104");
                      Type(dialog, "TextStation2", "40");
                      Type(dialog, "TextElevation2", "103,5");
                      Click(dialog, "OK");
                      QCOMPARE(program.platform.stops.size(), std::size_t{1});
                      QVERIFY(dialog->isVisible());
                      Type(dialog, "TextElevation2", "103.5");
                      Click(dialog, "OK");
                      QVERIFY(!dialog->isVisible());
                  });
        const Roadway expected{true, RoadSurface::Paved, 9, 0, {{0, 104}, {40, 103.5}}};
        QVERIFY(program.state.project.Road == expected);
    }

    void controlsWriteTheirHints() {
        Program program;
        program.Start();
        CulvGeometryForm* form = program.main->CulvertForm();
        Click(form, "Shape1");  // show the span box
        const struct {
            const char* control;
            const char* hint;
        } hints[] = {{"TextDesc", msg::HintDesc},
                     {"Textusel", msg::HintUsInvert},
                     {"Textdsel", msg::HintDsInvert},
                     {"Textlength", msg::HintLength},
                     {"Textroughness", msg::HintRoughness},
                     {"Textentloss", msg::HintEntLoss},
                     {"Textexloss", msg::HintExitLoss},
                     {"TextRise", msg::HintRise},
                     {"TextSpan", msg::HintSpan}};
        for (const auto& row : hints) {
            QTest::mouseMove(Control(form, row.control));
            QCOMPARE(program.main->CapPanel()->text(), QString(row.hint));
        }
        // Controls without a hint leave the panel as it was.
        QTest::mouseMove(Control(form, "TextTop"));
        QCOMPARE(program.main->CapPanel()->text(), QString(msg::HintSpan));
        QTest::mouseMove(Control(form, "Command1"));
        QCOMPARE(program.main->CapPanel()->text(), QString(msg::HintSpan));
        Click(form, "Shape4");
        QTest::mouseMove(Control(form, "Other"));
        QCOMPARE(program.main->CapPanel()->text(), QString(msg::HintUserShape));
        // The bare background clears it.
        QTest::mouseMove(form, QPoint(form->width() - 3, form->height() - 3));
        QCOMPARE(program.main->CapPanel()->text(), QString());
        // A hint names the units the project has when it is shown.
        Trigger(program.main.get(), "mnuUnitsUS");
        QTest::mouseMove(Control(program.main->CulvertForm(), "Textusel"));
        QCOMPARE(program.main->CapPanel()->text(),
                 QString("Enter U/S invert elevation (ft) in this field"));
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::CulvGeometryTest)
#include "CulvGeometryTest.moc"
