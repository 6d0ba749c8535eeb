#include "app/XSPropTb.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/FormBuilder.h"
#include "app/TextGrid.h"
#include "model/Messages.h"
#include "output/ResultTables.h"
#include "run/ShapeProperties.h"

namespace brookpass {

namespace {

// The window's share of the screen, and where its controls stand as shares
// of its inner width and height.
constexpr double ScreenShare = 0.7;
constexpr double GridLeft = 0.05, GridTop = 0.08, GridWidth = 0.9, GridHeight = 0.82;
constexpr double LabelLeft = 0.1, LabelTop = 0.02, LabelWidth = 0.8;
constexpr double OkLeft = 0.45, OkTop = 0.92;
constexpr int OkWidth = 975, OkHeight = 375;  // twips
// Each of the five columns takes this share of the grid's width.
constexpr double ColumnShare = 0.16;
constexpr int XSGridRows = 30;  // a heading row and room for 29 table rows
constexpr int XSGridCols = 5;

int Share(double share, int length) {
    return static_cast<int>(std::lround(share * length));
}

}  // namespace

XSPropTb::XSPropTb(AppState& state, Platform& platform, const Twips& twips, XSTable& table,
                   QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), twips_(twips), table_(table) {
    setObjectName("XSPropTb");
    setWindowTitle(msg::XSWindowCaption);
    // A caption bar without minimise, maximise or control-menu box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(FormFont());

    label_ = new QLabel("Label1", this);
    label_->setObjectName("XSLabel");
    label_->setFont(FormFont());
    grid_ = new TextGrid(1, 1, this);
    grid_->setObjectName("XSGrid");
    ok_ = new QPushButton(msg::XSOkCaption, this);
    ok_->setObjectName("OK");
    ok_->setDefault(true);
    ok_->resize(twips_.Size(OkWidth, OkHeight));
    // The button's face in the system's window colour.
    QPalette face = ok_->palette();
    face.setColor(QPalette::Button, face.color(QPalette::Base));
    ok_->setPalette(face);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    if (!SizeXSForm()) {
        ReportPropError(msg::XSSizingError);
    }
    if (!FillXSGrid()) {
        ReportPropError(msg::XSFillingError);
    }
}

bool XSPropTb::SizeXSForm() {
    const QSize screen = platform_.ScreenSize();
    const QSize outer(Share(ScreenShare, screen.width()), Share(ScreenShare, screen.height()));
    const QSize inner = InnerSize(twips_, outer);
    if (inner.width() <= 0 || inner.height() <= 0) {
        return false;
    }
    setFixedSize(inner);
    move((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    const int w = inner.width();
    const int h = inner.height();
    grid_->setGeometry(Share(GridLeft, w), Share(GridTop, h), Share(GridWidth, w),
                       Share(GridHeight, h));
    label_->setGeometry(Share(LabelLeft, w), Share(LabelTop, h), Share(LabelWidth, w),
                        label_->sizeHint().height());
    ok_->move(Share(OkLeft, w), Share(OkTop, h));
    return true;
}

bool XSPropTb::FillXSGrid() {
    label_->setText(QString::fromStdString(XSCaption(state_.project, state_.project.Units)));
    // The properties are one barrel's.
    const int barrels = state_.project.Barrels;
    setWindowTitle(QString::fromStdString(PerBarrelCaption(msg::XSWindowCaption, barrels)));
    if (table_.XSCount < 1 || table_.XSCount >= XSGridRows) {
        return false;
    }
    const std::vector<std::array<std::string, XSGridCols>> rows =
        brookpass::FillXSGrid(table_, state_.project.Units);
    TextTable cells(XSGridRows, XSGridCols);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < XSGridCols; ++col) {
            cells.At(row, col) = rows[row][col];
        }
    }
    grid_->SetTable(cells);
    for (int col = 0; col < XSGridCols; ++col) {
        grid_->SetColumnWidth(col, Share(ColumnShare, grid_->width()));
        if (col > 0) {
            grid_->SetColumnAlignment(col, Qt::AlignHCenter);
        }
    }
    return true;
}

void XSPropTb::ReportPropError(const char* text) {
    platform_.ShowStop(this, msg::XSPropErrorTitle, text);
}

void ShowShapeProperties(QWidget* parent, AppState& state, Platform& platform, const Twips& twips,
                         const CulvertFormText& form) {
    XSTable table;
    if (ShowFailure(platform, parent, ShapePropertiesCommand(form, state.project, table))) {
        return;
    }
    XSPropTb window(state, platform, twips, table, parent);
    window.exec();
}

}  // namespace brookpass
