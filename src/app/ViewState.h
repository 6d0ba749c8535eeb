// The desktop program's own state beside the project: which mode it is in,
// which output windows are open and what each shows.
#pragma once

#include <string>

#include "forms/FormReaders.h"
#include "model/Project.h"
#include "output/Report.h"

namespace brookpass {

struct ViewState {
    // Which output windows are open.
    bool ResTabOpen = false;
    bool ProfPlotOpen = false;
    bool RatPlotOpen = false;
    bool SummaryOpen = false;
    bool CurvePlotOpen = false;
    bool SizeOpen = false;
    // The section the user-defined section form edits.
    UserDataTargets UserDataTarget = TargetCulvert;
    bool OutputMode = false;  // output mode, else input mode
    ActiveViews ActiveView = ViewNone;
    Quantity RatYType{};  // the rating curve's, 1..8
    Int16 ProfPlotQ = 0;  // 1..5
    // The performance curve's "Allowable HW" box as typed: kept from run to
    // run of one project, never stored in the project file.
    std::string AllowableHWText;
};

// The views of a new or newly opened project: input mode, no output window
// open, the rating curve of the headwater, the profile of discharge 1, no
// allowable headwater. ActiveView and UserDataTarget stay as they are.
inline void ResetViewState(ViewState& view) {
    view.OutputMode = false;
    view.ResTabOpen = false;
    view.ProfPlotOpen = false;
    view.RatPlotOpen = false;
    view.SummaryOpen = false;
    view.CurvePlotOpen = false;
    view.SizeOpen = false;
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
