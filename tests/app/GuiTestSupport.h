// What the desktop tests share: a platform whose message boxes are answered
// by the test, a main window started as the program starts it, and helpers
// that drive controls by their object names.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "app/AppState.h"
#include "app/CulvGeometry.h"
#include "app/MainWindow.h"
#include "app/Platform.h"
#include "output/RecordingSurface.h"
#include "output/Report.h"

namespace brookpass {

struct ShownBox {
    QString title;
    QString text;
};

struct ShownFileDialog {
    FileDialogUse use;
    QString proposed;
};

class ScriptedPlatform : public Platform {
  public:
    void ShowStop(QWidget*, const QString& title, const QString& text) override {
        stops.push_back({title, text});
    }
    void ShowWarning(QWidget*, const QString& title, const QString& text) override {
        warnings.push_back({title, text});
    }
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
        questions.push_back({title, text});
        return answer;
    }
    SaveChangesAnswer AskSaveChanges(QWidget*, const QString& title, const QString& text) override {
        saveQuestions.push_back({title, text});
        return saveAnswer;
    }
    void SetBusy(bool busy) override {
        busyCalls.push_back(busy);
        isBusy = busy;
    }
    QSize ScreenSize() const override { return screen; }
    double LogicalDpi() const override { return dpi; }
    void SetClipboardText(const QString& text, const QString& html) override {
        clipboardText = text;
        clipboardHtml = html;
        clipboardImage = QImage();
    }
    void SetClipboardImage(const QImage& image) override {
        clipboardText.clear();
        clipboardHtml.clear();
        clipboardImage = image;
    }
    // Pages go to `printed`, one recording a page; no printer when
    // hasPrinter is false.
    struct Printer : PrintDevice {
        std::vector<std::unique_ptr<testing::RecordingSurface>>& pages;
        explicit Printer(std::vector<std::unique_ptr<testing::RecordingSurface>>& p) : pages(p) {}
        DrawSurface& BeginPage(double) override {
            pages.push_back(std::make_unique<testing::RecordingSurface>());
            return *pages.back();
        }
        void EndPage() override {}
    };
    // The export dialogs answer exportPath; empty cancels.
    QString AskExportFileName(QWidget*, ExportKind kind) override {
        exportDialogs.push_back(kind);
        return exportPath;
    }
    std::optional<PictureChoice> AskPictureFile(QWidget*, QSize shown) override {
        pictureShownSizes.push_back(shown);
        return picture;
    }
    std::unique_ptr<PrintDevice> OpenPrinter() override {
        if (!hasPrinter) {
            return nullptr;
        }
        return std::make_unique<Printer>(printed);
    }

    // The file dialog takes the next of fileAnswers; none left, or an empty
    // answer, is a cancel.
    std::optional<QString> AskFileName(QWidget*, FileDialogUse use,
                                       const QString& proposed) override {
        fileDialogs.push_back({use, proposed});
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        if (answer.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }
    // Settings live in memory: tests never touch the user's own.
    SettingsStore& Settings() override { return settings; }

    std::vector<ShownBox> stops;
    std::vector<ShownBox> warnings;
    std::vector<ShownBox> questions;
    std::vector<ShownBox> saveQuestions;
    SaveChangesAnswer saveAnswer = SaveChangesAnswer::Cancel;
    std::vector<bool> busyCalls;
    bool isBusy = false;
    bool answer = false;  // the answer to the next question
    QSize screen{1280, 1024};
    double dpi = 96;
    QString clipboardText;
    QString clipboardHtml;
    QImage clipboardImage;
    bool hasPrinter = true;
    QString exportPath;
    std::vector<ExportKind> exportDialogs;
    std::optional<PictureChoice> picture;  // the answer to the picture dialog
    std::vector<QSize> pictureShownSizes;
    std::vector<std::unique_ptr<testing::RecordingSurface>> printed;
    std::deque<QString> fileAnswers;
    std::vector<ShownFileDialog> fileDialogs;
    MemorySettingsStore settings;
};

// The program after its start-up, with a new project and the culvert form.
struct Program {
    AppState state;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> main;

