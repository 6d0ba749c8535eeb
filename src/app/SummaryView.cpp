#include "app/SummaryView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>

#include "app/TextGrid.h"
#include "model/Messages.h"
#include "output/ResultTables.h"
#include "output/Summary.h"

namespace brookpass {

namespace {

constexpr double LabelPoints = 12;
// The labels' sizes, twips.
constexpr int LabelWidth = 1095;
constexpr int LabelHeight = 255;

}  // namespace

SummaryView::SummaryView(const AppState& state, const Twips& twips, QWidget* parent)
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
}

void SummaryView::LayoutSummary() {
    const ResTabLayout layout = LayoutResTabControls(width(), height());
    grid_->setGeometry(layout.resGrid.left, layout.resGrid.top, layout.resGrid.width,
                       layout.resGrid.height);
    warnings_->setGeometry(layout.profGrid.left, layout.profGrid.top, layout.profGrid.width,
                           layout.profGrid.height);
    summaryLabel_->move(layout.resLabel.left, layout.resLabel.top);
    warningsLabel_->move(layout.profLabel.left, layout.profLabel.top);
}

void SummaryView::FillSummary() {
    const std::vector<DischargeSummary> summary = SummarizeRun(state_.project, state_.results);
    const TextTable table = SummaryGridTexts(summary);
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
