// The boundary conditions dialog: its look for a new project, the method and
// channel shape rules, Calc TW, and what OK and Cancel leave stored.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// Works the boundary conditions dialog through its named controls, then checks both what it shows
// and what the project holds. A test starts its own Program, and WithBoundCon opens the dialog
// from the culvert form and hands it to a lambda, which closes it with Cancel, an accepted OK,
// Return or Esc. Checks on the stored project mostly follow once the dialog has gone, and refused
// input is read from the list of stops the test platform collects. Boxes count rows from 0 and the
// project arrays from 1, so Texttw0 belongs to TWHeadEl[1].
bool Shown(QWidget* dialog, const char* name) {
    // isHidden looks at the control's own state, while isVisible would also depend on its parents
    // being on screen.
    return !Control(dialog, name)->isHidden();
}

// The text comes back untrimmed, so expected values must include the leading space that stored
// numbers are shown with, as in " 2.3025".
QString Box(QWidget* dialog, const QString& name) {
    return Control<QLineEdit>(dialog, name)->text();
}

// Opens the dialog from the culvert form and works it with `inside`, which
// must close it.
void WithBoundCon(Program& program, const std::function<void(QWidget*)>& inside) {
    WithModal([&] { Click(program.main->CulvertForm(), "Command2"); }, inside);
}

}  // namespace

class BoundConTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void newProjectOpensCalculatedAndRectangular() {
        Program program;
        program.Start();
        WithBoundCon(program, [&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("BoundCon"));
            QCOMPARE(dialog->windowTitle(), QString("Boundary Conditions"));
            QVERIFY(dialog->isModal());
            QVERIFY(Control<QRadioButton>(dialog, "Typenorm")->isChecked());
            QVERIFY(Control<QRadioButton>(dialog, "Shaprect")->isChecked());
            for (int k = 0; k < 5; ++k) {
                QVERIFY(Box(dialog, QString("Textq%1").arg(k)).isEmpty());
                QVERIFY(Box(dialog, QString("Texttw%1").arg(k)).isEmpty());
                // The calculated method fills the tailwater heads itself, so their boxes are
                // closed to typing.
                QVERIFY(!Control(dialog, QString("Texttw%1").arg(k))->isEnabled());
            }
            for (const char* name : {"Textbedel", "Textslop", "Textrough", "Textbed", "Textside"}) {
                QVERIFY2(Box(dialog, name).isEmpty(), name);
            }
            QCOMPARE(Control<QComboBox>(dialog, "ChnRoughComb")->currentText(), QString("' n '"));
            QVERIFY(Shown(dialog, "Textbed"));
            // A rectangle needs a bed width but no side slope, and the user shape button belongs
            // to neither.
            QVERIFY(!Shown(dialog, "Textside"));
            QVERIFY(!Shown(dialog, "EditUser"));
            QVERIFY(Shown(dialog, "CalcTW"));
            // The ampersand marks the shortcut letter and is part of what text() returns.
            QCOMPARE(Control<QAbstractButton>(dialog, "CalcTW")->text(), QString("Calc &TW"));
            // Centred on the screen.
            QCOMPARE(dialog->x(), (1280 - dialog->width()) / 2);
            // These positions hold only on a screen of 1280 by 1024. The division drops a half
            // pixel: a height of 601 gives 423 / 2 = 211.
            QCOMPARE(dialog->y(), (1024 - dialog->height()) / 2);
            Click(dialog, "Cancel");
        });
    }

    void specifiedHeadsHideTheChannel() {
        Program program;
        program.Start();
        WithBoundCon(program, [&](QWidget* dialog) {
            // Entered while the calculated method is still chosen, so the later check shows that
            // switching the method twice leaves the text alone.
            Type(dialog, "Texttw0", "101.2");
            Click(dialog, "Typehead");
            // Labels, boxes and buttons of the channel must all go together; the name is passed
            // along so that a failure says which one stayed.
            for (const char* name :
                 {"ShapeFrame", "Labelbedel", "Textbedel", "Labelchslope", "Textslop",
                  "Labelchrough", "ChnRoughComb", "Textrough", "CalcTW", "Labelbedwidth", "Textbed",
                  "Labelsslope", "Textside", "EditUser"}) {
                QVERIFY2(!Shown(dialog, name), name);
            }
            QVERIFY(Shown(dialog, "ChannelHeading"));
            QVERIFY(Control(dialog, "Texttw0")->isEnabled());
            Click(dialog, "Typenorm");
            QVERIFY(!Control(dialog, "Texttw0")->isEnabled());
            QCOMPARE(Box(dialog, "Texttw0"), QString("101.2"));
            // The user shape swaps the bed width and side slope for the EditUser button, and the
            // trapezoid brings both boxes back.
            Click(dialog, "Shapuser");
            QVERIFY(!Shown(dialog, "Textbed"));
            QVERIFY(!Shown(dialog, "Textside"));
            QVERIFY(Shown(dialog, "EditUser"));
            Click(dialog, "Shaptrap");
            QVERIFY(Shown(dialog, "Textbed"));
            QVERIFY(Shown(dialog, "Textside"));
            Click(dialog, "Cancel");
        });
    }

    // Reference: a trapezoid 2 m wide at the bed with side slopes 1:1, n 0.03,
    // S 0.001 carries 2.3025 cms at 0.999995 m (Manning with the exponent
    // 0.6667); the head adds (Q / A)^2 / 2g with A at 1.000995 m, about 3.004 m2:
    // 100.5 + 0.999995 + 0.029955 = 101.52995, shown 101.530.
    void okWithTheCalculatedMethodShowsTheHeadsAndCloses() {
        Program program;
        program.Start();
        // Set inside the lambda, while the dialog can still be asked. A failed check in there
        // returns from the lambda only, so this would stay false and the test would still fail
        // below.
        bool closed = false;
        WithBoundCon(program, [&](QWidget* dialog) {
            TypeTrapezoidalChannel(dialog);
            Click(dialog, "CalcTW");
            QCOMPARE(Box(dialog, "Texttw0"), QString("101.530"));
            // With one discharge entered, only the first row gets a head.
            QVERIFY(Box(dialog, "Texttw1").isEmpty());
            Click(dialog, "OK");
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(program.platform.stops.empty());
        const Project& p = program.state.project;
        QCOMPARE(p.TWMethod, Int16{TWCalculated});
        QCOMPARE(p.NumQ, Int16{1});
        QCOMPARE(p.ChnShape, Int16{ChnTrapezoidal});
        // The head of row 0 is in element 1. The tolerance accepts anything between 101.52975 and
        // 101.53015.
        QVERIFY(std::abs(p.TWHeadEl[1] - 101.52995) < 0.0002);
        QCOMPARE(program.state.view.OutputMode, false);

        // Reopened, the head shows with three decimals.
        WithBoundCon(program, [&](QWidget* dialog) {
            QCOMPARE(Box(dialog, "Textq0"), QString(" 2.3025"));
            QCOMPARE(Box(dialog, "Texttw0"), QString("101.530"));
            QVERIFY(Control<QRadioButton>(dialog, "Shaptrap")->isChecked());
            QCOMPARE(Box(dialog, "Textside"), QString(" 1"));
            // Plain numbers reopen with a leading space and without the zero before the point,
            // unlike the heads, which have a fixed three decimals and no space.
            QCOMPARE(Box(dialog, "Textslop"), QString(" .001"));
            Click(dialog, "Cancel");
        });
    }

    void okWithABadChannelSlopeShowsOneMessageAndStaysOpen() {
        Program program;
        program.Start();
        // Starts from the other method, so that finding TWCalculated after the refused OK proves
        // the method was stored although the slope was not accepted.
        program.state.project.TWMethod = TWSpecified;
        WithBoundCon(program, [&](QWidget* dialog) {
            Click(dialog, "Typenorm");
            TypeTrapezoidalChannel(dialog);
            // Replaces the valid slope that TypeTrapezoidalChannel has just entered, so this call
            // must come second.
            Type(dialog, "Textslop", "abc");
            Click(dialog, "OK");
            QVERIFY(dialog->isVisible());
            QCOMPARE(program.platform.stops.size(), std::size_t{1});
            QCOMPARE(program.platform.stops[0].title, QString("Input Error"));
            QCOMPARE(program.platform.stops[0].text,
                     QString("Entry for Channel Slope is not a number"));
            QCOMPARE(program.state.project.TWMethod, Int16{TWCalculated});
            Click(dialog, "Cancel");
        });
    }

    void okWithABadSpecifiedHeadNamesItsRow() {
        Program program;
        program.Start();
        WithBoundCon(program, [&](QWidget* dialog) {
            Click(dialog, "Typehead");
            Type(dialog, "Textq0", "2");
            Type(dialog, "Textq1", "3");
            Type(dialog, "Texttw0", "101.2");
            Type(dialog, "Texttw1", "abc");
            Click(dialog, "OK");
            QVERIFY(dialog->isVisible());
            QCOMPARE(program.platform.stops.size(), std::size_t{1});
            QCOMPARE(program.platform.stops[0].text,
                     QString("Entry for Tailwater Head El. no.  2 is not a number"));
            // The count of discharges and the method are already stored when the head in the
            // second row is refused.
            QCOMPARE(program.state.project.NumQ, Int16{2});
            QCOMPARE(program.state.project.TWMethod, Int16{TWSpecified});
            // A refused OK leaves the dialog usable: correcting the one box is enough for the next
            // OK to close it.
            Type(dialog, "Texttw1", "101.25");
            Click(dialog, "OK");
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(program.state.project.TWHeadEl[2], 101.25);
    }

    // Return in a box presses OK; Esc cancels.
    void returnPressesOkAndEscapeCancels() {
        Program program;
        program.Start();
        bool closed = false;
        WithBoundCon(program, [&](QWidget* dialog) {
            Click(dialog, "Typehead");
            Type(dialog, "Textq0", "2");
            Type(dialog, "Texttw0", "101.2");
            // The key goes to the edit box and not to the button, so this tests that the dialog
            // passes Return on to OK.
            QTest::keyClick(Control(dialog, "Texttw0"), Qt::Key_Return);
            closed = !dialog->isVisible();
            // If the key did nothing, Cancel still closes the modal dialog, so the test fails on
            // the check below instead of waiting for ever.
            if (!closed) {
                Click(dialog, "Cancel");
            }
        });
        QVERIFY(closed);
        QCOMPARE(program.state.project.TWHeadEl[1], 101.2);
        closed = false;
        WithBoundCon(program, [&](QWidget* dialog) {
            Type(dialog, "Textq0", "3");
            QTest::keyClick(Control(dialog, "Textq0"), Qt::Key_Escape);
            closed = !dialog->isVisible();
            if (!closed) {
                Click(dialog, "Cancel");
            }
        });
        QVERIFY(closed);
        // The 3 typed before Esc is dropped and the 2 from the first visit remains.
        QCOMPARE(program.state.project.Discharge[1], 2.0);
        QCOMPARE(program.state.view.OutputMode, false);
    }

    // What a Calc TW stored stays stored when the dialog is cancelled.
    void cancelKeepsWhatCalcTWStored() {
        Program program;
        program.Start();
        WithBoundCon(program, [&](QWidget* dialog) {
            TypeTrapezoidalChannel(dialog);
            Click(dialog, "CalcTW");
            Click(dialog, "Cancel");
        });
        QCOMPARE(program.state.project.NumQ, Int16{1});
        QCOMPARE(program.state.project.Discharge[1], 2.3025);
        QCOMPARE(program.state.project.ChnBedEl, 100.5);
    }

    // Vertical sides, a side slope of 0, reopen as " 0" once OK has read
    // them; in a new project the box starts blank.
    void aSideSlopeOfZeroReopensAsZero() {
        Program program;
        program.Start();
        WithBoundCon(program, [&](QWidget* dialog) {
            TypeTrapezoidalChannel(dialog);
            Type(dialog, "Textside", "0");
            Click(dialog, "OK");
        });
        QVERIFY(program.platform.stops.empty());
        QCOMPARE(program.state.project.ChnSideSlope, 0.0);
        WithBoundCon(program, [&](QWidget* dialog) {
            QCOMPARE(Box(dialog, "Textside"), QString(" 0"));
            // The second OK has to read " 0", with its leading space, as a number again.
            Click(dialog, "OK");
        });
        QVERIFY(program.platform.stops.empty());
    }

    // A discharge stored as 0 shows two empty boxes; later rows still show.
    void aZeroDischargeShowsEmptyBoxes() {
        Program program;
        program.Start();
        Project& p = program.state.project;
        p.TWMethod = TWSpecified;
        // Element 0 has no box. Element 1 (2) shows in Textq0, element 2 (0) leaves Textq1 blank
        // and element 3 (4) shows in Textq2, so a zero does not end the list.
        p.Discharge = {0, 2, 0, 4, 0, 0};
        p.TWHeadEl = {0, 101.2, 0, 101.25, 0, 0};
        WithBoundCon(program, [&](QWidget* dialog) {
            QVERIFY(Control<QRadioButton>(dialog, "Typehead")->isChecked());
            QCOMPARE(Box(dialog, "Textq0"), QString(" 2"));
            QCOMPARE(Box(dialog, "Texttw0"), QString("101.200"));
            QVERIFY(Box(dialog, "Textq1").isEmpty());
            QVERIFY(Box(dialog, "Texttw1").isEmpty());
            QCOMPARE(Box(dialog, "Textq2"), QString(" 4"));
            QCOMPARE(Box(dialog, "Texttw2"), QString("101.250"));
            Click(dialog, "Cancel");
        });
    }
};

}  // namespace brookpass

// Supplies main with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(brookpass::BoundConTest)
#include "BoundConTest.moc"
