// Physical and numerical constants of the culvert engine. Each is used
// exactly as written: results are reproducible to the last digit only with
// these values, not with rounder or more precise ones.
#pragma once

namespace brookpass {

constexpr double GravAccel = 9.806;        // m/s2
constexpr double TwiceGravAccel = 19.612;  // m/s2, where 2 g is written
constexpr double UnitWeight = 9806;        // N/m3, water
constexpr double WaterDensity = 1000;      // kg/m3

// Manning's law with its exponents written as decimals, not as 2/3 and 4/3.
constexpr double ManningQExponent = 0.6667;
constexpr double ManningSfExponent = 1.3333;
// The full-barrel friction slope of a submerged mild-slope outlet.
constexpr double ManningSfExponentSubmerged = 1.333;
// The friction loss of a barrel running full: 4/3 rounded to single precision.
constexpr double ManningSfExponentFullFlow = 1.3333334;

constexpr double DarcyFactor = 8;     // C = (8 / f)^0.5
constexpr double LogLawFactor = 2.5;  // C = 2.5 ln(12 R / k)
constexpr double LogLawRatio = 12;

constexpr double TinyDepth = 1e-7;           // m, what a depth of 0 or less becomes
constexpr double FullTolerance = 0.001;      // m, a section this close to its rise is full
constexpr double NewtonStep = 0.001;         // m, forward difference
constexpr double NewtonTolerance = 0.001;    // m, convergence
constexpr int NewtonMaxRounds = 100;         // every Newton iteration stops here
constexpr double MinCriticalDepth = 0.01;    // m
constexpr double NormalAtCrownBand = 0.002;  // m, a normal depth this close to the rise is the rise
constexpr double MinOutletDepth = 0.01;      // m, shallower outlet depths are taken as 0

// Angles, each written as the one place that uses it has it.
constexpr double PiFull = 3.141592654;   // half-angle of a full Round section
constexpr double HalfPiArccos = 1.5708;  // in the arccos form arctan(-c / sqrt(1 - c c)) + pi/2
constexpr double HalfPiEllipse = 1.570796327;  // side-arc angle of the Ellipse
constexpr double HalfPiArchCrown = 1.57075;    // Arch angle at and above the crown

constexpr int CentroidStrips = 20;
constexpr int WeirStrips = 20;
constexpr double WeirCoeff = 0.6;
constexpr double OrificeKeOffset = 0.04;

// Computed profiles hold 20 points: the start, the steps, and an end point.
constexpr int ProfilePoints = 20;
// The step method never has to reach normal depth itself: a curve falling
// towards it ends 1 % above it, a curve rising towards it 1 % below. An S1
// curve ends 1 % above critical depth, and a critical depth within 1 % above
// normal depth leaves an S2 curve too short to step.
constexpr double DepthBandAbove = 1.01;
constexpr double DepthBandBelow = 0.99;
// A normal depth at this share of the rise or more fills the barrel.
constexpr double FullNormalShare = 0.99;
// m: where a profile that outruns the barrel gets its end point, beyond the
// last step, only for the interpolation.
constexpr double BeyondBarrel = 0.1;
// The outlet depth of a free outfall: the tailwater does not control.
constexpr double FreeOutfallDepth = 0;

// The inlet rating: head 0 and ten weir heads up to the rise, then the
// orifice point at one and a half rises.
constexpr int WeirRatingPoints = 11;
constexpr int InletRatingPoints = 12;
constexpr double OrificeRatingHead = 1.5;  // rises above the invert

// Hydraulic jump: its length is six times the rise of the surface through it.
constexpr double JumpLengthRatio = 6;
constexpr double JumpSearchStep = 1;  // m
// The jump search walks the barrel metre by metre; a barrel longer than this
// is reported rather than searched for ever.
constexpr double JumpSearchMaxLength = 1e6;  // m

}  // namespace brookpass
