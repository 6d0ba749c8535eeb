// Flow over the road of a crossing: a broad-crested weir along the crest
// profile, with the discharge coefficient of the road's surface and the
// reduction for a tailwater that submerges the crest.
#pragma once

#include "model/Roadway.h"

namespace brookpass {

// Cr, the roadway's discharge coefficient in foot units (cfs per ft of crest
// per ft^1.5 of head), at a head over the crest (m) on a road of top width
// topWidth (m). A user's coefficient has no curve: ask only for Paved or Gravel.
double RoadCoefficientCr(RoadSurface surface, double head, double topWidth);

// kt, the submergence factor at ht / h, the tailwater's head over the crest
// over the headwater's; 1 where the tailwater stands at or below the crest.
// A user's coefficient takes the Paved curve.
double SubmergenceFactorKt(RoadSurface surface, double submergence);

// Cd (m^0.5/s) at one point of the crest: h and ht are the headwater's and
// the tailwater head's heights above the crest there, m, h > 0.
double RoadWeirCoefficient(const Roadway& road, double h, double ht);

// What the road carries at a headwater elevation, with the tailwater head
// elevation below it.
struct RoadFlow {
    double q = 0;            // m3/s
    double maxDepth = 0;     // m, the greatest depth over the crest
    double length = 0;       // m, the overtopped length of the crest
    bool submerged = false;  // ht / h above 0.8 somewhere on the wetted crest
};

// Q = integral along the crest of Cd(x) h(x)^1.5 dx, where h is the
// headwater's height above the crest. Each straight crest piece makes h
// linear in x and every coefficient a function of h alone, so each piece
// is integrated over h, split at the coefficients' break points and
// integrated adaptively to well within 1e-6 of the exact integral. Nothing
// flows where the overtopping is off or the headwater stays below the crest.
RoadFlow RoadOvertoppingFlow(const Roadway& road, double hwEl, double twHeadEl);

// The road carries at a higher headwater at least this share of what it
// carries at a lower one (the same tailwater). Deeper water never lowers kt
// (ht / h falls) and lowers Cr at one place alone: where the gravel curve
// turns from the head to h / Lr, from at most 3.05 to 2.95 (the Cr tables
// above), so no less than 2.95 / 3.05 = 0.967 of it; 0.95 also covers the
// quadrature's 1e-6.
constexpr double RoadFlowFloorShare = 0.95;

// The lowest point of the crest, m.
double LowestCrestEl(const Roadway& road);

}  // namespace brookpass
