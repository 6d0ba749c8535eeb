#include "app/CulvGeometry.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/AccessKeys.h"
#include "app/BoundCon.h"
#include "app/FormBuilder.h"
#include "app/Roadway.h"
#include "app/Userdat.h"
#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {

namespace {

// Outer size of the form, twips.
constexpr int FormWidth = 5880;
constexpr int FormHeight = 4815;
const QColor DarkBlue(0, 0, 192);

}  // namespace

CulvGeometryForm::CulvGeometryForm(AppState& state, Platform& platform, const Twips& twips,
                                   QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform), twips_(twips) {
    setObjectName("CulvGeometry");
    setWindowTitle(msg::CulvGeometryCaption);
    setFont(FormFont());
    PaintFormGrey(this);
    setMouseTracking(true);
    BuildControls();
    // Its captions' access letters come before the main window's menus.
    new FormAccessKeys(this);
    FitForm(this, twips_, FormWidth, FormHeight);
    // Load: the roughness kinds, then the project.
    roughList_->addItems({msg::RoughItemN, msg::RoughItemF, msg::RoughItemK});
    FillCulvertForm();
}

void CulvGeometryForm::BuildControls() {
    FormBuilder f(this, twips_);
    // The captions are the field table's, their units the project's; the
    // form is made again when the units change.
    const auto caption = [this](InputField field) {
        return FieldCaption(field, state_.project.Units);
    };
    auto* descLabel = f.Label("Label1", caption(InputField::Description), 240, 120, 1695, 255);
    textDesc_ = f.Box("TextDesc", 2280, 120, 3375, 285);
    auto* uselLabel = f.Label("usel", caption(InputField::UsInvertEl), 240, 600, 1815, 255);
    textUsel_ = f.Box("Textusel", 2280, 600, 975, 285);
    auto* dselLabel = f.Label("dsel", caption(InputField::DsInvertEl), 270, 960, 1785, 255);
    textDsel_ = f.Box("Textdsel", 2280, 960, 975, 285);
    auto* lengthLabel = f.Label("length", caption(InputField::Length), 240, 1320, 1695, 255);
    textLength_ = f.Box("Textlength", 2280, 1320, 975, 285);
    auto* roughLabel = f.Label("roughness", caption(InputField::Roughness), 240, 1680, 1095, 255);
    roughList_ = f.List("PipRoughComb", 1320, 1680, 735, 315);
    textRoughness_ = f.Box("Textroughness", 2280, 1680, 975, 285);
    auto* entLabel = f.Label("entloss", caption(InputField::EntranceLoss), 240, 2040, 1935, 255);
    textEntLoss_ = f.Box("Textentloss", 2280, 2040, 975, 285);
    auto* exLabel = f.Label("exloss", caption(InputField::ExitLoss), 240, 2400, 1935, 255);
    textExLoss_ = f.Box("Textexloss", 2280, 2400, 975, 285);
    riseLabel_ = f.Label("Rise", caption(InputField::Rise), 240, 2760, 1575, 255);
    textRise_ = f.Box("TextRise", 2280, 2760, 975, 285);
    spanLabel_ = f.Label("Span", caption(InputField::Span), 240, 3120, 1575, 255);
    textSpan_ = f.Box("TextSpan", 2280, 3120, 975, 285);
    topLabel_ = f.Label("Top", caption(InputField::TopRadius), 240, 3480, 1575, 255);
    textTop_ = f.Box("TextTop", 2280, 3480, 975, 285);
    auto* slopeCaption = f.Label("Label2", msg::CapCulvSlope, 240, 3960, 1575, 255);
    slopeLabel_ = f.Label("labculslope", QString(), 2280, 3960, 975, 255);
    SetTextColour(slopeCaption, DarkBlue);
    SetTextColour(slopeLabel_, DarkBlue);

    QGroupBox* frame = f.Frame("ShapeFrame", msg::CapShapeFrame, 3600, 480, 2055, 1695);
    const char* shapeNames[] = {"Shape0", "Shape1", "Shape2", "Shape3", "Shape4"};
    const char* shapeCaptions[] = {msg::CapShapeRound, msg::CapShapeEllipse, msg::CapShapeArch,
                                   msg::CapShapeBox, msg::CapShapeUser};
    const int shapeTops[] = {360, 600, 840, 1080, 1320};
    const int shapeWidths[] = {1110, 1095, 1095, 1095, 1455};
    for (int i = 0; i < 5; ++i) {
        shapes_[i] = f.Option(frame, shapeNames[i], shapeCaptions[i], 360, shapeTops[i],
                              shapeWidths[i], 255);
        connect(shapes_[i], &QRadioButton::clicked, this, [this, i] { ShowShapeFields(i + 1); });
    }
    shapes_[0]->setChecked(true);

    other_ = f.Button("Other", msg::CapUserShape, 3600, 2280, 2055, 375);
    auto* props = f.Button("Command1", msg::CapShapeProps, 3600, 2760, 2055, 375);
    auto* boundary = f.Button("Command2", msg::CapBoundary, 3600, 3240, 2055, 375);
    // Identical barrels beside the shape, below its buttons.
    auto* barrelsLabel =
        f.Label("BarrelsLabel", caption(InputField::Barrels), 3600, 3720, 1000, 255);
    textBarrels_ = f.Box("TextBarrels", 4680, 3690, 975, 285);
    barrelsLabel->setBuddy(textBarrels_);
    auto* roadway = f.Button("Roadway", msg::CapRoadway, 3600, 4140, 2055, 375);
    connect(roadway, &QPushButton::clicked, this, &CulvGeometryForm::OpenRoadway);
    connect(props, &QPushButton::clicked, this, &CulvGeometryForm::shapePropertiesRequested);
    connect(boundary, &QPushButton::clicked, this, &CulvGeometryForm::OpenBoundaryConditions);
    connect(other_, &QPushButton::clicked, this, &CulvGeometryForm::OpenUserShape);

    // A caption's access letter moves the focus to the box beside it.
    descLabel->setBuddy(textDesc_);
    uselLabel->setBuddy(textUsel_);
    dselLabel->setBuddy(textDsel_);
    lengthLabel->setBuddy(textLength_);
    roughLabel->setBuddy(roughList_);
    entLabel->setBuddy(textEntLoss_);
    exLabel->setBuddy(textExLoss_);
    riseLabel_->setBuddy(textRise_);
    spanLabel_->setBuddy(textSpan_);
    topLabel_->setBuddy(textTop_);

    for (QLineEdit* box : {textUsel_, textDsel_, textLength_}) {
        connect(box, &QLineEdit::textChanged, this, &CulvGeometryForm::UpdateSlopeLabel);
    }

    const std::pair<QObject*, const char*> hints[] = {
        {textDesc_, msg::HintDesc},           {textUsel_, msg::HintUsInvert},
        {textDsel_, msg::HintDsInvert},       {textLength_, msg::HintLength},
        {textRoughness_, msg::HintRoughness}, {textEntLoss_, msg::HintEntLoss},
        {textExLoss_, msg::HintExitLoss},     {textRise_, msg::HintRise},
        {textSpan_, msg::HintSpan},           {other_, msg::HintUserShape},
        {textBarrels_, msg::HintBarrels}};
    for (const auto& [control, hint] : hints) {
        hints_.insert(control, hint);
        control->installEventFilter(this);
    }
}

