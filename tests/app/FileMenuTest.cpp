// The File menu in the desktop program: New, Open, Save and Save As from the
// menu and the toolbar, the recent-file entries across a restart, the file
// dialog's filter and the settings store behind QSettings.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "files/ProjectFile.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

QAction* Action(MainWindow& main, const QString& name) {
    return main.findChild<QAction*>(name);
}

QString FormText(MainWindow& main, const char* name) {
    return Control<QLineEdit>(main.CulvertForm(), name)->text();
}

void PutFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        QVERIFY(folder.isValid());
    }

    // Save As from the menu lists the file; a restart on the same settings
    // lists it again and opens it from its entry.
    void recentFilesSurviveARestart() {
        const QString path = folder.filePath("mill-lane");  // no dot in the name
        MemorySettingsStore kept;
        {
            Program program;
            program.Start();
            MainWindow& main = *program.main;
            QVERIFY(!Action(main, "mnuRecentSeparator")->isVisible());
            QVERIFY(!Action(main, "SavedFiles0")->isVisible());
            TypeBoxCulvert(main.CulvertForm());
            Type(main.CulvertForm(), "TextDesc", "Mill Lane");
            program.platform.fileAnswers = {path};
            Trigger(&main, "mnuSaveAs");
            QVERIFY(QFile::exists(path));
            QCOMPARE(main.windowTitle(), "Brookpass - " + path);
            QVERIFY(Action(main, "mnuRecentSeparator")->isVisible());
            QVERIFY(Action(main, "SavedFiles0")->isVisible());
            QCOMPARE(Action(main, "SavedFiles0")->text(), path);
            QVERIFY(!Action(main, "SavedFiles1")->isVisible());
            kept = program.platform.settings;
        }
        Program program;
        program.platform.settings = kept;
        program.Start();
        MainWindow& main = *program.main;
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        QVERIFY(Action(main, "mnuRecentSeparator")->isVisible());
        QCOMPARE(Action(main, "SavedFiles0")->text(), path);
        QCOMPARE(FormText(main, "TextDesc"), QString());
        Trigger(&main, "SavedFiles0");
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        QCOMPARE(FormText(main, "TextDesc"), QString("Mill Lane"));
        QCOMPARE(FormText(main, "TextSpan"), QString(" 2"));
        QVERIFY(program.platform.fileDialogs.empty());
        QVERIFY(program.platform.stops.empty());
    }

    // Buttons 0 to 2: Open shows the file in a fresh form, Save writes it
    // back without a dialog, New clears the form and the file name.
    void toolbarButtonsOpenSaveAndStartAgain() {
        const QString path = folder.filePath("toolbar.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm(), "35");
        program.platform.fileAnswers = {path};
        main.ClickButton(ButtonSave);
        QCOMPARE(program.platform.fileDialogs.size(), size_t{1});
        QCOMPARE(program.platform.fileDialogs[0].use, FileDialogUse::Save);
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        QCOMPARE(Action(main, "SavedFiles0")->text(), path);

        // The views' choices of the project before are not the new one's.
        program.state.view.RatYType = Quantity::HeadLoss;
        program.state.view.ProfPlotQ = 3;
        program.state.view.AllowableHWText = "102.45";
        main.ClickButton(ButtonNew);
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        QCOMPARE(FormText(main, "Textlength"), QString());
        QCOMPARE(program.state.document.CurFileName, std::string());
        QCOMPARE(program.state.view.RatYType, Quantity::HWEl);
        QCOMPARE(program.state.view.ProfPlotQ, Int16{1});
        QCOMPARE(program.state.view.AllowableHWText, std::string());

        program.platform.fileAnswers = {path};
        main.ClickButton(ButtonOpen);
        QCOMPARE(program.platform.fileDialogs[1].use, FileDialogUse::Open);
        QCOMPARE(program.platform.fileDialogs[1].proposed, QString());
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        QCOMPARE(FormText(main, "Textlength"), QString(" 35"));
        QCOMPARE(main.Workspace()->subWindowList().size(), 1);

        Type(main.CulvertForm(), "Textlength", "40");
        main.ClickButton(ButtonSave);
        QCOMPARE(program.platform.fileDialogs.size(), size_t{2});
        Project back;
        QVERIFY(ReadProjectFile(path.toStdString(), back));
        QCOMPARE(back.CulvLength, 40.0);
        QVERIFY(program.platform.stops.empty());
    }

    // Open zero.bpf, New, fill the form, Save: the dialog proposes no name,
    // so Return alone cannot write over zero.bpf; the new file is named in
    // the caption and the recent files.
    void saveOfANewProjectProposesNoName() {
        const QString zero = folder.filePath("zero.bpf");
        const QString fresh = folder.filePath("fresh.bpf");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm());
        program.platform.fileAnswers = {zero, zero};
        Trigger(&main, "mnuSaveAs");
        QFile zeroFile(zero);
        QVERIFY(zeroFile.open(QIODevice::ReadOnly));
        const QByteArray zeroBytes = zeroFile.readAll();
        zeroFile.close();
        Trigger(&main, "mnuOpen");
        Trigger(&main, "mnuNew");
        TypeBoxCulvert(main.CulvertForm(), "48");

        main.ClickButton(ButtonSave);  // cancelled
        QCOMPARE(program.platform.fileDialogs.back().use, FileDialogUse::Save);
        QCOMPARE(program.platform.fileDialogs.back().proposed, QString());
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        QVERIFY(zeroFile.open(QIODevice::ReadOnly));
        QCOMPARE(zeroFile.readAll(), zeroBytes);
        zeroFile.close();

        program.platform.fileAnswers = {fresh};
        Trigger(&main, "mnuSave");
        QCOMPARE(program.state.document.CurFileName, fresh.toStdString());
        QCOMPARE(main.windowTitle(), "Brookpass - " + fresh);
        QCOMPARE(Action(main, "SavedFiles0")->text(), fresh);
        QCOMPARE(Action(main, "SavedFiles1")->text(), zero);
        QVERIFY(program.platform.stops.empty());
    }

    // A file that cannot be read leaves the default project in the form.
    void aFileThatFailsToReadShowsTheErrorAndTheDefaults() {
        const QString path = folder.filePath("broken.bpf");
        PutFile(path, "\"Half\",4\r\n1,2\r\n");
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm());
        program.platform.fileAnswers = {path};
        program.platform.saveAnswer = SaveChangesAnswer::No;
        Trigger(&main, "mnuOpen");
        QCOMPARE(program.platform.stops.size(), size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString("File Error"));
        QCOMPARE(program.platform.stops[0].text, QString("Error reading from the selected file\n") +
                                                     folder.filePath("broken.bpf") +
                                                     "\nNot a Brookpass project file");
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        QCOMPARE(FormText(main, "TextRise"), QString());
        QVERIFY(!Action(main, "SavedFiles0")->isVisible());
    }

    // A file the reader repaired opens, then one box lists the repairs; the
    // repaired U/S invert and the stored exit loss show as " 0", and Save
    // writes them back without a word.
    void aRepairedFileOpensWithAWarningAndItsZeros() {
        const QString path = folder.filePath("repaired.bpf");
        PutFile(path, "\"Mill Lane\",1\r\n1O1,100,20,.013,.5,0\r\n.9\r\n2,1\r\n1,101\r\n1,1\r\n");
        Program program;
        program.Start();
        program.platform.fileAnswers = {path};
        Trigger(program.main.get(), "mnuOpen");
        QVERIFY(program.platform.stops.empty());
        QCOMPARE(program.platform.warnings.size(), size_t{1});
        QCOMPARE(program.platform.warnings[0].title, QString("File Warning"));
        QCOMPARE(program.platform.warnings[0].text,
                 QString("The file was opened with these repairs of its layout:\n"
                         "line 2: \"1O1\" is not a number, read as 0"));
        MainWindow& main = *program.main;
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        QCOMPARE(FormText(main, "TextDesc"), QString("Mill Lane"));
        QCOMPARE(FormText(main, "Textusel"), QString(" 0"));
        QCOMPARE(FormText(main, "Textexloss"), QString(" 0"));
        Trigger(&main, "mnuSave");
        QVERIFY(program.platform.stops.empty());
        Project back;
        QVERIFY(ReadProjectFile(path.toStdString(), back));
        QCOMPARE(back.UsInvertEl, 0.0);
        QCOMPARE(back.ExitLossCoeff, 0.0);
    }

    // The dialog offers the project files first and every file second,
    // names without a dot too; saving onto a file asks first, and through
    // the projects filter a name without an extension gets ".bpf".
    void theFileDialogOffersProjectsThenEveryFile() {
        QTemporaryDir files;
        for (const char* name : {"culvert", "mill.bpf", "notes.txt"}) {
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::unique_ptr<QFileDialog> open =
            MakeFileDialog(nullptr, FileDialogUse::Open, QString(), files.path());
        auto* types = open->findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types != nullptr);
        QCOMPARE(types->count(), 2);
        QCOMPARE(types->itemText(0), QString("Brookpass projects (*.bpf)"));
        QCOMPARE(types->itemText(1), QString("All Files (*.*)"));
        QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
        open->show();
        auto* list = open->findChild<QListView*>("listView");
        QVERIFY(list != nullptr);
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
        open->selectNameFilter(open->nameFilters().value(1));
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
        open->close();

        const QString proposed = files.filePath("mill.bpf");
        const std::unique_ptr<QFileDialog> save =
            MakeFileDialog(nullptr, FileDialogUse::Save, proposed, QString());
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(QDir(save->directory()).absolutePath(), QDir(files.path()).absolutePath());
        QCOMPARE(save->selectedFiles().value(0), proposed);
        // No to the question keeps the dialog open with nothing chosen.
        save->show();
        QString question;
        WithModal([&] { static_cast<QDialog*>(save.get())->accept(); },
                  [&](QWidget* box) {
                      auto* message = qobject_cast<QMessageBox*>(box);
                      QVERIFY(message != nullptr);
                      question = message->text();
                      message->button(QMessageBox::No)->click();
                  });
        QVERIFY(question.contains("mill.bpf"));
        QVERIFY(save->isVisible());
        QCOMPARE(save->result(), int(QDialog::Rejected));
        save->close();

        // A CSV file proposed puts the CSV filter first, and the name keeps it.
        const std::unique_ptr<QFileDialog> curve =
            MakeFileDialog(nullptr, FileDialogUse::Save, files.filePath("curve.csv"), QString());
        QVERIFY(curve->nameFilters().value(0).startsWith("CSV Files"));
        QVERIFY(curve->selectedNameFilter().startsWith("CSV Files"));
        QCOMPARE(curve->defaultSuffix(), QString("csv"));

        // A name typed into a dialog that proposes none.
        const std::unique_ptr<QFileDialog> fresh =
            MakeFileDialog(nullptr, FileDialogUse::Save, QString(), files.path());
        auto* name = fresh->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name != nullptr);
        const auto typed = [&](const char* text) {
            name->clear();
            QTest::keyClicks(name, text);
            return fresh->selectedFiles().value(0);
        };
        QCOMPARE(typed("road-7"), files.filePath("road-7.bpf"));
        QCOMPARE(typed("road.v2"), files.filePath("road.v2"));
        QTest::keyClick(fresh->findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        QVERIFY(fresh->selectedNameFilter().startsWith("All Files (*.*)"));
        QCOMPARE(fresh->defaultSuffix(), QString());
        // A project file named without ".bpf" keeps its name: all files.
        const std::unique_ptr<QFileDialog> again =
            MakeFileDialog(nullptr, FileDialogUse::Save, files.filePath("culvert"), QString());
        QVERIFY(again->selectedNameFilter().startsWith("All Files (*.*)"));
        QCOMPARE(again->selectedFiles().value(0), files.filePath("culvert"));
    }

    // The real store: application "Brookpass", section "Files", kept in a
    // folder of the test's own rather than the user's.
    void settingsGoThroughQSettings() {
        QTemporaryDir config;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QtSettingsStore store;
        QCOMPARE(store.Value("Brookpass", "Files", "File1"), std::string());
        store.SetValue("Brookpass", "Files", "File1", "/home/eng/mill lane.bpf");
        QCOMPARE(store.Value("Brookpass", "Files", "File1"),
                 std::string("/home/eng/mill lane.bpf"));
        QSettings file(config.filePath("Brookpass/Brookpass.conf"), QSettings::IniFormat);
        QCOMPARE(file.value("Files/File1").toString(), QString("/home/eng/mill lane.bpf"));
        QCOMPARE(file.childGroups(), QStringList{"Files"});
    }

  private:
    QTemporaryDir folder;
};

}  // namespace brookpass

QTEST_MAIN(brookpass::FileMenuTest)
#include "FileMenuTest.moc"
