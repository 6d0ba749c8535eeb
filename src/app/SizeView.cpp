/*
 * Runs a culvert sizing in the background and lets the user put one of its results into the
 * project. StartSearch checks the criteria and the catalogue, then gives a worker thread its own
 * copies to search; the worker posts its percentage and its result back as queued events, so
 * widgets are touched only on the window's thread. FinishSearch ends the thread and refills the
 * table, whose row k is candidate k of result_. A non-null thread_ marks a search as running, so
 * it is cleared before the table and the buttons are updated. Criteria and notes stay pending
 * until a search ends without being stopped.
 */
#include "app/SizeView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "app/AccessKeys.h"
#include "files/CatalogueFile.h"
#include "forms/NumberReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "output/SizingPages.h"
#include "output/SizingTable.h"
#include "run/SizingRun.h"

namespace brookpass {

namespace {

// The recommendation's row: the pale green of a passing check.
const QColor RecommendedColour(0xCC, 0xEE, 0xCC);
// The boxes of the criteria, as wide as this many digits.
constexpr int BoxCharacters = 9;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The project's allowable outlet velocity (SI) as the velocity box starts
// with it, in the project's units.
std::string VelocityStartText(const Project& project) {
    // No velocity set gives an empty text, which StartSearch reads as no limit. StartSearch also
    // calls this to tell whether the box still holds its starting text, so both uses must format
    // the number alike.
    const std::optional<double>& v = project.MaxOutletVelocity;
    return v ? CompactNumberText(FromSI(*v, UnitKind::Velocity, project.Units)) : std::string();
}

}  // namespace

QStringList ShippedCatalogues() {
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + "/../share/brookpass/catalogues",
        BROOKPASS_CATALOGUES_DIR,
        BROOKPASS_SOURCE_CATALOGUES,
    };
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // A folder that does not exist lists no names, just as an empty one does, so either way
        // the next folder is tried. Folders are not merged: the first with a CSV file supplies the
        // whole list, in name order.
        const QStringList names = dir.entryList({"*.csv"}, QDir::Files, QDir::Name);
        if (!names.isEmpty()) {
            QStringList paths;
            for (const QString& name : names) {
                // The canonical path has no ".." or symbolic links left in it, so the path kept
                // with each list entry does not depend on how the folder was written.
                paths << QFileInfo(dir.filePath(name)).canonicalFilePath();
            }
            return paths;
        }
    }
    // With no catalogue found the window still works: its list then holds the "Other file..."
    // entry alone.
    return {};
}