void CulvGeometryForm::FillCulvertForm() {
    ShowTexts(CulvertFormTextOf(state_.project, state_.document.StoredZerosShown));
}

void CulvGeometryForm::ShowTexts(const CulvertFormText& form) {
    const auto show = [](QLineEdit* box, const std::string& text) {
        box->setText(QString::fromStdString(text));
    };
    show(textDesc_, form.DescriptionText);
    // A description longer than the box shows its beginning.
    textDesc_->setCursorPosition(0);
    show(textUsel_, form.UsInvertText);
    show(textDsel_, form.DsInvertText);
    show(textLength_, form.LengthText);
    show(textRoughness_, form.RoughnessText);
    // A kind outside 1..3 (only a damaged file brings one) shows no item.
    roughList_->setCurrentIndex(form.RoughKindIndex);
    show(textEntLoss_, form.EntranceLossText);
    show(textExLoss_, form.ExitLossText);
    show(textRise_, form.RiseText);
    show(textSpan_, form.SpanText);
    show(textTop_, form.TopRadiusText);
    show(textBarrels_, form.BarrelsText);
    // A shape outside 1..5 selects no option and shows the Round fields.
    for (int i = 0; i < 5; ++i) {
        shapes_[i]->setAutoExclusive(false);
        shapes_[i]->setChecked(i == form.Shape);
        shapes_[i]->setAutoExclusive(true);
    }
    ShowShapeFields(form.Shape >= 0 ? form.Shape + 1 : static_cast<int>(ShapeRound));
    UpdateSlopeLabel();
    ShowBeginnings(this, state_.project.Units);
}

