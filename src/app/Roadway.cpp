/*
 * Runs the dialog in which the road surface, top width, coefficient and crest points are entered.
 * Values travel as text: FillRoadwayForm spreads the project's form text over the controls, and on
 * OK Texts gathers it again for ReadRoadwayForm to check against the project. UpdateEnabled
 * follows the overtopping box and the surface buttons, so that only fields that matter can be
 * edited. The controls are built by the constructor, but they stay blank until FillRoadwayForm is
 * called.
 */
#include "app/Roadway.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/FormBuilder.h"
#include "forms/RoadwayForm.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// Outer size of the dialog, twips.
constexpr int DialogWidth = 7200;
constexpr int DialogHeight = 6600;
// The crest's points in two blocks of ten rows.
constexpr int CrestRows = MaxCrestPoints / 2;
constexpr int RowTop = 2760;  // twips, the first point's row
// Ten rows put the last at 2760 + 9 * 330 = 5730 twips, and its boxes end at 6015, inside the
// dialog's 6600.
constexpr int RowStep = 330;  // twips between rows
constexpr int BlockLeft[] = {240, 3600};
const QColor Blue(0, 0, 255);

}  // namespace

RoadwayDialog::RoadwayDialog(AppState& state, Platform& platform, const Twips& twips,
                             QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), twips_(twips) {
    // The controls are built in a callback, so SetUpInputDialog decides at which point of its own
    // work they are made.
    SetUpInputDialog(this, "Roadway", msg::RoadwayCaption, twips_, platform_, DialogWidth,
                     DialogHeight, [this] { BuildControls(); });
}

