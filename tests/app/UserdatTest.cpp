// The user-defined section dialog: its caption for each section, and the
// pairs it leaves stored after OK, a failed OK and Cancel.
#include <QDialog>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"

namespace brookpass {

namespace {

// The button "Other" is clicked only after the shape "Shape4" is chosen. Click does not return
// while the dialog is open, so `inside` runs through WithModal and has to close the dialog itself.
void WithCulvertSection(Program& program, const std::function<void(QWidget*)>& inside) {
    CulvGeometryForm* form = program.main->CulvertForm();
    Click(form, "Shape4");
    WithModal([&] { Click(form, "Other"); }, inside);
}

// Two modal windows are nested here: the boundary conditions dialog, and the section dialog opened
// from it. The outer one is left by Cancel, so whatever a test then finds in the project was
// stored by the section dialog itself.
void WithChannelSection(Program& program, const std::function<void(QWidget*)>& inside) {
    WithModal([&] { Click(program.main->CulvertForm(), "Command2"); },
              [&](QWidget* boundary) {
                  Click(boundary, "Shapuser");
                  WithModal([&] { Click(boundary, "EditUser"); }, inside);
                  Click(boundary, "Cancel");
              });
}

// Rows count from 1, as do the project's arrays: row 2 ends up in element 2.
void TypePair(QWidget* dialog, int row, const QString& depth, const QString& width) {
    Type(dialog, QString("Depth%1").arg(row), depth);
    Type(dialog, QString("topwid%1").arg(row), width);
}

// The text comes back as shown, with the blank that stands before a number: " 1.5", not "1.5".
QString Depth(QWidget* dialog, int row) {
    return Control<QLineEdit>(dialog, QString("Depth%1").arg(row))->text();
}

}  // namespace

class UserdatTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void captionNamesTheSectionOfEachOpening() {
        Program program;
        program.Start();
        QStringList captions;
        // Leaving by Cancel keeps each opening from storing pairs that the next one would show.
        auto note = [&](QWidget* dialog) {
            captions << dialog->windowTitle();
            Click(dialog, "Command2");
        };
        // The order culvert, channel, channel, culvert covers a change in both directions and a
        // repeat, so a caption left over from the opening before would be noticed.
        WithCulvertSection(program, note);
        WithChannelSection(program, note);
        WithChannelSection(program, note);
        WithCulvertSection(program, note);
        QCOMPARE(captions, QStringList({"User Defined Culvert Cross Section Data",
                                        "User Defined D/S Channel Cross Section Data",
                                        "User Defined D/S Channel Cross Section Data",
                                        "User Defined Culvert Cross Section Data"}));
        // The target stays set after the dialog has closed, and the last of the four openings was
        // for the culvert.
        QCOMPARE(program.state.view.UserDataTarget, TargetCulvert);
    }

