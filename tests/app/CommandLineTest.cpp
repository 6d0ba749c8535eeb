// The desktop program's command line: a project file opened at start as
// Open opens it, --help and --version answered without a display, and a
// usage error reported on standard error.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "app/CommandLine.h"
#include "app/CulvGeometry.h"
#include "files/ProjectFile.h"
#include "model/Messages.h"

namespace brookpass {

// Tests the command line at three levels: ReadCommandLine called directly with a table of
// arguments, the built program run as a separate process, and OpenFileAtStart called on a main
// window inside the test. The first level checks the decision and its text, the second the real
// output streams and exit codes, the third the effect on the form and document. The tests that
// open a file share one temporary folder, in which one writes a project and the other names a file
// that was never written.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        // QtTest runs no test at all if this check fails, so the tests below can use the folder
        // without checking it again.
        QVERIFY(folder.isValid());
    }

    // QtTest pairs this with readsTheArguments by the _data suffix and runs that test once for
    // each row. Column names and types must match the QFETCH lines there.
    void readsTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        // The actions travel as int, which QtTest can store and print without knowing the enum.
        const auto start = static_cast<int>(CommandLine::Action::Start);
        const auto answer = static_cast<int>(CommandLine::Action::Answer);
        const auto refuse = static_cast<int>(CommandLine::Action::Refuse);
        QTest::addRow("nothing") << QStringList{"brookpass"} << start << QString() << 0
                                 << QString();
        QTest::addRow("a file") << QStringList{"brookpass", "/data/mill lane.bpf"} << start
                                << "/data/mill lane.bpf" << 0 << QString();
        // A relative name is made absolute against the current folder, while the absolute path in
        // the row above passes unchanged.
        QTest::addRow("a file here")
            << QStringList{"brookpass", "mill.bpf"} << start
            << QDir::current().absoluteFilePath("mill.bpf") << 0 << QString();
        QTest::addRow("version") << QStringList{"brookpass", "--version"} << answer << QString()
                                 << 0 << "brookpass " BROOKPASS_VERSION "\nCopyright (C) ";
        QTest::addRow("-V") << QStringList{"brookpass", "-V"} << answer << QString() << 0
                            << "brookpass " BROOKPASS_VERSION "\n";
        // Case matters: -V answers with the version, -v is an unknown option and ends with code 2.
        QTest::addRow("-v") << QStringList{"brookpass", "-v"} << refuse << QString() << 2
                            << "Unknown option 'v'.";
        // Help wins over the file named after it, which is not opened, and the usage line gives
        // the bare program name although the call used a full path.
        QTest::addRow("help") << QStringList{"/usr/bin/brookpass", "-h", "a.bpf"} << answer
                              << QString() << 0 << "Usage: brookpass [options] [file]";
        QTest::addRow("two files")
            << QStringList{"brookpass", "a.bpf", "b.bpf"} << refuse << QString() << 2
            << "brookpass: only one project file can be opened at a time\n"
               "Try 'brookpass --help' for more information.\n";
        QTest::addRow("unknown option") << QStringList{"brookpass", "--colour"} << refuse
                                        << QString() << 2 << "Unknown option 'colour'.";
        // A single dash before several letters is read as one long option, so the message names
        // 'style' and not 's'.
        QTest::addRow("one of Qt's") << QStringList{"brookpass", "-style", "fusion", "a.bpf"}
                                     << refuse << QString() << 2 << "Unknown option 'style'.";
    }

    void readsTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        const CommandLine line = ReadCommandLine(arguments);
        QCOMPARE(static_cast<int>(line.action), action);
        QCOMPARE(line.file, file);
        QCOMPARE(line.exitCode, exitCode);
        // Rows give only a telling part of the text, which may stand anywhere in it.
        QVERIFY2(line.text.startsWith(text) || line.text.contains(text), qPrintable(line.text));
        // Checked for every row but expected true for one only, found by its tag; renaming that
        // row means changing this line too.
        QCOMPARE(line.toolkitOptions, QByteArray(QTest::currentDataTag()) == "one of Qt's");
    }

    // The program itself, with no display at all: --version and --help
    // answer on standard output, a usage error on standard error.
    void theProgramAnswersWithoutADisplay() {
        // Only the three variables that could lead Qt to a display are taken out; the rest of the
        // environment is kept for the child process.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            bare.remove(name);
        }
        const auto run = [&](const QStringList& arguments) {
            QProcess program;
            program.setProcessEnvironment(bare);
            program.start(BROOKPASS_PROGRAM, arguments);
            const bool finished = program.waitForFinished(20000);
            // A program that does not start or finish within 20 seconds yields -1, which matches
            // none of the expected codes.
            return std::tuple{finished ? program.exitCode() : -1,
                              QString::fromLocal8Bit(program.readAllStandardOutput()),
                              QString::fromLocal8Bit(program.readAllStandardError())};
        };
        const auto [versionCode, version, versionErrors] = run({"--version"});
        QCOMPARE(versionCode, 0);
        QCOMPARE(version, QString("brookpass " BROOKPASS_VERSION "\n") + msg::VersionNotice);
        QCOMPARE(versionErrors, QString());
        const auto [helpCode, help, helpErrors] = run({"--help"});
        QCOMPARE(helpCode, 0);
        QVERIFY(help.contains("-V, --version"));
        QVERIFY(help.endsWith("\nReport faults to <" BROOKPASS_BUG_ADDRESS ">.\n"));
        // No line of the help may be wider than 80 characters.
        for (const QString& helpLine : help.split('\n')) {
            QVERIFY2(helpLine.size() <= 80, qPrintable(helpLine));
        }
        for (const QStringList& wrong : {QStringList{"a.bpf", "b.bpf"}, QStringList{"--colour"}}) {
            const auto [usageCode, usage, usageErrors] = run(wrong);
            QCOMPARE(usageCode, 2);
            // A usage error leaves standard output empty, so a script reading it never takes the
            // message for an answer.
            QCOMPARE(usage, QString());
            QVERIFY(usageErrors.contains("Try 'brookpass --help' for more information."));
        }
        // An answer that cannot be written fails, and says why.
        for (const char* option : {"--version", "--help"}) {
            QProcess program;
            program.setProcessEnvironment(bare);
            // On Linux every write to /dev/full fails as if the disk were full. The expected code
            // is 1, apart from the 2 of a usage error.
            program.setStandardOutputFile("/dev/full");
            program.start(BROOKPASS_PROGRAM, {option});
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitCode(), 1);
            QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
                     "brookpass: cannot write to standard output: No space left on device\n");
        }
    }

    // A file named at start opens as Open opens it: the form, the caption
    // and the recent files; it is then the project as saved.
    void aFileNamedAtStartOpens() {
        const QString path = folder.filePath("mill lane.bpf");
        Project saved;
        // Defaults come first, so that only the description and the length differ from a new
        // project; the 35 is then looked for in the form.
        ResetProject(saved);
        saved.ProjectDesc = "Mill Lane";
        saved.CulvLength = 35;
        QVERIFY(WriteProjectFile(saved, path.toStdString()));

        Program program;
        program.Start();
        MainWindow& main = *program.main;
        main.OpenFileAtStart(path);
        QCOMPARE(main.windowTitle(), "Brookpass - " + path);
        QCOMPARE(Control<QLineEdit>(main.CulvertForm(), "Textlength")->text(), QString(" 35"));
        QCOMPARE(main.findChild<QAction*>("SavedFiles0")->text(), path);
        // Leaving asks its one ordinary question but does not offer to save, which shows that
        // opening the file did not mark the project as changed.
        Trigger(&main, "mnuExit");
        QVERIFY(program.platform.saveQuestions.empty());
        QCOMPARE(program.platform.questions.size(), std::size_t{1});
    }

    // A file that cannot be read gives Open's message, naming the file and
    // the reason, and the new project.
    void aFileThatCannotBeReadGivesOpensMessage() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        const QString missing = folder.filePath("no-such-file.bpf");
        main.OpenFileAtStart(missing);
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops[0].title, QString(msg::FileErrorTitle));
        // Three lines are expected: the general message, the full path and the system's reason.
        QCOMPARE(program.platform.stops[0].text,
                 QString(msg::FileReadError) + "\n" + missing + "\nNo such file or directory");
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        // The failed path must not be kept as the current file, since nothing was loaded from it.
        QCOMPARE(program.state.document.CurFileName, std::string());
    }

  private:
    // Lives as long as the test object and deletes its contents with it, so written projects leave
    // nothing behind.
    QTemporaryDir folder;
};

}  // namespace brookpass

QTEST_MAIN(brookpass::CommandLineTest)
#include "CommandLineTest.moc"