    void Start() {
        main = std::make_unique<MainWindow>(state, platform);
        main->Load(nullptr);
        QApplication::processEvents();
    }
    // Started, and the active window, so that keys reach it as the user's
    // do. False when the window never became active.
    [[nodiscard]] bool StartActive() {
        Start();
        main->activateWindow();
        return QTest::qWaitForWindowActive(main.get());
    }
};

template <typename T = QWidget>
T* Control(QWidget* root, const QString& name) {
    return root->findChild<T*>(name);
}

inline void Type(QWidget* root, const QString& name, const QString& text) {
    auto* box = Control<QLineEdit>(root, name);
    QVERIFY2(box != nullptr, qPrintable("no box " + name));
    box->setText(text);
}

inline void Click(QWidget* root, const QString& name) {
    auto* button = Control<QAbstractButton>(root, name);
    QVERIFY2(button != nullptr, qPrintable("no button " + name));
    button->click();
}

inline void Trigger(QWidget* main, const QString& name) {
    auto* action = main->findChild<QAction*>(name);
    QVERIFY2(action != nullptr, qPrintable("no menu item " + name));
    action->trigger();
}

// Picks entry `index` of a list as a user does: it becomes the current one
// and the list reports it chosen.
inline void Choose(QComboBox* list, int index) {
    QVERIFY2(list != nullptr && index >= 0 && index < list->count(),
             qPrintable(QString("no entry %1 to choose").arg(index)));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline bool Enabled(QWidget* main, const QString& name) {
    auto* action = main->findChild<QAction*>(name);
    return action != nullptr && action->isEnabled();
}

// Runs a command that opens a modal dialog; `inside` works the dialog while
// it is up and closes it. Returns once the dialog has closed.
inline void WithModal(const std::function<void()>& open,
                      const std::function<void(QWidget*)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ran = true;
        if (dialog != nullptr) {
            inside(dialog);
        }
    });
    open();
    QVERIFY(ran);
}

// Pixels of a picture that are not white.
inline int DrawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    return drawn;
}

// Calculates a project set in the program's state through the culvert form,
// as the user would after opening it.
inline void CalculateProject(Program& program, const Project& project) {
    program.state.project = project;
    program.main->CulvertForm()->FillCulvertForm();
    Trigger(program.main.get(), "mnuCalculate");
    QCOMPARE(program.state.view.OutputMode, true);
}

// The culvert the tests share: a box 2 m wide and 0.9 m high, inverts 100.05
// and 100 m over the given length, n 0.013, entrance loss 0.5, exit loss 1.
inline void TypeBoxCulvert(QWidget* form, const QString& length = "20") {
    Type(form, "Textusel", "100.05");
    Type(form, "Textdsel", "100");
    Type(form, "Textlength", length);
    Type(form, "Textroughness", ".013");
    Type(form, "Textentloss", ".5");
    Type(form, "Textexloss", "1");
    Click(form, "Shape3");
    Type(form, "TextRise", ".9");
    Type(form, "TextSpan", "2");
}

// The test box culvert typed into the culvert form of a started program, on
// a specified tailwater: each discharge with its tailwater head.
inline void EnterSpecifiedBoxCulvert(Program& program,
                                     std::initializer_list<std::pair<double, double>> flows) {
    Project& p = program.state.project;
    p.TWMethod = TWSpecified;
    p.NumQ = 0;
    for (const auto& [q, tw] : flows) {
        ++p.NumQ;
        p.Discharge[p.NumQ] = q;
        p.TWHeadEl[p.NumQ] = tw;
    }
    CulvGeometryForm* form = program.main->CulvertForm();
    form->FillCulvertForm();
    TypeBoxCulvert(form);
}

// The channel they share: trapezoidal, 2 m wide at the bed, sides 1:1, n 0.03
// on a slope of 0.001, bed at 100.5 m; a discharge of 2.3025 cms, which runs
// at very nearly 1 m deep.
inline void TypeTrapezoidalChannel(QWidget* dialog) {
    Type(dialog, "Textq0", "2.3025");
    Type(dialog, "Textbedel", "100.5");
    Type(dialog, "Textslop", ".001");
    Type(dialog, "Textrough", ".03");
    Click(dialog, "Shaptrap");
    Type(dialog, "Textbed", "2");
    Type(dialog, "Textside", "1");
}

}  // namespace brookpass