    void newProjectOpensWithFortyEmptyBoxes() {
        Program program;
        program.Start();
        WithCulvertSection(program, [&](QWidget* dialog) {
            QCOMPARE(dialog->findChildren<QLineEdit*>().size(), 40);
            // Boxes without a stored pair must be empty rather than show 0, because 0 is a valid
            // first depth and a blank depth ends the list.
            for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
                QVERIFY(box->text().isEmpty());
            }
            Click(dialog, "Command2");
        });
    }

    void okStoresThePairsUpToTheFirstBlankDepth() {
        Program program;
        program.Start();
        WithCulvertSection(program, [&](QWidget* dialog) {
            TypePair(dialog, 1, "0", "0");
            TypePair(dialog, 2, "1", "2");
            TypePair(dialog, 3, "2", "2");
            TypePair(dialog, 5, "3", "1");  // after the blank row 4: ignored
            Click(dialog, "Command1");
            QVERIFY(!dialog->isVisible());
        });
        const Project& p = program.state.project;
        // Rows 1 to 3 count, the blank depth in row 4 ends the reading, and the pair 3, 1 in row 5
        // is lost.
        QCOMPARE(p.UserCulvCount, Int16{3});
        QCOMPARE(p.UserCulvDepth[3], 2.0);
        QCOMPARE(p.UserCulvTopWidth[2], 2.0);
        // The culvert's rise is taken from the section as well: 2 is the deepest stored depth. Had
        // row 5 been read, it would be 3.
        QCOMPARE(p.Rise, 2.0);
        // The channel keeps its own pairs, which OK for the culvert must leave alone.
        QCOMPARE(p.UserChnCount, Int16{0});
        // Reopened, every pair shows, the depth of 0 included.
        WithCulvertSection(program, [&](QWidget* dialog) {
            QCOMPARE(Depth(dialog, 1), QString(" 0"));
            QCOMPARE(Depth(dialog, 2), QString(" 1"));
            QCOMPARE(Depth(dialog, 3), QString(" 2"));
            QVERIFY(Depth(dialog, 4).isEmpty());
            QVERIFY(Depth(dialog, 5).isEmpty());
            Click(dialog, "Command2");
        });
    }

    // A failed OK has stored the rows before the failing one; Cancel keeps that.
    void failedOkStoresTheRowsBeforeTheFault() {
        Program program;
        program.Start();
        WithChannelSection(program, [&](QWidget* dialog) {
            TypePair(dialog, 1, "0", "3");
            TypePair(dialog, 2, "abc", "4");
            Click(dialog, "Command1");
            // The dialog stays open after the error so that the entry can be corrected, which is
            // why the test has to close it with Cancel below.
            QVERIFY(dialog->isVisible());
            QCOMPARE(program.platform.stops.size(), std::size_t{1});
            QCOMPARE(program.platform.stops[0].title, QString("Input Error"));
            QCOMPARE(program.platform.stops[0].text,
                     QString("Entry for Depth #  2 is not a number"));
            Click(dialog, "Command2");
        });
        const Project& p = program.state.project;
        // Row 1 was stored before row 2 was found to be no number. It outlasts Cancel in this
        // dialog and in the boundary conditions dialog around it.
        QCOMPARE(p.UserChnCount, Int16{1});
        QCOMPARE(p.UserChnTopWidth[1], 3.0);
        QCOMPARE(p.UserCulvCount, Int16{0});
    }

    // Return in a box presses OK; Esc cancels.
    void returnPressesOkAndEscapeCancels() {
        Program program;
        program.Start();
        bool closed = false;
        WithCulvertSection(program, [&](QWidget* dialog) {
            TypePair(dialog, 1, "0", "1");
            TypePair(dialog, 2, "1.5", "1");
            // The key goes to an edit box and not to the button, since it is the dialog's handling
            // of Return that is tested.
            QTest::keyClick(Control(dialog, "topwid2"), Qt::Key_Return);
            // The result is kept and checked after the dialog is gone. A QVERIFY failing here
            // would leave only the lambda, with the modal dialog still open.
            closed = !dialog->isVisible();
            if (!closed) {
                Click(dialog, "Command2");
            }
        });
        QVERIFY(closed);
        QCOMPARE(program.state.project.UserCulvCount, Int16{2});
        closed = false;
        WithCulvertSection(program, [&](QWidget* dialog) {
            // A third pair is typed before Esc, so the count of 2 below shows that it was dropped.
            TypePair(dialog, 3, "2", "0");
            QTest::keyClick(Control(dialog, "Depth3"), Qt::Key_Escape);
            closed = !dialog->isVisible();
            if (!closed) {
                Click(dialog, "Command2");
            }
        });
        QVERIFY(closed);
        QCOMPARE(program.state.project.UserCulvCount, Int16{2});
    }

    void cancelStoresNothing() {
        Program program;
        program.Start();
        Project& p = program.state.project;
        p.UserCulvCount = 2;
        // Element 0 is unused: the stored pairs are depth 0, width 1 and depth 1.5, width 1.
        p.UserCulvDepth = {0, 0, 1.5};
        p.UserCulvTopWidth = {0, 1, 1};
        WithCulvertSection(program, [&](QWidget* dialog) {
            QCOMPARE(Depth(dialog, 2), QString(" 1.5"));
            // One typed pair replaces a stored one and the other adds a row, so both kinds of
            // change must be dropped.
            TypePair(dialog, 2, "2", "2");
            TypePair(dialog, 3, "3", "3");
            Click(dialog, "Command2");
        });
        QCOMPARE(p.UserCulvCount, Int16{2});
        QCOMPARE(p.UserCulvDepth[2], 1.5);
        QCOMPARE(p.UserCulvTopWidth[2], 1.0);
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::UserdatTest)
#include "UserdatTest.moc"
