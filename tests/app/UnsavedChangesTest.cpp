// The question before unsaved changes are lost: New, Open, a recent file,
// Exit and the close box ask "Save changes to NAME?" once the project
// differs from the one last opened or saved, and Yes, No and Cancel each do
// what they say.
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/SummaryView.h"
#include "files/ProjectFile.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

QString FormText(MainWindow& main, const char* name) {
    return Control<QLineEdit>(main.CulvertForm(), name)->text();
}

double LengthIn(const QString& path) {
    Project p;
    ResetProject(p);
    return ReadProjectFile(path.toStdString(), p) ? p.CulvLength : -1;
}

// How each command is given.
enum class Command { New, Open, Recent, Exit, CloseBox };

void Give(Program& program, Command command) {
    MainWindow& main = *program.main;
    switch (command) {
        case Command::New:
            Trigger(&main, "mnuNew");
            break;
        case Command::Open:
            Trigger(&main, "mnuOpen");
            break;
        case Command::Recent:
            Trigger(&main, "SavedFiles0");
            break;
        case Command::Exit:
            Trigger(&main, "mnuExit");
            break;
        case Command::CloseBox:
            main.close();
            break;
    }
}

}  // namespace

class UnsavedChangesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        QVERIFY(folder.isValid());
    }

    // A project as it was opened, and a new one untouched, ask nothing more
    // than before: New and Open go ahead, quitting asks the quit question.
    void nothingUnsavedAsksNothingNew() {
        const QString path = SavedBoxCulvert("untouched.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        Trigger(&main, "mnuNew");
        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuOpen");
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        Trigger(&main, "mnuCalculate");  // reads the form, changes nothing
        Trigger(&main, "mnuBackToInput");
        QSignalSpy ended(&main, &MainWindow::programEnded);
        Trigger(&main, "mnuExit");
        QVERIFY(program.platform.saveQuestions.empty());
        QCOMPARE(program.platform.questions.size(), std::size_t{1});
        QCOMPARE(program.platform.questions[0].text, QString(msg::QuitText));
        QCOMPARE(ended.count(), 0);
    }

    // The tailwater heads of a calculated tailwater are written by the run:
    // a project only calculated has nothing to save.
    void aCalculatedTailwaterIsNoChange_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("trapezoidal channel") << "box-trapezoidal-channel.bpf";
        QTest::newRow("user-defined channel") << "user-culvert-user-channel.bpf";
    }
    void aCalculatedTailwaterIsNoChange() {
        QFETCH(QString, example);
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.fileAnswers = {QString(BROOKPASS_EXAMPLES "/") + example};
        Trigger(&main, "mnuOpen");
        QCOMPARE(program.state.project.TWMethod, Int16{TWCalculated});
        const Project opened = program.state.project;
        Trigger(&main, "mnuCalculate");
        QCOMPARE(program.state.view.OutputMode, true);
        QVERIFY(program.state.project.TWHeadEl != opened.TWHeadEl);
        Trigger(&main, "mnuBackToInput");
        Trigger(&main, "mnuNew");
        QVERIFY(program.platform.saveQuestions.empty());
        QCOMPARE(program.state.document.CurFileName, std::string());

        // A changed discharge still counts, calculated or not.
        program.platform.fileAnswers = {QString(BROOKPASS_EXAMPLES "/") + example};
        Trigger(&main, "mnuOpen");
        program.state.project.Discharge[1] += 0.5;
        Trigger(&main, "mnuNew");
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
    }

    void eachAnswerDoesWhatItSays_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<SaveChangesAnswer>("answer");
        const std::pair<const char*, Command> commands[] = {{"New", Command::New},
                                                            {"Open", Command::Open},
                                                            {"recent file", Command::Recent},
                                                            {"Exit", Command::Exit},
                                                            {"close box", Command::CloseBox}};
        const std::pair<const char*, SaveChangesAnswer> answers[] = {
            {"Yes", SaveChangesAnswer::Yes},
            {"No", SaveChangesAnswer::No},
            {"Cancel", SaveChangesAnswer::Cancel}};
        for (const auto& [commandName, command] : commands) {
            for (const auto& [answerName, answer] : answers) {
                QTest::addRow("%s, %s", commandName, answerName) << command << answer;
            }
        }
    }

    // The opened file's culvert is made longer in the form, then the command
    // is given: Yes writes the length and goes on, No goes on without
    // writing, Cancel leaves the typed length in the form and the program as
    // it was.
    void eachAnswerDoesWhatItSays() {
        QFETCH(Command, command);
        QFETCH(SaveChangesAnswer, answer);
        const QString path = SavedBoxCulvert("mill.bpf");
        const QString other = SavedBoxCulvert("other.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuOpen");
        Type(main.CulvertForm(), "Textlength", "45");
        QSignalSpy ended(&main, &MainWindow::programEnded);

        program.platform.saveAnswer = answer;
        program.platform.answer = true;  // to a quit question, were one asked
        program.platform.fileAnswers = {other};
        Give(program, command);

        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        QCOMPARE(program.platform.saveQuestions[0].text, QString("Save changes to mill.bpf?"));
        QVERIFY(program.platform.questions.empty());
        QCOMPARE(LengthIn(path), answer == SaveChangesAnswer::Yes ? 45.0 : 20.0);
        const bool quitting = command == Command::Exit || command == Command::CloseBox;
        if (answer == SaveChangesAnswer::Cancel) {
            QCOMPARE(ended.count(), 0);
            QCOMPARE(FormText(main, "Textlength"), QString("45"));
            QCOMPARE(program.state.document.CurFileName, path.toStdString());
        } else if (quitting) {
            QCOMPARE(ended.count(), 1);
        } else {
            // The project in place: a new one, the other file, or the same
            // file read again.
            QCOMPARE(ended.count(), 0);
            const double length = command == Command::New    ? 0
                                  : command == Command::Open ? 20
                                                             : LengthIn(path);
            QCOMPARE(program.state.project.CulvLength, length);
            QCOMPARE(FormText(main, "Textlength"),
                     length == 0 ? QString() : QString::number(length).prepend(' '));
        }
    }

    // Yes for a project never saved asks for a name; cancelling that dialog
    // stops the quitting, and the typed boxes stay.
    void yesForANewProjectAsksForAName() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm());
        QSignalSpy ended(&main, &MainWindow::programEnded);
        program.platform.saveAnswer = SaveChangesAnswer::Yes;
        Trigger(&main, "mnuExit");
        QCOMPARE(program.platform.saveQuestions[0].text, QString("Save changes to Untitled?"));
        QCOMPARE(program.platform.fileDialogs.size(), std::size_t{1});
        QCOMPARE(program.platform.fileDialogs[0].use, FileDialogUse::Save);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(FormText(main, "Textlength"), QString("20"));

        const QString path = folder.filePath("named-at-last.bpf");
        program.platform.fileAnswers = {path};
        QVERIFY(main.close());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(LengthIn(path), 20.0);
    }

    // Changes made in the boundary conditions dialog count, and a save
    // settles them.
    void dialogChangesCountUntilSaved() {
        const QString path = SavedBoxCulvert("dialog.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuOpen");
        WithModal([&] { Click(main.CulvertForm(), "Command2"); },
                  [&](QWidget* dialog) {
                      Type(dialog, "Textq1", "3");
                      Type(dialog, "Texttw1", "101.2");
                      Click(dialog, "OK");
                  });
        QCOMPARE(program.state.project.NumQ, Int16{2});
        Trigger(&main, "mnuNew");
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        QCOMPARE(program.state.project.NumQ, Int16{2});  // Cancel keeps the project

        Trigger(&main, "mnuSave");
        Trigger(&main, "mnuNew");
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        QCOMPARE(program.state.document.CurFileName, std::string());
    }

    // An inlet configuration chosen in the summary is a change of the
    // project: Yes stores it; choosing None again leaves nothing unsaved.
    void anInletConfigurationCountsAsAChange() {
        const QString path = SavedBoxCulvert("inlet.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuOpen");
        Trigger(&main, "mnuCalculate");
        main.ClickButton(ButtonSummary);
        QComboBox* list = main.SummaryOutput()->InletConfigs();
        Choose(list, list->findData("box-wingwall-90-15"));
        Choose(list, 0);
        Trigger(&main, "mnuBackToInput");
        Trigger(&main, "mnuNew");
        QVERIFY(program.platform.saveQuestions.empty());

        program.platform.fileAnswers = {path};
        Trigger(&main, "mnuOpen");
        Trigger(&main, "mnuCalculate");
        main.ClickButton(ButtonSummary);
        list = main.SummaryOutput()->InletConfigs();
        Choose(list, list->findData("box-wingwall-90-15"));
        program.platform.saveAnswer = SaveChangesAnswer::Yes;
        Trigger(&main, "mnuBackToInput");
        Trigger(&main, "mnuNew");
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        Project saved;
        ResetProject(saved);
        QVERIFY(ReadProjectFile(path.toStdString(), saved));
        QCOMPARE(saved.InletConfig, std::string("box-wingwall-90-15"));
    }

  private:
    // The shared box culvert, 20 m long, one discharge with a specified
    // tailwater, saved under `name`.
    QString SavedBoxCulvert(const QString& name) {
        const QString path = folder.filePath(name);
        Program program;
        program.Start();
        TypeBoxCulvert(program.main->CulvertForm());
        Project& p = program.state.project;
        p.TWMethod = TWSpecified;
        p.NumQ = 1;
        p.Discharge[1] = 2;
        p.TWHeadEl[1] = 101.5;
        program.platform.fileAnswers = {path};
        Trigger(program.main.get(), "mnuSaveAs");
        return path;
    }

    QTemporaryDir folder;
};

}  // namespace brookpass

QTEST_MAIN(brookpass::UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
