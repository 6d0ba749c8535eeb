#include "model/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Messages.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

constexpr UnitSystem SI = UnitSystem::SI;
constexpr UnitSystem US = UnitSystem::US;

// The factors are the exact definitions, and a cubic foot is the cube of the
// foot to the last digit the literal gives.
TEST(UnitsTest, FactorsAreTheExactDefinitions) {
    EXPECT_EQ(SIPerUnit(UnitKind::Length, US), 0.3048);
    EXPECT_EQ(SIPerUnit(UnitKind::Elevation, US), 0.3048);
    EXPECT_EQ(SIPerUnit(UnitKind::Velocity, US), 0.3048);
    EXPECT_EQ(SIPerUnit(UnitKind::RoughnessHeight, US), 0.3048);
    EXPECT_EQ(SIPerUnit(UnitKind::Discharge, US), 0.028316846592);
    EXPECT_DOUBLE_EQ(SIPerUnit(UnitKind::Discharge, US), 0.3048 * 0.3048 * 0.3048);
    EXPECT_NEAR(SIPerUnit(UnitKind::RoadCoefficient, US), 0.55208694967, 1e-11);
    EXPECT_EQ(SIPerUnit(UnitKind::None, US), 1);
    for (const UnitKind kind : {UnitKind::None, UnitKind::Length, UnitKind::Discharge,
                                UnitKind::Velocity, UnitKind::RoadCoefficient}) {
        EXPECT_EQ(SIPerUnit(kind, SI), 1);
        EXPECT_EQ(FromSI(1.2345, kind, SI), 1.2345);
        EXPECT_EQ(ToSI(1.2345, kind, SI), 1.2345);
    }
}

TEST(UnitsTest, ConversionsOfPublishedValues) {
    struct Case {
        UnitKind kind;
        double us;
        double si;
    };
    const Case cases[] = {
        {UnitKind::Length, 1, 0.3048},
        {UnitKind::Length, 164.04199475065616, 50},  // the largest rise allowed
        {UnitKind::RoughnessHeight, 0.016404199475065617, 0.005},
        {UnitKind::Discharge, 125, 3.5396058240},      // 125 cfs
        {UnitKind::Discharge, 35.314666721488590, 1},  // 1 m3/s in cfs
        {UnitKind::Velocity, 10, 3.048},
        // A paved road's 1.66 m^0.5/s is some 3.0 ft^0.5/s.
        {UnitKind::RoadCoefficient, 3.0067727574092062, 1.66},
        {UnitKind::None, 0.013, 0.013},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ToSI(c.us, c.kind, US), c.si, 1e-12 * c.si) << c.us;
        EXPECT_NEAR(FromSI(c.si, c.kind, US), c.us, 1e-9 * c.us) << c.si;
    }
}

TEST(UnitsTest, UnitTextsKeepTheProgramsSITexts) {
    EXPECT_STREQ(UnitText(UnitKind::Length, SI), "m");
    EXPECT_STREQ(UnitText(UnitKind::Discharge, SI), "cms");
    EXPECT_STREQ(UnitText(UnitKind::Velocity, SI), "m/s");
    EXPECT_STREQ(UnitText(UnitKind::Length, US), "ft");
    EXPECT_STREQ(UnitText(UnitKind::Elevation, US), "ft");
    EXPECT_STREQ(UnitText(UnitKind::Discharge, US), "cfs");
    EXPECT_STREQ(UnitText(UnitKind::Velocity, US), "ft/s");
    EXPECT_STREQ(UnitText(UnitKind::RoadCoefficient, US), "ft^0.5/s");
    EXPECT_STREQ(UnitText(UnitKind::None, US), "");
}

TEST(UnitsTest, KeysNameTheSystems) {
    EXPECT_STREQ(UnitSystemKey(SI), "SI");
    EXPECT_STREQ(UnitSystemKey(US), "US");
    EXPECT_EQ(UnitSystemFromKey("US"), US);
    EXPECT_EQ(UnitSystemFromKey("us"), US);
    EXPECT_EQ(UnitSystemFromKey("si"), SI);
    for (const char* other : {"", "feet", "USA", "S I", "metric"}) {
        EXPECT_EQ(UnitSystemFromKey(other), std::nullopt) << other;
    }
}

