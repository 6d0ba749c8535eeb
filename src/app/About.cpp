#include "app/About.h"

#include <QLabel>
#include <QPushButton>

#include "app/FormBuilder.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// Size and place of the box, twips.
constexpr int BoxWidth = 5535, BoxHeight = 4350;
constexpr int BoxLeft = 2775, BoxTop = 2025;
constexpr double TitlePoints = 24;
const QColor Blue(0, 0, 255);

}  // namespace

AboutBox::AboutBox(const Twips& twips, QWidget* parent) : QDialog(parent) {
    setObjectName("About");
    setWindowTitle(msg::AboutCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(SansFont(TitlePoints, true));
    SetTextColour(this, Blue);

    FormBuilder f(this, twips);
    f.Label("Label1", msg::AboutTitle, 840, 240, 3975, 495);
    QLabel* small[] = {f.Label("Label6", msg::AboutDate, 1680, 840, 2055, 495),
                       f.Label("Label2", msg::AboutAddress, 1800, 1440, 1935, 855),
                       f.Label("Label4", msg::AboutMail, 120, 2640, 3135, 255),
                       f.Label("Label5", msg::AboutWeb, 120, 3000, 5295, 255),
                       f.Label("Label7", msg::AboutLicence, 120, 3330, 5295, 255)};
    for (QLabel* label : small) {
        label->setFont(FormFont());
    }
    small[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    small[1]->setWordWrap(true);
    auto* ok = f.Button("Command1", msg::CapAboutOK, 2280, 3720, 1215, 375);
    ok->setFont(FormFont());
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FitForm(this, twips, BoxWidth, BoxHeight);
    move(twips.ToPixels(BoxLeft), twips.ToPixels(BoxTop));
}

}  // namespace brookpass
