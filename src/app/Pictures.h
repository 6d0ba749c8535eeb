// The toolbar's pictures and the program's icon, drawn in code so that no
// bitmap files travel with the program.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace brookpass {

// What each toolbar picture shows.
enum class Picture {
    BlankPage,         // New
    OpenFolder,        // Open
    Diskette,          // Save
    CalcArrows,        // double arrow right above CALC
    EditArrows,        // double arrow left above EDIT
    ResultsGrid,       // small grid above RES
    ProfileBox,        // horizontal line through a box above RES
    RatingCurve,       // rising curve between two axes
    TwoPages,          // copy
    Printer,           // print
    Summary,           // a list of lines under a warning triangle
    PerformanceCurve,  // a curve in two colours crossing a level, between two axes
};

// A 24 x 22 pixel bitmap.
QPixmap ToolbarPicture(Picture picture);

// The program's icon: a round barrel through an embankment, water in it.
QIcon ProgramIcon();

}  // namespace brookpass
