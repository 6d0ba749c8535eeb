#include "app/SummaryView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/AccessKeys.h"
#include "app/TextGrid.h"
#include "forms/NumberReading.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/ResultTables.h"
#include "output/Summary.h"

namespace brookpass {

namespace {

constexpr double LabelPoints = 12;
// The labels' sizes, twips.
constexpr int LabelWidth = 1095;
constexpr int LabelHeight = 255;
// The inlet configuration list: from this fraction of the view's width to
// the grid's right edge, on the summary label's line.
constexpr double InletLeft = 0.55, InletRight = 0.95;
constexpr int InletGap = 6;  // pixels between the list's label and the list
constexpr int InletListCharacters = 16;
// The allowable outlet velocity's box, on the warnings label's line below the
// list, as wide as this many digits.
constexpr int VelocityBoxCharacters = 8;

}  // namespace

SummaryView::SummaryView(AppState& state, const Twips& twips, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("Summary");
    setWindowTitle(msg::SummaryCaption);
    setFont(FormFont());
    summaryLabel_ = new QLabel(msg::SummaryLabelText, this);
    summaryLabel_->setObjectName("SummaryLabel");
    summaryLabel_->setFont(SansFont(LabelPoints, true));
    summaryLabel_->resize(twips.Size(LabelWidth, LabelHeight));
    warningsLabel_ = new QLabel(msg::WarningsLabelText, this);
    warningsLabel_->setObjectName("WarningsLabel");
    warningsLabel_->setFont(SansFont(LabelPoints, true));
    warningsLabel_->resize(twips.Size(LabelWidth, LabelHeight));
    grid_ = new TextGrid(1, 1, this);
    grid_->setObjectName("SummaryGrid");
    warnings_ = new QListWidget(this);
    warnings_->setObjectName("WarningsList");
    warnings_->setWordWrap(true);
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    inletLabel_ = new QLabel(msg::CapInletConfig, this);
    inletLabel_->setObjectName("InletConfigLabel");
    inletConfigs_ = new QComboBox(this);
    inletConfigs_->setObjectName("InletConfigList");
    inletLabel_->setBuddy(inletConfigs_);
    // Wide enough at least for the start of an entry's words.
    inletConfigs_->setMinimumContentsLength(InletListCharacters);
    inletConfigs_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    velocityLabel_ = new QLabel(msg::CapMaxOutletVelocity, this);
    velocityLabel_->setObjectName("MaxOutletVelocityLabel");
    maxOutletVelocity_ = new QLineEdit(this);
    maxOutletVelocity_->setObjectName("MaxOutletVelocityBox");
    velocityLabel_->setBuddy(maxOutletVelocity_);
    // The Edit menu marks the list's letter too: within the view the list
    // has it. The view's focus is its grid, so that the key works as soon
    // as the view is shown.
    new FormAccessKeys(this);
    setFocusProxy(grid_);
    FillInletConfigs();
    connect(inletConfigs_, &QComboBox::activated, this, &SummaryView::ChooseInletConfig);
    ShowMaxOutletVelocity();
    connect(maxOutletVelocity_, &QLineEdit::editingFinished, this,
            &SummaryView::TakeMaxOutletVelocity);
}

namespace {

// The allowable outlet velocity (SI) as its box shows it, in the project's units.
std::string VelocityBoxText(const Project& project) {
    const std::optional<double>& v = project.MaxOutletVelocity;
    return v ? CompactNumberText(FromSI(*v, UnitKind::Velocity, project.Units)) : std::string();
}

}  // namespace

void SummaryView::ShowMaxOutletVelocity() {
    velocityLabel_->setText(
        QString::fromStdString(LabelInUnits(msg::CapMaxOutletVelocity, state_.project.Units)));
    maxOutletVelocity_->setText(QString::fromStdString(VelocityBoxText(state_.project)));
}

// The box is typed in the project's units and the project holds SI. A text
// left as shown is no change, whatever the last digit of its conversion.
void SummaryView::TakeMaxOutletVelocity() {
    const std::string text = maxOutletVelocity_->text().trimmed().toStdString();
    if (text == VelocityBoxText(state_.project)) {
        return;
    }
    std::optional<double> value;
    if (!text.empty()) {
        value = ReadNumberText(text);
        if (!value || !(*value > 0)) {
            ShowMaxOutletVelocity();
            return;
        }
        value = ToSI(*value, UnitKind::Velocity, state_.project.Units);
    }
    if (value == state_.project.MaxOutletVelocity) {
        return;
    }
    state_.project.MaxOutletVelocity = value;
    FillSummary();
    emit maxOutletVelocityChanged();
}

void SummaryView::FillInletConfigs() {
    const QSignalBlocker quiet(inletConfigs_);
    inletConfigs_->clear();
    inletConfigs_->addItem(msg::InletConfigNone, QString());
    for (const InletConfig& config : InletCatalogue()) {
        if (config.shapeCode == state_.project.ShapeCode) {
            inletConfigs_->addItem(QString::fromUtf8(config.words.data(), config.words.size()),
                                   QString::fromUtf8(config.key.data(), config.key.size()));
        }
    }
    // A key of another shape is the project's still, but no check applies.
    const int chosen =
        HasInletCheck(state_.project)
            ? inletConfigs_->findData(QString::fromStdString(state_.project.InletConfig))
            : 0;
    inletConfigs_->setCurrentIndex(std::max(chosen, 0));
    inletConfigs_->setEnabled(inletConfigs_->count() > 1);
    // The words can be long: the list opens as wide as the longest.
    inletConfigs_->view()->setMinimumWidth(inletConfigs_->view()->sizeHintForColumn(0));
}

void SummaryView::ChooseInletConfig(int index) {
    const std::string key = inletConfigs_->itemData(index).toString().toStdString();
    if (key == state_.project.InletConfig) {
        return;
    }
    state_.project.InletConfig = key;
    FillSummary();
    emit inletConfigChanged();
}

void SummaryView::LayoutSummary() {
    const TwoPaneLayout layout = LayoutTwoPanes(width(), height());
    grid_->setGeometry(layout.upperGrid.left, layout.upperGrid.top, layout.upperGrid.width,
                       layout.upperGrid.height);
    warnings_->setGeometry(layout.lowerGrid.left, layout.lowerGrid.top, layout.lowerGrid.width,
                           layout.lowerGrid.height);
    warningsLabel_->move(layout.lowerLabel.left, layout.lowerLabel.top);
    // In a narrow view the list and its label move left, so that the list
    // keeps room for its entries, and the summary's label before them, as
    // far as the grid's left edge.
    const int listRight = static_cast<int>(std::lround(InletRight * width()));
    const int labelWidth = inletLabel_->sizeHint().width();
    const int roomy = listRight - inletConfigs_->minimumSizeHint().width() - InletGap - labelWidth;
    const int summaryLeft =
        std::max(layout.upperGrid.left,
                 std::min(layout.upperLabel.left, roomy - 2 * InletGap - summaryLabel_->width()));
    summaryLabel_->move(summaryLeft, layout.upperLabel.top);
    const int inletLeft =
        std::max(std::min(static_cast<int>(std::lround(InletLeft * width())), roomy),
                 summaryLabel_->geometry().right() + 2 * InletGap);
    const int listLeft = inletLeft + labelWidth + InletGap;
    const int listHeight = inletConfigs_->sizeHint().height();
    const int middle = layout.upperLabel.top + summaryLabel_->height() / 2;
    inletLabel_->setGeometry(inletLeft, middle - listHeight / 2, listLeft - inletLeft - InletGap,
                             listHeight);
    inletConfigs_->setGeometry(listLeft, middle - listHeight / 2,
                               std::max(listRight - listLeft, listHeight), listHeight);
    // The velocity's box below the list's left edge, its label before it.
    const int boxWidth =
        maxOutletVelocity_->fontMetrics().horizontalAdvance(QString(VelocityBoxCharacters, '0'));
    const int boxHeight = maxOutletVelocity_->sizeHint().height();
    const int velocityLabelWidth = velocityLabel_->sizeHint().width();
    // Its label starts after the Warnings label's text, never over it.
    const int warningsRight = warningsLabel_->x() + warningsLabel_->fontMetrics().horizontalAdvance(
                                                        warningsLabel_->text());
    const int boxLeft = std::max({listLeft, layout.lowerGrid.left + velocityLabelWidth + InletGap,
                                  warningsRight + 2 * InletGap + velocityLabelWidth + InletGap});
    const int lowerMiddle = layout.lowerLabel.top + warningsLabel_->height() / 2;
    velocityLabel_->setGeometry(boxLeft - InletGap - velocityLabelWidth,
                                lowerMiddle - boxHeight / 2, velocityLabelWidth, boxHeight);
    maxOutletVelocity_->setGeometry(boxLeft, lowerMiddle - boxHeight / 2, boxWidth, boxHeight);
}

void SummaryView::FillSummary() {
    const UnitSystem units = state_.project.Units;
    const std::vector<DischargeSummary> summary =
        SummarizeRun(state_.project, state_.results, units);
    const TextTable table = SummaryGridTexts(summary, units);
    grid_->SetTable(table);
    const QFontMetricsF metrics(font());
    const std::vector<int> widths = SummaryGridColumnWidths(table, [&](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    });
    grid_->SetDataColumns(widths);
    warnings_->clear();
    const std::vector<std::string> warnings = RunWarnings(summary);
    for (const std::string& warning : warnings) {
        warnings_->addItem(QString::fromStdString(warning));
    }
    if (warnings.empty()) {
        warnings_->addItem(msg::NoWarnings);
    }
}

void SummaryView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutSummary();
}

}  // namespace brookpass
