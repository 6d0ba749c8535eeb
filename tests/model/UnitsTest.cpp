#include "model/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A decimal in feet or cfs converts as its exact product with the factor,
// rounded once: the expected SI texts are the products worked by hand, and
// the double nearest each. Where the double product of the nearest doubles
// rounds otherwise (0.1 ft, 1.3 ft, 0.0164 ft, 2.2 cfs), the exact one
// still holds.
// The shortest decimal that gives the SI value back is the text typed.
TEST(UnitsTest, DecimalsConvertExactlyAndComeBackAsTyped) {
    struct Case {
        const char* typed;
        UnitKind kind;
        const char* exactSI;
    };
    const Case cases[] = {
        {"4", UnitKind::DepthWidth, "1.2192"},
        {"50", UnitKind::Length, "15.24"},
        {"0.1", UnitKind::Length, "0.03048"},
        {"1.3", UnitKind::Elevation, "0.39624"},
        {"164.04", UnitKind::DepthWidth, "49.999392"},
        {"0.0164", UnitKind::RoughnessHeight, "0.00499872"},
        {"125", UnitKind::Discharge, "3.5396058240"},
        {"2.2", UnitKind::Discharge, "0.0622970625024"},
        {"12.5", UnitKind::Velocity, "3.81"},
        {"-2.75", UnitKind::Elevation, "-0.8382"},
        {"1e-7", UnitKind::Length, "3.048e-8"},
        {"2.5e+30", UnitKind::Discharge, "7.07921164800e+28"},
        {"0.012", UnitKind::None, "0.012"},
    };
    for (const Case& c : cases) {
        const double si = Read(c.exactSI);
        EXPECT_EQ(DecimalToSI(c.typed, c.kind, US), si) << c.typed;
        EXPECT_EQ(ToSI(Read(c.typed), c.kind, US), si) << c.typed;
        const std::string back = DecimalFromSI(si, c.kind, US);
        EXPECT_EQ(Read(back), Read(c.typed)) << c.typed << " came back as " << back;
        EXPECT_LE(back.size(), std::string(c.typed).size() + 1) << back;
    }
    // The double products of the nearest doubles miss these by a unit in
    // the last place: the exact conversion is not the product.
    EXPECT_NE(0.1 * 0.3048, Read("0.03048"));
    EXPECT_NE(2.2 * 0.028316846592, Read("0.0622970625024"));
    // Forms of one decimal convert alike; a text that is no decimal, none.
    for (const char* text : {"4", " 4.000 ", "+4", "4e0", ".4E1", "0004"}) {
        EXPECT_EQ(DecimalToSI(text, UnitKind::Length, US), 1.2192) << text;
    }
    for (const char* text : {"", "ft", "4ft", "1e", ".", "0x1p2", "nan", "1,5"}) {
        EXPECT_FALSE(DecimalToSI(text, UnitKind::Length, US)) << text;
    }
    EXPECT_EQ(DecimalFromSI(0.05, UnitKind::None, US), "0.05");
    EXPECT_EQ(DecimalFromSI(1.2192, UnitKind::Length, SI), "1.2192");
    EXPECT_EQ(DecimalFromSI(3.048e-8, UnitKind::Length, US), "1e-07");
}

// Any SI double stored in feet or cfs reads back as the very double: a
// spread of magnitudes, each at random digits, with the boundary cases of
// the binades (powers of two, where the interval that rounds to a double is
// lopsided) and their neighbours.
TEST(UnitsTest, EverySIDoubleSurvivesItsShortestTextInFeet) {
    std::mt19937_64 random(20261214);
    std::vector<double> values;
    for (int power = -12; power <= 12; ++power) {
        const double scale = std::pow(10.0, power);
        for (int i = 0; i < 400; ++i) {
            values.push_back(scale * std::uniform_real_distribution<double>(1, 10)(random));
        }
        const double two = std::ldexp(1.0, 3 * power);
        values.insert(values.end(), {two, std::nextafter(two, 0.0), std::nextafter(two, 1e300)});
    }
    for (const double si : values) {
        for (const UnitKind kind : {UnitKind::Length, UnitKind::Discharge, UnitKind::Area}) {
            for (const double signed_ : {si, -si}) {
                const std::string text = DecimalFromSI(signed_, kind, US);
                const std::optional<double> back = DecimalToSI(text, kind, US);
                ASSERT_TRUE(back) << text;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(*back),
                          std::bit_cast<std::uint64_t>(signed_))
                    << text;
                // 17 significant digits always suffice.
                std::string digits = text.substr(0, text.find('e'));
                std::erase_if(digits, [](char c) { return c == '-' || c == '.'; });
                digits.erase(0, digits.find_first_not_of('0'));
                digits.erase(digits.find_last_not_of('0') + 1);
                ASSERT_LE(digits.size(), 17u) << text;
            }
        }
        // The road's coefficient: the double product, read back as the double
        // wherever a double in ft^0.5/s has it as its product.
        const double cd = Read(DecimalFromSI(si, UnitKind::RoadCoefficient, US));
        const double product = cd * SqrtMetresPerFoot();
        EXPECT_LE(std::abs(product - si), std::abs(si) * 2.3e-16) << si;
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
