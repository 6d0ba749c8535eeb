// The cross-section properties table: a modal window listing depth, area,
// wetted perimeter, hydraulic radius and top width of the culvert section
// from the invert to the soffit.
#pragma once

#include <QDialog>

#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"
#include "output/XSTable.h"

class QLabel;
class QPushButton;

namespace brookpass {

struct CulvertFormText;
class TextGrid;

class XSPropTb : public QDialog {
    Q_OBJECT
  public:
    // Lays itself out on the screen and fills its grid from the table; a
    // failure of either is reported and the window keeps what was done.
    XSPropTb(AppState& state, Platform& platform, const Twips& twips, XSTable& table,
             QWidget* parent = nullptr);

    // 0.7 of the screen, centred on it, the controls at fractions of the
    // inner area. False when the screen leaves no room for the window.
    bool SizeXSForm();
    // The caption for the shape and a row of the grid for each table row.
    // False when the table has no rows or more than the grid holds.
    bool FillXSGrid();

  private:
    void ReportPropError(const char* text);

    AppState& state_;
    Platform& platform_;
    const Twips& twips_;
    XSTable& table_;
    QLabel* label_ = nullptr;
    TextGrid* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The "Shape Properties" button: reads the shape fields, computes the table
// and shows it. What cannot be read or computed is shown in the "Input
// Error" box instead, and the window does not open: it would show the rows
// of another culvert, or none.
void ShowShapeProperties(QWidget* parent, AppState& state, Platform& platform, const Twips& twips,
                         const CulvertFormText& form);

}  // namespace brookpass