TEST(UnitsTest, LabelsNameTheSystemsUnits) {
    const std::pair<std::string, std::string> cases[] = {
        {msg::ClipDischargeHeader, "Q (cfs)"},
        {msg::ClipVelocityUs, "Velocity @ U/S End (ft/s)"},
        {msg::ClipHeadwater, "U/S Head Elevation (ft)"},
        {msg::ProfHeadQ, "Q(cfs)"},
        {msg::ProfHeadX, "X(ft)"},
        {"Area (m2)", "Area (ft2)"},
        {"(m) and (m)", "(ft) and (ft)"},
        {"HW/D", "HW/D"},
    };
    for (const auto& [label, us] : cases) {
        EXPECT_EQ(LabelInUnits(label, US), us);
        EXPECT_EQ(LabelInUnits(label, SI), label);
    }
}

// Every number of a project by its kind: lengths and elevations in feet,
// discharges in cfs, velocities in ft/s, a roughness height in feet and n,
// slopes and coefficients as they are; converting back gives the project.
TEST(UnitsTest, AProjectConvertsFieldByField) {
    Project si = testing::BoxProject();
    si.MaxOutletVelocity = 3.048;
    si.ChnRoughType = RoughHeight;
    si.ChnRough = 0.03048;
    si.Road.TopWidth = 9.144;
    si.Road.UserCd = 1.66;
    si.Road.Crest = {{0, 103.632}, {30.48, 103.9368}};
    Project us = si;
    ProjectFromSI(us, US);
    EXPECT_DOUBLE_EQ(us.UsInvertEl, si.UsInvertEl / 0.3048);
    EXPECT_DOUBLE_EQ(us.Rise, si.Rise / 0.3048);
    EXPECT_DOUBLE_EQ(us.Span, si.Span / 0.3048);
    EXPECT_DOUBLE_EQ(us.CulvLength, si.CulvLength / 0.3048);
    EXPECT_DOUBLE_EQ(us.Discharge[1], si.Discharge[1] / 0.028316846592);
    EXPECT_DOUBLE_EQ(us.ChnBedWidth, si.ChnBedWidth / 0.3048);
    EXPECT_DOUBLE_EQ(us.ChnRough, 0.1);
    EXPECT_DOUBLE_EQ(*us.MaxOutletVelocity, 10);
    EXPECT_DOUBLE_EQ(us.Road.TopWidth, 30);
    EXPECT_DOUBLE_EQ(us.Road.Crest[1].Station, 100);
    EXPECT_DOUBLE_EQ(us.Road.Crest[1].Elevation, 341);
    EXPECT_NEAR(us.Road.UserCd, 3.0067727574092062, 1e-9);
    // No unit: n, the loss coefficients and the slopes.
    EXPECT_EQ(us.CulvRough, si.CulvRough);
    EXPECT_EQ(us.EntLossCoeff, si.EntLossCoeff);
    EXPECT_EQ(us.ChnSlope, si.ChnSlope);
    EXPECT_EQ(us.ChnSideSlope, si.ChnSideSlope);
    Project back = us;
    ProjectToSI(back, US);
    EXPECT_DOUBLE_EQ(back.Rise, si.Rise);
    EXPECT_DOUBLE_EQ(back.Discharge[3], si.Discharge[3]);
    EXPECT_DOUBLE_EQ(back.Road.UserCd, si.Road.UserCd);
    // An SI project converts to itself.
    Project same = si;
    ProjectFromSI(same, SI);
    EXPECT_EQ(same, si);
}

TEST(UnitsTest, ASolutionConvertsItsNumbersAndKeepsItsDescription) {
    DischargeSolution s;
    s.q = 0.028316846592 * 100;
    s.hwEl = 30.48;
    s.slope = 0.01;
    s.regime = FlowRegime::S2;
    s.profile.count = 2;
    s.profile.x = {0, 0, 3.048};
    s.profile.y = {0, 0.3048, 0.6096};
    s.profile.v = {0, 1.524, 3.048};
    const DischargeSolution us = SolutionFromSI(s, US);
    EXPECT_DOUBLE_EQ(us.q, 100);
    EXPECT_DOUBLE_EQ(us.hwEl, 100);
    EXPECT_EQ(us.slope, 0.01);
    EXPECT_EQ(us.regime, FlowRegime::S2);
    EXPECT_DOUBLE_EQ(us.profile.x[2], 10);
    EXPECT_DOUBLE_EQ(us.profile.y[1], 1);
    EXPECT_DOUBLE_EQ(us.profile.v[2], 10);
    EXPECT_EQ(SolutionFromSI(s, SI), s);
}

}  // namespace
}  // namespace brookpass
