// Projects and forms shared by the tests: small ready-made culverts for the
// engine, the Box culvert under a road with three discharges and a
// calculated tailwater in a trapezoidal ditch, and one Box culvert for each
// flow description the engine gives.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "forms/FormReaders.h"
#include "model/Messages.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"

namespace brookpass::testing {

// Sets one number of discharges 1, 2, ... of the results to the values in turn.
inline void SetEach(RunResults& results, double DischargeSolution::*field,
                    std::initializer_list<double> values) {
    int q = 1;
    for (double value : values) {
        results[q++].*field = value;
    }
}

// The run's numbers, written in the system's units (a fixture in feet),
// converted to the SI every run holds: with ProjectToSI, the same culvert
// as a US project's run gives it.
inline void ResultsToSI(RunResults& results, UnitSystem from) {
    const auto si = [from](double& value, UnitKind kind) { value = ToSI(value, kind, from); };
    for (DischargeSolution& s : results.discharges) {
        si(s.q, UnitKind::Discharge);
        for (double* length :
             {&s.twHeadEl, &s.normalDepth, &s.criticalDepth, &s.hwEl, &s.headLoss, &s.freeboard}) {
            si(*length, UnitKind::Length);
        }
        for (int i = 1; i <= s.profile.count && i <= MaxStations; ++i) {
            si(s.profile.x[i], UnitKind::Length);
            si(s.profile.y[i], UnitKind::Length);
            si(s.profile.v[i], UnitKind::Velocity);
        }
    }
    for (CrossingFlow& c : results.crossings) {
        for (double* discharge : {&c.q, &c.culvertQ, &c.barrelQ, &c.roadQ}) {
            si(*discharge, UnitKind::Discharge);
        }
        si(c.roadDepth, UnitKind::Length);
        si(c.roadLength, UnitKind::Length);
    }
}

inline Project NewProject() {
    Project p;
    ResetProject(p);
    return p;
}

inline Project RoundCulvert(double rise) {
    Project p = NewProject();
    p.ShapeCode = ShapeRound;
    p.Rise = rise;
    return p;
}

inline Project BoxCulvert(double rise, double span) {
    Project p = NewProject();
    p.ShapeCode = ShapeBox;
    p.ShapeName = "Box";
    p.Rise = rise;
    p.Span = span;
    return p;
}

// A Box barrel with Manning n 0.013, entrance loss 0.5 and exit loss 1, one
// discharge and its tailwater head.
inline Project BoxBarrel(double rise, double span, double length, double usInvert, double dsInvert,
                         double q, double tw) {
    Project p = BoxCulvert(rise, span);
    p.CulvLength = length;
    p.UsInvertEl = usInvert;
    p.DsInvertEl = dsInvert;
    p.CulvRoughType = RoughManning;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1.0;
    p.TWMethod = TWSpecified;
    p.NumQ = 1;
    p.Discharge[1] = q;
    p.TWHeadEl[1] = tw;
    return p;
}

inline Project UserCulvert(std::initializer_list<std::pair<double, double>> pairs) {
    Project p = NewProject();
    p.ShapeCode = ShapeUser;
    p.ShapeName = "User Defined";
    int k = 0;
    for (const auto& [depth, width] : pairs) {
        ++k;
        p.UserCulvDepth[k] = depth;
        p.UserCulvTopWidth[k] = width;
    }
    p.UserCulvCount = static_cast<Int16>(k);
    p.Rise = p.UserCulvDepth[k];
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
    form.DescriptionText = "Culvert Geometry";
    form.UsInvertText = " 100.5";
    form.DsInvertText = "100.25";
    form.LengthText = "30";
    form.RoughnessText = " .013";
    form.EntranceLossText = ".5";
    form.ExitLossText = "1";
    form.Shape = ShapeBox - 1;
    form.RiseText = "1.5";
    form.SpanText = "2.4";
    return form;
}

// A Box culvert 2 m wide and 1.5 m high (the barrel of BoxBarrel, the
// outlet invert at 10 m) for each flow description the engine gives, shared
// by the engine tests and the benchmark.
struct RegimeCase {
    std::string flowDesc;
    double length;    // m
    double usInvert;  // m
    double q;         // cms
    double tw;        // m, tailwater head
    double ke;        // entrance loss coefficient
};

inline const RegimeCase RegimeCases[] = {
    {msg::FlowFull, 40, 10.04, 3, 12, 0.5},
    {msg::FlowNormal, 400, 10.4, 3, 10.9841, 0.5},
    {msg::FlowM1Normal, 3000, 13, 3, 11.2, 0.5},
    {msg::FlowM1, 40, 10.04, 3, 11.2, 0.5},
    {msg::FlowM2Full, 2000, 10.2, 3, 9, 0.5},
    {msg::FlowM2Normal, 1000, 11, 3, 9, 0.5},
    {msg::FlowM2, 40, 10.04, 3, 9.5, 0.5},
    {msg::FlowFullM1Normal, 2000, 12, 3, 11.6, 0.5},
    {msg::FlowFullM1, 1000, 11, 3, 11.6, 0.5},
    {msg::FlowS2Normal, 40, 10.2, 3, 9.5, 0.5},
    {msg::FlowS2, 10, 10.5, 3, 9, 0.5},
    {msg::FlowS1, 40, 10.2, 3, 11.0, 0.5},
    {msg::FlowFullS1, 40, 10.2, 3, 11.6, 0.5},
    {msg::FlowS1JumpS2, 100, 10.5, 3, 10.8, 0.5},
    {std::string(msg::FlowS2) + msg::FlowInletControl, 40, 12, 9.5, 9, 0.9},
};

inline Project RegimeProject(const RegimeCase& c) {
    Project p = BoxBarrel(1.5, 2.0, c.length, c.usInvert, 10, c.q, c.tw);
    p.EntLossCoeff = c.ke;
    return p;
}

// The case of a flow description; every description has one.
inline const RegimeCase& RegimeCaseOf(const std::string& flowDesc) {
    for (const RegimeCase& c : RegimeCases) {
        if (c.flowDesc == flowDesc) {
            return c;
        }
    }
    throw std::invalid_argument("no regime case gives " + flowDesc);
}

}  // namespace brookpass::testing
