#include "app/BoundCon.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/FormBuilder.h"
#include "app/Userdat.h"
#include "forms/FormReaders.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "run/CalcTW.h"

namespace brookpass {

namespace {

// Outer size of the dialog, twips.
constexpr int DialogWidth = 6585;
constexpr int DialogHeight = 4890;
constexpr int RowTop = 2400;  // twips, first discharge row
constexpr int RowStep = 360;  // twips between rows
const QColor Blue(0, 0, 255);

}  // namespace

BoundConDialog::BoundConDialog(AppState& state, Platform& platform, const Twips& twips,
                               QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), twips_(twips) {
    SetUpInputDialog(this, "BoundCon", msg::BoundConCaption, twips_, platform_, DialogWidth,
                     DialogHeight, [this] { BuildControls(); });
    connect(this, &QDialog::finished, this, &BoundConDialog::CloseToInput);
}

void BoundConDialog::BuildControls() {
    FormBuilder f(this, twips_);
    QGroupBox* method = f.Frame("MethodFrame", msg::CapTWMethodFrame, 360, 120, 3375, 1095);
    typeNorm_ = f.Option(method, "Typenorm", msg::CapTypeNorm, 360, 360, 2775, 255);
    typeHead_ = f.Option(method, "Typehead", msg::CapTypeHead, 360, 720, 2775, 255);
    typeNorm_->setChecked(true);
    auto* ok = f.Button("OK", msg::CapOK, 4920, 240, 975, 375);
    auto* cancel = f.Button("Cancel", msg::CapCancel, 4920, 840, 975, 375);
    // Return presses OK; Esc cancels, as the dialog's own key.
    ok->setDefault(true);
    f.Line(240, 1320, 6360, 1320);
    SetTextColour(f.Label("BoundaryHeading", msg::CapBoundaryHeading, 600, 1440, 2295, 255), Blue);
    SetTextColour(f.Label("ChannelHeading", msg::CapChannelHeading, 3840, 1440, 2055, 255), Blue);
    f.Line(3240, 1440, 3240, 4800);
    // The captions are the field table's, their units the project's.
    const auto caption = [this](InputField field) {
        return FieldCaption(field, state_.project.Units);
    };
    auto* qHeading = f.Label("DischargeHeading", caption(InputField::Q1), 600, 1800, 975, 375);
    auto* twHeading = f.Label("TWHeading", caption(InputField::Tw1), 1800, 1800, 1335, 495);
    for (QLabel* heading : {qHeading, twHeading}) {
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setWordWrap(true);
    }
    for (int k = 0; k < MaxDischarges; ++k) {
        const int top = RowTop + RowStep * k;
        const QString row = QString::number(k + 1);
        auto* label = f.Label(qPrintable("RowLabel" + row), "&" + row, 240, top, 135, 255);
        textQ_[k] = f.Box(qPrintable("Textq" + QString::number(k)), 600, top, 975, 285);
        textTW_[k] = f.Box(qPrintable("Texttw" + QString::number(k)), 1920, top, 975, 285);
        label->setBuddy(textQ_[k]);
    }
    calcTW_ = f.Button("CalcTW", msg::CapCalcTW, 1920, 4320, 975, 375);
    labelBedEl_ = f.Label("Labelbedel", caption(InputField::ChannelBedEl), 3600, 1800, 1575, 255);
    textBedEl_ = f.Box("Textbedel", 5400, 1800, 975, 285);
    labelSlope_ = f.Label("Labelchslope", caption(InputField::ChannelSlope), 3600, 2160, 1455, 255);
    textSlope_ = f.Box("Textslop", 5400, 2160, 975, 285);
    labelRough_ =
        f.Label("Labelchrough", caption(InputField::ChannelRoughness), 3600, 2520, 1095, 255);
    roughList_ = f.List("ChnRoughComb", 4680, 2520, 735, 315);
    textRough_ = f.Box("Textrough", 5640, 2520, 735, 285);
    shapeFrame_ = f.Frame("ShapeFrame", msg::CapChnShapeFrame, 3600, 2880, 1815, 1095);
    shapRect_ = f.Option(shapeFrame_, "Shaprect", msg::CapShapRect, 240, 240, 1335, 255);
    shapTrap_ = f.Option(shapeFrame_, "Shaptrap", msg::CapShapTrap, 240, 480, 1335, 255);
    shapUser_ = f.Option(shapeFrame_, "Shapuser", msg::CapShapUser, 240, 720, 1455, 255);
    editUser_ = f.Button("EditUser", msg::CapEditUser, 5520, 3600, 735, 375);
    labelBedWidth_ =
        f.Label("Labelbedwidth", caption(InputField::ChannelBedWidth), 3600, 4080, 1455, 255);
    textBed_ = f.Box("Textbed", 5400, 4080, 975, 285);
    labelSideSlope_ =
        f.Label("Labelsslope", caption(InputField::ChannelSideSlope), 3600, 4440, 1575, 255);
    textSide_ = f.Box("Textside", 5400, 4440, 975, 285);
    labelBedEl_->setBuddy(textBedEl_);
    labelSlope_->setBuddy(textSlope_);
    labelRough_->setBuddy(roughList_);
    labelBedWidth_->setBuddy(textBed_);
    labelSideSlope_->setBuddy(textSide_);

    connect(typeNorm_, &QRadioButton::clicked, this, [this] { ShowBoundaryFields(TWCalculated); });
    connect(typeHead_, &QRadioButton::clicked, this, [this] { ShowBoundaryFields(TWSpecified); });
    for (QRadioButton* shape : {shapRect_, shapTrap_, shapUser_}) {
        connect(shape, &QRadioButton::clicked, this, [this] { ShowBoundaryFields(TWCalculated); });
    }
    connect(calcTW_, &QPushButton::clicked, this, &BoundConDialog::CalcTWClicked);
    connect(editUser_, &QPushButton::clicked, this, &BoundConDialog::EditUserClicked);
    connect(ok, &QPushButton::clicked, this, &BoundConDialog::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &BoundConDialog::CancelClicked);
}

void BoundConDialog::FillBoundaryForm() {
    // The numbers in the project's units; its codes and choices as they are.
    const Project p = ProjectAsShown(state_.project);
    shapRect_->setChecked(true);
    typeNorm_->setChecked(true);
    textSide_->clear();
    textBedEl_->setText(BoxText(p.ChnBedEl));
    textSlope_->setText(BoxText(p.ChnSlope));
    textRough_->setText(BoxText(p.ChnRough));
    for (int i = 1; i <= MaxDischarges; ++i) {
        if (p.Discharge[i] == 0) {
            textQ_[i - 1]->clear();
            textTW_[i - 1]->clear();
        } else {
            textQ_[i - 1]->setText(BoxText(p.Discharge[i]));
            textTW_[i - 1]->setText(QString::fromStdString(TailwaterHeadText(p.TWHeadEl[i])));
        }
    }
    // A shape or method outside the known ones (only a damaged file brings
    // one) keeps the rectangular channel and the calculated method.
    switch (p.ChnShape) {
        case ChnRectangular:
            shapRect_->setChecked(true);
            textBed_->setText(BoxText(p.ChnBedWidth));
            break;
        case ChnTrapezoidal:
            shapTrap_->setChecked(true);
            textBed_->setText(BoxText(p.ChnBedWidth));
            // A side slope of 0 (vertical sides) is a value once the
            // project holds the user's values.
            textSide_->setText(BoxText(p.ChnSideSlope, state_.document.StoredZerosShown));
            break;
        case ChnUser:
            shapUser_->setChecked(true);
            break;
        default:
            break;
    }
    if (p.TWMethod == TWSpecified) {
        typeHead_->setChecked(true);
    } else {
        typeNorm_->setChecked(true);
    }
    roughList_->clear();
    roughList_->addItems({msg::RoughItemN, msg::RoughItemF, msg::RoughItemK});
    roughList_->setCurrentIndex(p.ChnRoughType >= 1 && p.ChnRoughType <= 3 ? p.ChnRoughType - 1
                                                                           : -1);
    ShowBoundaryFields(p.TWMethod == TWSpecified ? TWSpecified : TWCalculated);
    ShowBeginnings(this, p.Units);
}

void BoundConDialog::ShowBoundaryFields(int method) {
    const bool calculated = method == TWCalculated;
    for (QWidget* control : {static_cast<QWidget*>(shapeFrame_), static_cast<QWidget*>(labelBedEl_),
                             static_cast<QWidget*>(textBedEl_), static_cast<QWidget*>(labelSlope_),
                             static_cast<QWidget*>(textSlope_), static_cast<QWidget*>(labelRough_),
                             static_cast<QWidget*>(roughList_), static_cast<QWidget*>(textRough_),
                             static_cast<QWidget*>(calcTW_)}) {
        control->setVisible(calculated);
    }
    const bool bedWidth = calculated && (shapRect_->isChecked() || shapTrap_->isChecked());
    labelBedWidth_->setVisible(bedWidth);
    textBed_->setVisible(bedWidth);
    const bool sideSlope = calculated && shapTrap_->isChecked();
    labelSideSlope_->setVisible(sideSlope);
    textSide_->setVisible(sideSlope);
    editUser_->setVisible(calculated && shapUser_->isChecked());
    for (QLineEdit* box : textTW_) {
        box->setEnabled(!calculated);
    }
}

BoundaryFormText BoundConDialog::Texts() const {
    BoundaryFormText form;
    for (int k = 0; k < MaxDischarges; ++k) {
        form.DischargeTexts[k] = textQ_[k]->text().toStdString();
        form.TailwaterTexts[k] = textTW_[k]->text().toStdString();
    }
    form.Trapezoidal = shapTrap_->isChecked();
    form.UserDefined = shapUser_->isChecked();
    form.BedWidthText = textBed_->text().toStdString();
    form.SideSlopeText = textSide_->text().toStdString();
    form.ChannelSlopeText = textSlope_->text().toStdString();
    form.ChannelRoughnessText = textRough_->text().toStdString();
    form.BedElText = textBedEl_->text().toStdString();
    form.ChannelRoughKindIndex = roughList_->currentIndex();
    return form;
}

// Calc TW: reads the discharges and the channel into the project, computes
// the heads and shows them; a failure is shown once, here.
void BoundConDialog::CalcTWClicked() {
    CalculateTailwaters();
}

bool BoundConDialog::CalculateTailwaters() {
    std::array<std::string, MaxDischarges> heads;
    if (ShowFailure(platform_, this,
                    CalcTWCommand(Texts(), state_.project, state_.document, heads))) {
        return false;
    }
    for (int k = 0; k < MaxDischarges; ++k) {
        textTW_[k]->setText(QString::fromStdString(heads[k]));
    }
    return true;
}

void BoundConDialog::EditUserClicked() {
    UserdatDialog dialog(state_, platform_, twips_, this);
    dialog.FillUserSectionForm(TargetChannel);
    state_.view.UserDataTarget = TargetChannel;
    dialog.exec();
}

// OK stores the method before reading, so a failed reading leaves it set.
void BoundConDialog::OkClicked() {
    bool read = false;
    if (typeNorm_->isChecked()) {
        state_.project.TWMethod = TWCalculated;
        read = CalculateTailwaters();
    } else {
        state_.project.TWMethod = TWSpecified;
        const CommandOutcome outcome = ReadSpecifiedHeads(Texts(), state_.project);
        if (outcome.ok()) {
            state_.document.StoredZerosShown = true;
        }
        read = !ShowFailure(platform_, this, outcome);
    }
    if (read) {
        accept();
    } else {
        emit inputModeRequested();
    }
}

void BoundConDialog::CancelClicked() {
    reject();
}

void BoundConDialog::CloseToInput(int) {
    emit inputModeRequested();
}

}  // namespace brookpass
