#include "app/Userdat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "app/FormBuilder.h"
#include "forms/FormReaders.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {

namespace {

// Outer size of the dialog, twips.
constexpr int DialogWidth = 5880;
constexpr int DialogHeight = 4920;
constexpr int RowsPerBlock = 10;
constexpr int RowTop = 600;   // twips, first row of each block
constexpr int RowStep = 360;  // twips between rows

}  // namespace

UserdatDialog::UserdatDialog(AppState& state, Platform& platform, const Twips& twips,
                             QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("Userdat");
    // The design caption; every opening names its section instead.
    setWindowTitle(msg::UserChnDesignCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(FormFont());

    FormBuilder f(this, twips);
    // Each heading over its column of boxes, its unit on a second line
    // where the column is too narrow for both.
    // Their units are the project's.
    for (const auto& [name, caption, left] : {std::tuple{"DepthHeading1", msg::CapDepthColumn, 600},
                                              {"TopWidthHeading1", msg::CapTopWidthColumn, 1680},
                                              {"DepthHeading2", msg::CapDepthColumn, 3480},
                                              {"TopWidthHeading2", msg::CapTopWidthColumn, 4560}}) {
        QLabel* heading =
            f.Label(name, CaptionInUnits(caption, state_.project.Units), left, 60, 975, 495);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    for (int r = 1; r <= MaxPairs; ++r) {
        const bool left = r <= RowsPerBlock;
        const int top = RowTop + RowStep * ((r - 1) % RowsPerBlock);
        const int numberLeft = left ? (r == RowsPerBlock ? 120 : 240) : 3000;
        const QString row = QString::number(r);
        f.Label(qPrintable("RowLabel" + row), row, numberLeft, top, 255, 255);
        depth_[r] = f.Box(qPrintable("Depth" + row), left ? 600 : 3480, top, 975, 285);
        topWidth_[r] = f.Box(qPrintable("topwid" + row), left ? 1680 : 4560, top, 975, 285);
    }
    auto* ok = f.Button("Command1", msg::CapUserOK, 1680, 4320, 975, 375);
    auto* cancel = f.Button("Command2", msg::CapUserCancel, 3480, 4320, 975, 375);
    // Return presses OK; Esc cancels, as the dialog's own key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &UserdatDialog::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitForm(this, twips, DialogWidth, DialogHeight);
    move(CentredIn(platform_.ScreenSize(), size()).topLeft());
}

void UserdatDialog::FillUserSectionForm(int target) {
    // The pairs in the project's units.
    const Project p = ProjectAsShown(state_.project);
    const bool culvert = target == TargetCulvert;
    setWindowTitle(culvert ? msg::UserCulvCaption : msg::UserChnCaption);
    const int count = culvert ? p.UserCulvCount : p.UserChnCount;
    const auto& depths = culvert ? p.UserCulvDepth : p.UserChnDepth;
    const auto& widths = culvert ? p.UserCulvTopWidth : p.UserChnTopWidth;
    for (int r = 1; r <= MaxPairs; ++r) {
        depth_[r]->clear();
        topWidth_[r]->clear();
    }
    // Every stored pair shows, a depth of 0 included, as padded number text.
    for (int r = 1; r <= std::min<int>(count, MaxPairs); ++r) {
        depth_[r]->setText(QString::fromStdString(PaddedNumberText(depths[r])));
        topWidth_[r]->setText(QString::fromStdString(PaddedNumberText(widths[r])));
    }
    ShowBeginnings(this, p.Units);
}

UserSectionFormText UserdatDialog::Texts() const {
    UserSectionFormText form;
    for (int r = 1; r <= MaxPairs; ++r) {
        form.Depth[r] = depth_[r]->text().toStdString();
        form.TopWidthTexts[r] = topWidth_[r]->text().toStdString();
    }
    return form;
}

void UserdatDialog::OkClicked() {
    const CommandOutcome read =
        ReadUserSection(Texts(), state_.view.UserDataTarget, state_.project);
    if (ShowFailure(platform_, this, read)) {
        return;
    }
    accept();
}

}  // namespace brookpass
