// The Size window: the candidates of a sizing, every standard size of the
// project's shape from a catalogue with 1 to N barrels, judged against the
// criteria typed into the window and ordered as the search orders them, the
// recommendation highlighted. The search runs on a thread of its own; the
// window shows its progress and stays responsive. "Use this size" writes the
// chosen rise, span and barrel count into the project.
#pragma once

#include <QStringList>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

#include "analysis/Sizing.h"
#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QThread;

namespace brookpass {

// The catalogues shipped with the program: the CSV files of the first folder
// found of the installed one beside the program (../share/brookpass/
// catalogues), the one it was built to install into, and the source's.
QStringList ShippedCatalogues();

class SizeView : public QWidget {
    Q_OBJECT
  public:
    SizeView(AppState& state, Platform& platform, const Twips& twips, QWidget* parent = nullptr);
    // A search still running is stopped and waited for.
    ~SizeView() override;

    // Reads the catalogue and the criteria and starts the search; a wrong
    // criterion or an unreadable catalogue is shown and nothing starts.
    void StartSearch();
    // Asks a running search to stop; it ends with no candidates.
    void StopSearch();
    bool Searching() const { return thread_ != nullptr; }

    // The search last finished and the criteria it judged by.
    const SizingResult& Result() const { return result_; }
    const SizingCriteria& Criteria() const { return shownCriteria_; }
    // Whether a search has finished with candidates to copy, print or export.
    bool HasResult() const { return !result_.candidates.empty(); }
    // The candidate selected in the table, if any.
    const SizingCandidate* SelectedCandidate() const;
    // The project takes the selected candidate's rise, span (and the top
    // radius of its Ellipse) and barrel count; sizeChosen follows.
    void UseSelectedSize();

    QComboBox* Catalogues() const { return catalogues_; }
    QLineEdit* Allowable() const { return allowable_; }
    QLineEdit* MaxHwOverD() const { return maxHwOverD_; }
    QLineEdit* MaxVelocity() const { return maxVelocity_; }
    QSpinBox* MaxBarrels() const { return maxBarrels_; }
    QCheckBox* NoRoadFlow() const { return noRoadFlow_; }
    QPushButton* SearchButton() const { return search_; }
    QPushButton* UseButton() const { return use_; }
    QProgressBar* Progress() const { return progress_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Recommendation() const { return recommendation_; }
    QListWidget* Notes() const { return notes_; }

  signals:
    // The project holds the size chosen with "Use this size".
    void sizeChosen();
    // A search ended, finished or stopped; Result() holds what it found.
    void searchFinished();

  private:
    // The catalogue list's entry `index`: "Other file..." asks for a file.
    void ChooseCatalogue(int index);
    void ShowProgress(int done, int total);
    void FinishSearch(const SizingResult& result);
    void FillTable();
    void ShowStop(const QString& text);

    AppState& state_;
    Platform& platform_;
    QComboBox* catalogues_ = nullptr;
    QLineEdit* allowable_ = nullptr;
    QLineEdit* maxHwOverD_ = nullptr;
    QLineEdit* maxVelocity_ = nullptr;
    QSpinBox* maxBarrels_ = nullptr;
    QCheckBox* noRoadFlow_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* use_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* recommendation_ = nullptr;
    QListWidget* notes_ = nullptr;
    int lastCatalogue_ = 0;
    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
    SizingCriteria pendingCriteria_;
    SizingCriteria shownCriteria_;
    std::vector<std::string> pendingNotes_;
    SizingResult result_;
};

}  // namespace brookpass