void CulvGeometryForm::ShowShapeFields(int shapeCode) {
    const bool rise = shapeCode >= ShapeRound && shapeCode <= ShapeBox;
    const bool span = shapeCode >= ShapeEllipse && shapeCode <= ShapeBox;
    const bool top = shapeCode == ShapeEllipse;
    riseLabel_->setVisible(rise);
    textRise_->setVisible(rise);
    spanLabel_->setVisible(span);
    textSpan_->setVisible(span);
    topLabel_->setVisible(top);
    textTop_->setVisible(top);
    other_->setVisible(shapeCode == ShapeUser);
}

void CulvGeometryForm::UpdateSlopeLabel() {
    const auto us = ReadNumberText(textUsel_->text().toStdString());
    const auto ds = ReadNumberText(textDsel_->text().toStdString());
    const auto length = ReadNumberText(textLength_->text().toStdString());
    if (!us || !ds || !length) {
        return;  // a box that is not a number leaves the label as it was
    }
    if (*us != 0 && *ds != 0 && *length != 0) {
        slopeLabel_->setText(QString::fromStdString(FiveDecimals((*us - *ds) / *length)));
    } else {
        slopeLabel_->clear();
    }
}

int CulvGeometryForm::SelectedShape() const {
    for (int i = 0; i < 5; ++i) {
        if (shapes_[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

CulvertFormText CulvGeometryForm::Texts() const {
    CulvertFormText form;
    form.DescriptionText = textDesc_->text().toStdString();
    form.UsInvertText = textUsel_->text().toStdString();
    form.DsInvertText = textDsel_->text().toStdString();
    form.LengthText = textLength_->text().toStdString();
    form.RoughnessText = textRoughness_->text().toStdString();
    form.EntranceLossText = textEntLoss_->text().toStdString();
    form.ExitLossText = textExLoss_->text().toStdString();
    form.Shape = SelectedShape();
    form.RiseText = textRise_->text().toStdString();
    form.SpanText = textSpan_->text().toStdString();
    form.TopRadiusText = textTop_->text().toStdString();
    form.RoughKindIndex = roughList_->currentIndex();
    form.BarrelsText = textBarrels_->text().toStdString();
    return form;
}

void CulvGeometryForm::OpenBoundaryConditions() {
    BoundConDialog dialog(state_, platform_, twips_, window());
    dialog.FillBoundaryForm();
    connect(&dialog, &BoundConDialog::inputModeRequested, this,
            &CulvGeometryForm::inputModeRequested);
    dialog.exec();
    emit projectEdited();
}

void CulvGeometryForm::OpenRoadway() {
    RoadwayDialog dialog(state_, platform_, twips_, window());
    dialog.FillRoadwayForm();
    dialog.exec();
    emit projectEdited();
}

void CulvGeometryForm::OpenUserShape() {
    UserdatDialog dialog(state_, platform_, twips_, window());
    dialog.FillUserSectionForm(TargetCulvert);
    state_.view.UserDataTarget = TargetCulvert;
    dialog.exec();
    emit projectEdited();
}

// The hints: a control of the table writes its text into the status panel,
// the bare form background clears it.
bool CulvGeometryForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto found = hints_.constFind(watched);
        if (found != hints_.constEnd()) {
            // A hint that names a unit names the project's units of now.
            emit hint(CaptionInUnits(found.value(), state_.project.Units));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CulvGeometryForm::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        emit hint(QString());
    }
    QWidget::mouseMoveEvent(event);
}

}  // namespace brookpass
