// Undo and Redo over the project's changes: a box left after typing, a
// dialog closed with OK and an inlet configuration chosen are each one step,
// and the caption marks a project with unsaved changes.
#include <QComboBox>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/SummaryView.h"
#include "app/Twips.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

QString FormText(MainWindow& main, const char* name) {
    return Control<QLineEdit>(main.CulvertForm(), name)->text();
}

// Types into a box as the user does and leaves it with Tab.
void TypeAndLeave(MainWindow& main, const char* name, const QString& text) {
    QLineEdit* box = Control<QLineEdit>(main.CulvertForm(), name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void Press(MainWindow& main, QKeyCombination key) {
    QTest::keyClick(main.windowHandle(), key.key(), key.keyboardModifiers());
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // A new project is "Untitled"; typing marks it changed; each box left is
    // one step that Ctrl+Z takes back and Ctrl+Shift+Z brings again.
    void aFormEditIsOneStep() {
        Program program;
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        TypeAndLeave(main, "Textlength", "20");
        QCOMPARE(main.windowTitle(), QString("*Brookpass - Untitled"));
        TypeAndLeave(main, "Textlength", "45");

        // What was typed comes back as it was typed: the other boxes are
        // still blank, and the project cannot hold it yet.
        Press(main, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(FormText(main, "Textlength"), QString("20"));
        Press(main, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(FormText(main, "Textlength"), QString());
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        Press(main, Qt::CTRL | Qt::Key_Z);  // nothing more to undo
        QCOMPARE(FormText(main, "Textlength"), QString());
        Press(main, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        Press(main, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(FormText(main, "Textlength"), QString("45"));
        QCOMPARE(main.windowTitle(), QString("*Brookpass - Untitled"));

        // Typed and not yet left: Undo in another box takes the typing back.
        QLineEdit* box = Control<QLineEdit>(main.CulvertForm(), "Textusel");
        box->setFocus();
        QTest::keyClicks(box, "101");
        Control<QLineEdit>(main.CulvertForm(), "Textdsel")->setFocus();
        Press(main, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(FormText(main, "Textusel"), QString());
        QCOMPARE(FormText(main, "Textlength"), QString("45"));
    }

    // A dialog closed with OK is one step, whatever it changed.
    void aDialogChangeIsOneStep() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        WithModal([&] { Click(main.CulvertForm(), "Command2"); },
                  [&](QWidget* dialog) {
                      Click(dialog, "Typehead");
                      Type(dialog, "Textq0", "3");
                      Type(dialog, "Texttw0", "101.2");
                      Click(dialog, "OK");
                  });
        QCOMPARE(program.state.project.NumQ, Int16{1});
        QVERIFY(Enabled(&main, "mnuUndo"));
        Trigger(&main, "mnuUndo");
        QCOMPARE(program.state.project.NumQ, Int16{0});
        QCOMPARE(program.state.project.Discharge[1], 0.0);
        Trigger(&main, "mnuRedo");
        QCOMPARE(program.state.project.NumQ, Int16{1});
        QCOMPARE(program.state.project.TWHeadEl[1], 101.2);
    }

    // The inlet configuration chosen on the summary is a step, undone once
    // back in input mode; Undo waits in output mode, whose views show the
    // project's results.
    void anInletChoiceIsOneStep() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        EnterSpecifiedBoxCulvert(program, {{3, 100.8}});
        Trigger(&main, "mnuCalculate");
        main.ClickButton(ButtonSummary);
        QComboBox* list = main.SummaryOutput()->InletConfigs();
        Choose(list, list->findData("box-wingwall-90-15"));
        QCOMPARE(program.state.project.InletConfig, std::string("box-wingwall-90-15"));
        QVERIFY(!Enabled(&main, "mnuUndo"));
        Trigger(&main, "mnuBackToInput");
        Trigger(&main, "mnuUndo");
        QCOMPARE(program.state.project.InletConfig, std::string());
        QCOMPARE(FormText(main, "Textlength"), QString(" 20"));  // the typed culvert stays
        Trigger(&main, "mnuRedo");
        QCOMPARE(program.state.project.InletConfig, std::string("box-wingwall-90-15"));
    }

    // New and Open start the history afresh.
    void newStartsAfresh() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm());
        program.platform.saveAnswer = SaveChangesAnswer::No;
        Trigger(&main, "mnuNew");
        Trigger(&main, "mnuUndo");
        QCOMPARE(FormText(main, "Textlength"), QString());
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::UndoTest)
#include "UndoTest.moc"
