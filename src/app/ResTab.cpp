/*
 * Shows the last run's results in two labelled grids, one above the other. Sizing and filling are
 * separate: a resize moves the grids and labels, while the fill methods put in the texts and
 * column widths and must be called again after a new run or a change of units. Project and results
 * are read from the shared state at each fill, and the view does not change them.
 */
#include "app/ResTab.h"

#include <QFontMetricsF>
#include <QLabel>

#include "app/TextGrid.h"
#include "model/Messages.h"
#include "output/ResultTables.h"

namespace brookpass {

namespace {

constexpr double LabelPoints = 12;
// The labels' designed sizes, twips.
constexpr int ResLabelWidth = 1095;
constexpr int ProfLabelWidth = 855;
constexpr int LabelHeight = 255;

void PlaceGrid(TextGrid* grid, const ViewRect& rect) {
    grid->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace

ResTabView::ResTabView(const AppState& state, const Twips& twips, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("ResTab");
    setWindowTitle(msg::ResTabCaption);
    setFont(FormFont());
    resLabel_ = new QLabel(msg::ResLabelText, this);
    resLabel_->setObjectName("ResLabel");
    resLabel_->setFont(SansFont(LabelPoints, true));
    resLabel_->resize(twips.Size(ResLabelWidth, LabelHeight));
    profLabel_ = new QLabel(msg::ProfLabelText, this);
    profLabel_->setObjectName("ProfLabel");
    profLabel_->setFont(SansFont(LabelPoints, true));
    profLabel_->resize(twips.Size(ProfLabelWidth, LabelHeight));
    // Both grids start with a single column; SetTable brings the real table when they are filled.
    resGrid_ = new TextGrid(1, 1, this);
    resGrid_->setObjectName("ResGrid");
    profGrid_ = new TextGrid(ProfGridHeaderRows, 1, this);
    profGrid_->setObjectName("ProfGrid");
}

void ResTabView::LayoutResTab() {
    const TwoPaneLayout layout = LayoutTwoPanes(width(), height());
    PlaceGrid(resGrid_, layout.upperGrid);
    PlaceGrid(profGrid_, layout.lowerGrid);
    resLabel_->move(layout.upperLabel.left, layout.upperLabel.top);
    profLabel_->move(layout.lowerLabel.left, layout.lowerLabel.top);
}

void ResTabView::FillResGrid() {
    const QFontMetricsF metrics(font());
    const auto measure = [&](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    setWindowTitle(
        QString::fromStdString(PerBarrelCaption(msg::ResTabCaption, RunBarrels(state_.results))));
    resGrid_->SetTable(ResGridTexts(state_.project, state_.results, state_.project.Units));
    // The table must be set first, because the number of widths comes from its column count. The
    // first column is not a data column, hence the 1 taken off.
    resGrid_->SetDataColumns(ResGridColumnWidths(resGrid_->ColumnCount() - 1, measure));
}

void ResTabView::FillProfGrid() {
    const QFontMetricsF metrics(font());
    const auto measure = [&](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    profGrid_->SetTable(ProfGridTexts(state_.project, state_.results, state_.project.Units));
    // After the first column the data columns come in pairs, and the widths are asked for by pair:
    // 11 columns give (11 - 1) / 2 = 5.
    profGrid_->SetDataColumns(ProfGridColumnWidths((profGrid_->ColumnCount() - 1) / 2, measure));
}

void ResTabView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutResTab();
}

}  // namespace brookpass
