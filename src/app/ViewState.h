// The desktop program's own state beside the project: which mode it is in,
// which output windows are open and what each shows.
#pragma once

#include <string>

#include "model/Project.h"
#include "output/Report.h"

namespace brookpass {

struct ViewState {
    Int16 ResTabOpen = 0;
    Int16 ProfPlotOpen = 0;
    Int16 RatPlotOpen = 0;
    Int16 SummaryOpen = 0;
    Int16 CurvePlotOpen = 0;
    Int16 UserDataTarget = 0;  // UserDataTargets: 0 culvert, 1 D/S channel
    Int16 OutputMode = 0;      // 1 output, 0 input
    Int16 ActiveView = 0;      // ActiveViews
    Quantity RatYType{};       // the rating curve's, 1..8
    Int16 ProfPlotQ = 0;       // 1..5
    // The performance curve's "Allowable HW" box as typed: kept from run to
    // run of one project, never stored in the project file.
    std::string AllowableHWText;
};

// The views of a new or newly opened project: input mode, no output window
// open, the rating curve of the headwater, the profile of discharge 1, no
// allowable headwater. ActiveView and UserDataTarget stay as they are.
inline void ResetViewState(ViewState& view) {
    view.OutputMode = 0;
    view.ResTabOpen = 0;
    view.ProfPlotOpen = 0;
    view.RatPlotOpen = 0;
    view.SummaryOpen = 0;
    view.CurvePlotOpen = 0;
    view.RatYType = Quantity::HWEl;
    view.ProfPlotQ = 1;
    view.AllowableHWText.clear();
}

// A run that succeeded shows the first of each: the headwater's rating curve
// and the profile of discharge 1.
inline void ShowFirstResults(ViewState& view) {
    view.RatYType = Quantity::HWEl;
    view.ProfPlotQ = 1;
}

}  // namespace brookpass
