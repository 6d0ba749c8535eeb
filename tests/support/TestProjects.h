// Projects and forms shared by the tests: the Box culvert under a road with
// three discharges and a calculated tailwater in a trapezoidal ditch.
#pragma once

#include "forms/FormReaders.h"
#include "model/Project.h"

namespace brookpass::testing {

inline Project NewProject() {
    Project p;
    ViewState view;
    ResetProject(p, view);
    return p;
}

// The discharges and the channel, as the boundary form stores them.
inline void SetBoxBoundary(Project& p) {
    p.TWMethod = TWCalculated;
    p.NumQ = 3;
    p.Discharge = {0, 2, 4.5, 7};
    p.ChnShape = ChnTrapezoidal;
    p.ChnBedEl = 100;
    p.ChnSlope = 0.002;
    p.ChnRough = 0.035;
    p.ChnBedWidth = 3;
    p.ChnSideSlope = 2;
}

// The whole project; it passes every validation rule.
inline Project BoxProject() {
    Project p = NewProject();
    p.ProjectDesc = "Culvert Geometry";
    p.ShapeCode = ShapeBox;
    p.ShapeName = "Box";
    p.UsInvertEl = 100.5;
    p.DsInvertEl = 100.25;
    p.CulvLength = 30;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1;
    p.Rise = 1.5;
    p.Span = 2.4;
    SetBoxBoundary(p);
    return p;
}

// A 1.2 m concrete pipe 30 m long at 1 %, discharging freely: at 3.8 cms the
// inlet governs ("S2 Inlet Control"); at 3.9 cms the discharge exceeds the
// barrel's full-flow capacity, the slope counts as mild ("M2 - Full") and the
// headwater is lower than at 3.8 cms.
inline Project FallingHeadwaterPipe() {
    Project p = NewProject();
    p.ProjectDesc = "Pipe whose headwater falls as the discharge rises";
    p.ShapeCode = ShapeRound;
    p.ShapeName = "Round";
    p.UsInvertEl = 100.3;
    p.DsInvertEl = 100;
    p.CulvLength = 30;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1;
    p.Rise = 1.2;
    p.TWMethod = TWSpecified;
    p.NumQ = 2;
    p.Discharge = {0, 3.8, 3.9};
    p.TWHeadEl = {0, 99, 99};
    return p;
}

// The culvert form of that project as a user types it.
inline CulvertFormText BoxForm() {
    CulvertFormText form;
    form.TextDesc = "Culvert Geometry";
    form.Textusel = " 100.5";
    form.Textdsel = "100.25";
    form.Textlength = "30";
    form.Textroughness = " .013";
    form.Textentloss = ".5";
    form.Textexloss = "1";
    form.Shape = ShapeBox - 1;
    form.TextRise = "1.5";
    form.TextSpan = "2.4";
    return form;
}

}  // namespace brookpass::testing