void RoadwayDialog::BuildControls() {
    FormBuilder f(this, twips_);
    overtopping_ = new QCheckBox(msg::CapOvertopping, this);
    overtopping_->setObjectName("Overtopping");
    overtopping_->setGeometry(twips_.Rect(360, 240, 2400, 285));
    auto* ok = f.Button("OK", msg::CapOK, 5880, 240, 975, 375);
    auto* cancel = f.Button("Cancel", msg::CapCancel, 5880, 720, 975, 375);
    ok->setDefault(true);

    QGroupBox* frame = f.Frame("SurfaceFrame", msg::CapSurfaceFrame, 360, 600, 2400, 1215);
    const char* names[] = {"SurfacePaved", "SurfaceGravel", "SurfaceUser"};
    const char* captions[] = {msg::CapSurfacePaved, msg::CapSurfaceGravel, msg::CapSurfaceUser};
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
        // The place in this array is the surface's number in the form text, so the order of names
        // and captions must not change by itself.
        surfaces_[i] =
            f.Option(frame, names[i], captions[i], 240, 300 + 280 * static_cast<int>(i), 1935, 255);
        // Connected before the text boxes exist, and UpdateEnabled touches all of them, so no
        // surface may be checked until BuildControls is through.
        connect(surfaces_[i], &QRadioButton::toggled, this, &RoadwayDialog::UpdateEnabled);
    }
    // The captions' units are the project's.
    const UnitSystem units = state_.project.Units;
    auto* widthLabel =
        f.Label("WidthLabel", FieldCaption(InputField::RoadWidth, units), 3000, 720, 1800, 255);
    textWidth_ = f.Box("TextWidth", 4800, 690, 855, 285);
    widthLabel->setBuddy(textWidth_);
    f.Label("CdLabel", FieldCaption(InputField::RoadCd, units), 3000, 1200, 1800, 255);
    textCd_ = f.Box("TextCd", 4800, 1170, 855, 285);

    f.Line(240, 1980, 6960, 1980);
    SetTextColour(f.Label("CrestHeading", msg::CapCrestHeading, 360, 2100, 4800, 255), Blue);
    for (int block = 0; block < 2; ++block) {
        const int left = BlockLeft[block];
        const QString suffix = QString::number(block);
        f.Label(qPrintable("StationHeading" + suffix), CaptionInUnits(msg::CapCrestStation, units),
                left + 360, 2400, 1200, 255);
        f.Label(qPrintable("ElevationHeading" + suffix),
                CaptionInUnits(msg::CapCrestElevation, units), left + 1560, 2400, 1320, 255);
        for (int row = 0; row < CrestRows; ++row) {
            // Points count on from the first block into the second: block 1, row 3 is k = 13,
            // labelled 14, at 2760 + 3 * 330 = 3750 twips from the top.
            const int k = block * CrestRows + row;
            const int top = RowTop + RowStep * row;
            const QString number = QString::number(k + 1);
            f.Label(qPrintable("CrestRow" + number), number, left, top, 330, 255);
            textStation_[static_cast<std::size_t>(k)] =
                f.Box(qPrintable("TextStation" + number), left + 360, top, 1095, 285);
            textElevation_[static_cast<std::size_t>(k)] =
                f.Box(qPrintable("TextElevation" + number), left + 1560, top, 1095, 285);
        }
    }
    connect(overtopping_, &QCheckBox::toggled, this, &RoadwayDialog::UpdateEnabled);
    // OK does not accept the dialog directly, because the entries have to pass ReadRoadwayForm
    // first.
    connect(ok, &QPushButton::clicked, this, &RoadwayDialog::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RoadwayDialog::FillRoadwayForm() {
    const RoadwayFormText form = RoadwayFormTextOf(state_.project);
    overtopping_->setChecked(form.Overtopping);
    // A surface number outside the array checks no button and leaves the choice as it was.
    if (form.Surface >= 0 && form.Surface < static_cast<int>(surfaces_.size())) {
        surfaces_[static_cast<std::size_t>(form.Surface)]->setChecked(true);
    }
    textWidth_->setText(QString::fromStdString(form.TopWidthText));
    textCd_->setText(QString::fromStdString(form.CdText));
    for (std::size_t k = 0; k < textStation_.size(); ++k) {
        textStation_[k]->setText(QString::fromStdString(form.StationTexts[k]));
        textElevation_[k]->setText(QString::fromStdString(form.ElevationTexts[k]));
    }
    // Called outright, since `toggled` is not sent when a box or button already had the state it
    // is given.
    UpdateEnabled();
    ShowBeginnings(this, state_.project.Units);
}

RoadwayFormText RoadwayDialog::Texts() const {
    RoadwayFormText form;
    form.Overtopping = overtopping_->isChecked();
    // Stays -1 when no surface is chosen, which leaves it to ReadRoadwayForm to judge.
    form.Surface = -1;
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
        if (surfaces_[i]->isChecked()) {
            form.Surface = static_cast<int>(i);
        }
    }
    form.TopWidthText = textWidth_->text().toStdString();
    form.CdText = textCd_->text().toStdString();
    // Disabled boxes are read as well, so what was typed before overtopping was switched off is
    // still handed on.
    for (std::size_t k = 0; k < textStation_.size(); ++k) {
        form.StationTexts[k] = textStation_[k]->text().toStdString();
        form.ElevationTexts[k] = textElevation_[k]->text().toStdString();
    }
    return form;
}

void RoadwayDialog::UpdateEnabled() {
    const bool on = overtopping_->isChecked();
    for (QRadioButton* surface : surfaces_) {
        surface->setEnabled(on);
    }
    textWidth_->setEnabled(on);
    // The coefficient can be typed just for the third surface, SurfaceUser. A change of surface
    // runs this method for both the button released and the one pressed, and the last run sees the
    // final choice.
    textCd_->setEnabled(on && surfaces_[2]->isChecked());
    for (std::size_t k = 0; k < textStation_.size(); ++k) {
        textStation_[k]->setEnabled(on);
        textElevation_[k]->setEnabled(on);
    }
}

void RoadwayDialog::OkClicked() {
    // If a failure was shown the dialog stays open with the entries as typed, so the user can
    // correct them.
    if (!ShowFailure(platform_, this, ReadRoadwayForm(Texts(), state_.project))) {
        accept();
    }
}

}  // namespace brookpass