SizeView::SizeView(AppState& state, Platform& platform, const Twips& twips, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName("Size");
    setWindowTitle(msg::SizeCaption);
    setFont(FormFont());
    const int margin = twips.ToPixels(120);

    auto* catalogueLabel = new QLabel(msg::CapCatalogue, this);
    catalogues_ = new QComboBox(this);
    catalogues_->setObjectName("CatalogueList");
    catalogueLabel->setBuddy(catalogues_);
    // Each entry shows the bare file name and carries the full path as its data; StartSearch reads
    // the data, not the text.
    for (const QString& path : ShippedCatalogues()) {
        catalogues_->addItem(QFileInfo(path).fileName(), path);
    }
    // The empty path is what marks this entry: ChooseCatalogue asks for a file on meeting it, and
    // StartSearch refuses to run on it. It has to stay last, since ChooseCatalogue inserts the
    // user's files just before the end.
    catalogues_->addItem(msg::CapCatalogueOther, QString());
    // The shipped catalogue of the project's shape first.
    const bool round = state_.project.ShapeCode == ShapeRound;
    const int preferred = catalogues_->findText(round ? "round-mm.csv" : "box-mm.csv");
    // findText gives -1 when the preferred file is not listed; the first entry is then taken,
    // which is "Other file..." if nothing was shipped.
    catalogues_->setCurrentIndex(std::max(preferred, 0));
    lastCatalogue_ = catalogues_->currentIndex();
    // activated comes from the user's choices only, not from setCurrentIndex, so ChooseCatalogue
    // can move the selection without being called again.
    connect(catalogues_, &QComboBox::activated, this, &SizeView::ChooseCatalogue);

    // The criteria are typed in the project's units; the search judges in SI.
    const UnitSystem units = state_.project.Units;
    // Makes one criterion's box with its label, whose caption names the units. The label goes back
    // through the reference because the grid below places it apart from its box.
    auto box = [this, units](const char* name, const char* caption, QLabel*& label) {
        label = new QLabel(Text(LabelInUnits(caption, units)), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(BoxCharacters, '0')));
        label->setBuddy(edit);
        return edit;
    };
    QLabel *allowableLabel = nullptr, *hwLabel = nullptr, *velocityLabel = nullptr;
    allowable_ = box("AllowableBox", msg::CapSizeAllowable, allowableLabel);
    maxHwOverD_ = box("MaxHwOverDBox", msg::CapSizeHwOverD, hwLabel);
    maxVelocity_ = box("MaxVelocityBox", msg::CapSizeVelocity, velocityLabel);
    // The allowable headwater of the performance curve (typed there in the
    // project's units) and the project's allowable outlet velocity, where
    // they are set, as a start.
    allowable_->setText(Text(state_.view.AllowableHWText));
    maxVelocity_->setText(Text(VelocityStartText(state_.project)));
    auto* barrelsLabel = new QLabel(msg::CapSizeBarrels, this);
    maxBarrels_ = new QSpinBox(this);
    maxBarrels_->setObjectName("MaxBarrelsBox");
    maxBarrels_->setRange(1, MaxSizingBarrels);
    barrelsLabel->setBuddy(maxBarrels_);
    noRoadFlow_ = new QCheckBox(msg::CapSizeNoRoadFlow, this);
    noRoadFlow_->setObjectName("NoRoadFlowCheck");
    // Only a road that can be overtopped carries water to forbid.
    noRoadFlow_->setEnabled(state_.project.Road.Overtopping);

    search_ = new QPushButton(msg::CapSizeSearch, this);
    search_->setObjectName("SearchButton");
    search_->setDefault(true);
    // One button both starts and stops; its caption is switched in StartSearch and FinishSearch,
    // in step with thread_.
    connect(search_, &QPushButton::clicked, this, [this] {
        if (Searching()) {
            StopSearch();
        } else {
            StartSearch();
        }
    });
    progress_ = new QProgressBar(this);
    progress_->setObjectName("SearchProgress");
    progress_->setRange(0, 1);
    progress_->setValue(0);
    use_ = new QPushButton(msg::CapUseSize, this);
    use_->setObjectName("UseSizeButton");
    use_->setEnabled(false);
    connect(use_, &QPushButton::clicked, this, &SizeView::UseSelectedSize);

    table_ = new QTableWidget(0, static_cast<int>(SizingColumnCount), this);
    table_->setObjectName("CandidateTable");
    QStringList headings;
    for (const std::string& heading : SizingHeadings(units)) {
        headings << Text(heading);
    }
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The selection can change while a search runs, as the old rows stay in the table, so the
    // button needs both conditions: no search running and a candidate selected.
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { use_->setEnabled(!Searching() && SelectedCandidate() != nullptr); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { UseSelectedSize(); });

    recommendation_ = new QLabel(this);
    recommendation_->setObjectName("RecommendationLabel");
    recommendation_->setFont(SansFont(12, true));
    notes_ = new QListWidget(this);
    notes_->setObjectName("SizeNotes");
    notes_->setSelectionMode(QAbstractItemView::NoSelection);
    notes_->setWordWrap(true);
    // Four lines of text and a few pixels for the frame; longer notes scroll, so that they do not
    // take the table's room.
    notes_->setMaximumHeight(notes_->fontMetrics().lineSpacing() * 4 + 8);
    notes_->hide();

    auto* criteria = new QGridLayout;
    criteria->addWidget(catalogueLabel, 0, 0);
    criteria->addWidget(catalogues_, 0, 1, 1, 5);
    criteria->addWidget(allowableLabel, 1, 0);
    criteria->addWidget(allowable_, 1, 1);
    criteria->addWidget(hwLabel, 1, 2);
    criteria->addWidget(maxHwOverD_, 1, 3);
    criteria->addWidget(velocityLabel, 1, 4);
    criteria->addWidget(maxVelocity_, 1, 5);
    criteria->addWidget(barrelsLabel, 2, 0);
    criteria->addWidget(maxBarrels_, 2, 1);
    criteria->addWidget(noRoadFlow_, 2, 2, 1, 4);
    // The widgets fill columns 0 to 5; the empty column 6 takes the spare width and keeps the
    // boxes together at the left.
    criteria->setColumnStretch(6, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(search_);
    commands->addWidget(progress_, 1);
    commands->addWidget(use_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(criteria);
    layout->addLayout(commands);
    layout->addWidget(table_, 1);
    layout->addWidget(recommendation_);
    layout->addWidget(notes_);

    new FormAccessKeys(this);
    setFocusProxy(allowable_);
}

SizeView::~SizeView() {
    // The worker posts to this window, so it must have ended before the window goes. The wait
    // lasts until the search next reports progress and sees the flag, or finishes. FinishSearch is
    // not run: Qt drops events still queued for a destroyed object, so the thread is deleted here.
    if (thread_ != nullptr) {
        stop_->store(true);
        thread_->wait();
        delete thread_;
    }
}

void SizeView::ChooseCatalogue(int index) {
    // An entry with a path needs no dialog; it is only remembered as the one to return to if a
    // later file dialog is cancelled.
    if (!catalogues_->itemData(index).toString().isEmpty()) {
        lastCatalogue_ = index;
        return;
    }
    const std::optional<QString> chosen =
        platform_.AskFileName(this, FileDialogUse::Open, msg::SizeCatalogueName);
    if (!chosen || chosen->isEmpty()) {
        // By now the list shows "Other file...", which is no catalogue, so a cancelled dialog puts
        // the last real choice back.
        catalogues_->setCurrentIndex(lastCatalogue_);
        return;
    }
    // A file already listed under the same path is selected again instead of being added twice.
    int found = catalogues_->findData(*chosen);
    if (found < 0) {
        // A file of the user's goes before "Other file...".
        found = catalogues_->count() - 1;
        catalogues_->insertItem(found, QFileInfo(*chosen).fileName(), *chosen);
    }
    catalogues_->setCurrentIndex(found);
    lastCatalogue_ = found;
}

void SizeView::ShowStop(const QString& text) {
    platform_.ShowStop(this, msg::SizeErrorTitle, text);
}

void SizeView::StartSearch() {
    if (Searching()) {
        return;
    }
    // Everything that can fail comes before the thread is made and the buttons change, so each
    // early return leaves the window and the last result as they were.
    const QString path = catalogues_->currentData().toString();
    if (path.isEmpty()) {
        ShowStop(msg::SizeNoCatalogue);
        return;
    }
    SizingCriteria criteria;
    const std::optional<double> allowable =
        ReadNumberText(allowable_->text().trimmed().toStdString());
    // The allowable headwater is the one criterion that must be given. It is an elevation, so
    // unlike the limits below it need not be positive.
    if (!allowable) {
        ShowStop(msg::SizeAllowableMissing);
        allowable_->setFocus();
        return;
    }
    const UnitSystem units = state_.project.Units;
    criteria.allowableHwEl = ToSI(*allowable, UnitKind::Elevation, units);
    struct Limit {
        QLineEdit* edit;
        std::optional<double>* value;
        UnitKind kind;
    };
    const Limit limits[] = {{maxHwOverD_, &criteria.maxHwOverD, UnitKind::None},
                            {maxVelocity_, &criteria.maxVelocity, UnitKind::Velocity}};
    // Both limits are optional: an empty box leaves its criterion unset. The negated comparison
    // also turns away a NaN, which "<= 0" would let through.
    for (const auto& [edit, limit, kind] : limits) {
        const std::string text = edit->text().trimmed().toStdString();
        if (text.empty()) {
            continue;
        }
        const std::optional<double> value = ReadNumberText(text);
        if (!value || !(*value > 0)) {
            ShowStop(msg::SizeLimitNotPositive);
            edit->setFocus();
            return;
        }
        // The project's velocity left as the box started with it is the
        // stored value itself, not its shown digits converted back.
        const bool started = edit == maxVelocity_ && state_.project.MaxOutletVelocity &&
                             text == VelocityStartText(state_.project);
        *limit = started ? *state_.project.MaxOutletVelocity : ToSI(*value, kind, units);
    }
    criteria.maxBarrels = maxBarrels_->value();
    // A disabled box counts as unticked, whatever its check mark.
    criteria.noOvertopping = noRoadFlow_->isEnabled() && noRoadFlow_->isChecked();

    const std::string name = QFileInfo(path).fileName().toStdString();
    const Catalogue catalogue = ReadCatalogueFile(path.toStdString());
    if (!catalogue.error.empty()) {
        ShowStop(Text(name + ": " + catalogue.error));
        return;
    }
    // Notes are gathered here but listed by FinishSearch, so a search that is stopped leaves the
    // notes of the table still on show.
    pendingNotes_.clear();
    for (const std::string& skipped : catalogue.skipped) {
        pendingNotes_.push_back(name + ": " + skipped + "; the row is skipped");
    }
    std::vector<std::string> leftOut;
    // Sizes the project cannot take are dropped before the search, and leftOut receives a text for
    // each, which becomes a note.
    std::vector<CatalogueSize> sizes = AcceptedSizes(state_.project, catalogue.sizes, leftOut);
    for (const std::string& size : leftOut) {
        pendingNotes_.push_back(name + ": " + size + "; the size is left out");
    }
    if (!catalogue.skipped.empty()) {
        pendingNotes_.push_back(name + ": " + msg::SizeRowsMissing(catalogue.skipped.size()));
    }
    pendingCriteria_ = criteria;

    // The search works on its own copies; only the flag is shared, and the
    // results come back as events to this window.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    auto stop = stop_;
    const Project project = state_.project;
    thread_ = QThread::create([this, stop, project, sizes = std::move(sizes), criteria] {
        int shown = -1;
        const SizingResult result =
            SizeCulvert(project, sizes, criteria, [&](std::size_t done, std::size_t total) {
                // Whole percents, rounded down: 37 of 240 gives 3700 / 240 = 15. The divisor of at
                // least 1 covers a total of zero.
                const int percent = static_cast<int>(100 * done / std::max<std::size_t>(total, 1));
                // Posting only when the percentage changes keeps a long search from flooding the
                // window's event queue. Starting from -1 lets 0 % through.
                if (percent != shown) {
                    shown = percent;
                    QMetaObject::invokeMethod(
                        this, [this, percent] { ShowProgress(percent, 100); },
                        Qt::QueuedConnection);
                }
                // Returning false tells SizeCulvert to stop, so a stop takes effect at the next
                // progress report and not at once.
                return !stop->load();
            });
        // Queued after the progress events to the same window, this one is handled last, so no
        // late percentage overwrites the finished state.
        QMetaObject::invokeMethod(
            this, [this, result] { FinishSearch(result); }, Qt::QueuedConnection);
    });
    search_->setText(msg::CapSizeStop);
    use_->setEnabled(false);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    recommendation_->setText(msg::SizeSearching);
    thread_->start();
}

void SizeView::StopSearch() {
    // There is no flag before the first search. This only asks: the thread is still running on
    // return, and Searching() stays true until FinishSearch.
    if (stop_ != nullptr) {
        stop_->store(true);
    }
}

void SizeView::ShowProgress(int done, int total) {
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void SizeView::FinishSearch(const SizingResult& result) {
    if (thread_ != nullptr) {
        // The result is posted from inside the thread's function, which may still be returning;
        // the thread must have ended before it is deleted.
        thread_->wait();
        delete thread_;
        // Cleared before FillTable, because selecting the recommended row there fires the
        // selection handler, which tests Searching().
        thread_ = nullptr;
    }
    search_->setText(msg::CapSizeSearch);
    const bool stopped = result.error == msg::SizingStopped;
    // A stopped search changes neither result_ nor the table, criteria and notes that belong to
    // it; a failed one replaces them.
    if (!stopped) {
        result_ = result;
        shownCriteria_ = pendingCriteria_;
        FillTable();
        notes_->clear();
        for (const std::string& note : pendingNotes_) {
            notes_->addItem(Text(note));
        }
        notes_->setVisible(notes_->count() > 0);
    }
    // This reads result_, not result: after a stop it replaces the "searching" text with what the
    // kept result says.
    recommendation_->setText(result_.error.empty() ? Text(RecommendationText(result_))
                                                   : Text(result_.error));
    if (!result.error.empty() && !stopped) {
        ShowStop(Text(result.error));
    }
    progress_->setValue(stopped ? 0 : progress_->maximum());
    use_->setEnabled(SelectedCandidate() != nullptr);
    emit searchFinished();
}

void SizeView::FillTable() {
    table_->clearContents();
    table_->setRowCount(static_cast<int>(result_.candidates.size()));
    QFont bold = table_->font();
    bold.setBold(true);
    for (std::size_t k = 0; k < result_.candidates.size(); ++k) {
        const SizingCells cells = SizingRowCells(result_.candidates[k], state_.project.Units);
        // recommended is optional; when it is empty it equals no k, and no row is highlighted.
        const bool recommended = result_.recommended == k;
        for (std::size_t i = 0; i < SizingColumnCount; ++i) {
            auto* item = new QTableWidgetItem(Text(cells[i]));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (SizingColumnLeft(i) ? Qt::AlignLeft : Qt::AlignRight));
            if (recommended) {
                item->setBackground(RecommendedColour);
                item->setFont(bold);
            }
            table_->setItem(static_cast<int>(k), static_cast<int>(i), item);
        }
    }
    table_->resizeColumnsToContents();
    // Selecting the recommendation lets "Use this size" take it without a further click.
    if (result_.recommended) {
        const int row = static_cast<int>(*result_.recommended);
        table_->selectRow(row);
        table_->scrollToItem(table_->item(row, 0));
    }
}

const SizingCandidate* SizeView::SelectedCandidate() const {
    // Whole rows are selected, so any selected cell gives the row. The pointer leads into result_
    // and holds only until the next finished search replaces it.
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) {
        return nullptr;
    }
    const auto row = static_cast<std::size_t>(selected.front()->row());
    return row < result_.candidates.size() ? &result_.candidates[row] : nullptr;
}

void SizeView::UseSelectedSize() {
    const SizingCandidate* chosen = SelectedCandidate();
    // A double click arrives here without passing the button, so the button's being disabled
    // during a search is not enough.
    if (chosen == nullptr || Searching()) {
        return;
    }
    // Only the Culvert part of the project is assigned; its other members keep their values. The
    // barrel count is set after it, and the signal goes out once both are in place.
    static_cast<Culvert&>(state_.project) = BarrelOfSize(state_.project, chosen->size);
    state_.project.Barrels = chosen->barrels;
    emit sizeChosen();
}

}  // namespace brookpass
