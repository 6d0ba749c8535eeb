// The forms of a project in US customary units: what is typed is read in
// feet and cubic feet per second and stored in SI, by each input's kind, and
// the boxes show the stored SI values in the project's units again.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>

#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "forms/RoadwayForm.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// The factors as published (exact by the 1959 definition of the foot),
// written out here rather than taken from the code under test.
// A typed decimal is stored as its exact product with the factor, rounded
// once: the expected values below are those products written out.
constexpr double Foot = 0.3048;

class FormUnitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ResetProject(project);
        project.Units = UnitSystem::US;
    }

    Project project;
};

using Member = std::function<double(const Project&)>;

struct TypedCase {
    const char* what;
    Member member;
    double expected;  // in SI
};

TEST_F(FormUnitsTest, EachCulvertBoxTypedInFeetIsStoredInMetres) {
    CulvertFormText form = testing::BoxForm();
    form.UsInvertText = "330.5";
    form.DsInvertText = "329.75";
    form.LengthText = "98.4";
    form.RoughnessText = "0.005";  // k, a height
    form.RoughKindIndex = 2;
    form.EntranceLossText = ".5";
    form.ExitLossText = "1";
    form.RiseText = "4.92";
    form.SpanText = "7.87";
    ASSERT_TRUE(ReadCulvertForm(form, project).ok());
    const TypedCase cases[] = {
        {"us invert", [](const Project& p) { return p.UsInvertEl; }, 100.7364},
        {"ds invert", [](const Project& p) { return p.DsInvertEl; }, 100.5078},
        {"length", [](const Project& p) { return p.CulvLength; }, 29.99232},
        {"roughness k", [](const Project& p) { return p.CulvRough; }, 0.001524},
        {"entrance loss", [](const Project& p) { return p.EntLossCoeff; }, 0.5},
        {"exit loss", [](const Project& p) { return p.ExitLossCoeff; }, 1},
        {"rise", [](const Project& p) { return p.Rise; }, 1.499616},
        {"span", [](const Project& p) { return p.Span; }, 2.398776},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(c.member(project), c.expected) << c.what;
    }
}

TEST_F(FormUnitsTest, RoughnessConvertsOnlyAsAHeightOfTheKindChosenOnTheForm) {
    // The kind on the form decides, not the one the project held before.
    const struct {
        int formKind;
        Int16 storedKind;
        double expected;
    } cases[] = {
        {0, RoughHeight, 0.013},       // n has no unit
        {1, RoughHeight, 0.013},       // nor has f
        {2, RoughManning, 0.0039624},  // k is a length
    };
    for (const auto& c : cases) {
        project.CulvRoughType = c.storedKind;
        project.ChnRoughType = c.storedKind;
        CulvertFormText culvert = testing::BoxForm();
        culvert.RoughnessText = "0.013";
        culvert.RoughKindIndex = c.formKind;
        ASSERT_TRUE(ReadCulvertForm(culvert, project).ok());
        EXPECT_EQ(project.CulvRough, c.expected) << "culvert, kind " << c.formKind;

        BoundaryFormText channel;
        channel.DischargeTexts[0] = "100";
        channel.BedWidthText = "6";
        channel.ChannelSlopeText = ".001";
        channel.ChannelRoughnessText = "0.013";
        channel.ChannelRoughKindIndex = c.formKind;
        channel.BedElText = "320";
        ASSERT_TRUE(ReadChannelFields(channel, project).ok());
        EXPECT_EQ(project.ChnRough, c.expected) << "channel, kind " << c.formKind;
    }
}

TEST_F(FormUnitsTest, BoundaryPairsAndRoadBoxesTypedInUsUnitsAreStoredInSI) {
    BoundaryFormText heads;
    heads.DischargeTexts[0] = "125";
    heads.TailwaterTexts[0] = "330.5";
    ASSERT_TRUE(ReadSpecifiedHeads(heads, project).ok());

    BoundaryFormText channel;
    channel.DischargeTexts[0] = "400";
    channel.Trapezoidal = true;
    channel.BedWidthText = "6.5";
    channel.SideSlopeText = "2";
    channel.ChannelSlopeText = ".001";
    channel.ChannelRoughnessText = ".03";
    channel.BedElText = "320.25";
    Project channelProject = project;
    ASSERT_TRUE(ReadChannelFields(channel, channelProject).ok());

    UserSectionFormText pairs;
    pairs.Depth[1] = "0";
    pairs.TopWidthTexts[1] = "3.5";
    pairs.Depth[2] = "4.75";
    pairs.TopWidthTexts[2] = "3.5";
    Project pairsProject = project;
    ASSERT_TRUE(ReadUserSection(pairs, TargetCulvert, pairsProject).ok());

    RoadwayFormText road;
    road.Overtopping = true;
    road.Surface = 2;
    road.TopWidthText = "32.8";
    road.CdText = "3.09";
    road.StationTexts[0] = "0";
    road.ElevationTexts[0] = "336.2";
    road.StationTexts[1] = "150";
    road.ElevationTexts[1] = "335.9";
    Project roadProject = project;
    ASSERT_TRUE(ReadRoadwayForm(road, roadProject).ok());

    const TypedCase cases[] = {
        {"discharge", [&](const Project&) { return project.Discharge[1]; }, 3.539605824},
        {"tailwater", [&](const Project&) { return project.TWHeadEl[1]; }, 100.7364},
        {"channel q", [&](const Project&) { return channelProject.Discharge[1]; }, 11.3267386368},
        {"bed width", [&](const Project&) { return channelProject.ChnBedWidth; }, 1.9812},
        {"side slope", [&](const Project&) { return channelProject.ChnSideSlope; }, 2},
        {"channel slope", [&](const Project&) { return channelProject.ChnSlope; }, 0.001},
        {"channel n", [&](const Project&) { return channelProject.ChnRough; }, 0.03},
        {"bed elevation", [&](const Project&) { return channelProject.ChnBedEl; }, 97.6122},
        {"pair depth", [&](const Project&) { return pairsProject.UserCulvDepth[2]; }, 1.4478},
        {"pair width", [&](const Project&) { return pairsProject.UserCulvTopWidth[2]; }, 1.0668},
        {"rise of pairs", [&](const Project&) { return pairsProject.Rise; }, 1.4478},
        {"road width", [&](const Project&) { return roadProject.Road.TopWidth; }, 9.99744},
        // A weir coefficient carries length^0.5 per second.
        {"road Cd", [&](const Project&) { return roadProject.Road.UserCd; },
         3.09 * std::sqrt(Foot)},
        {"station", [&](const Project&) { return roadProject.Road.Crest[1].Station; }, 45.72},
        {"crest elevation", [&](const Project&) { return roadProject.Road.Crest[1].Elevation; },
         102.38232},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(c.member(project), c.expected) << c.what;
    }
}

// A number typed in feet comes back as typed: the boxes of a US project
// read from these texts show what the same texts show in an SI project.
TEST_F(FormUnitsTest, TheBoxesShowWhatWasTypedInTheProjectsUnits) {
    const char* typed[] = {"330.5", "0.1", "98.4", ".013", "4.92", "1E-4", "12345.678", "0.3"};
    for (const char* text : typed) {
        CulvertFormText form = testing::BoxForm();
        form.UsInvertText = text;
        form.LengthText = text;
        form.RoughnessText = text;
        form.RoughKindIndex = 2;
        form.RiseText = text;
        Project si;
        ResetProject(si);
        ASSERT_TRUE(ReadCulvertForm(form, si).ok());
        ASSERT_TRUE(ReadCulvertForm(form, project).ok());
        EXPECT_EQ(CulvertFormTextOf(project, true), CulvertFormTextOf(si, true)) << text;

        RoadwayFormText road;
        road.Overtopping = true;
        road.Surface = 2;
        road.TopWidthText = text;
        road.CdText = text;
        road.StationTexts[0] = text;
        road.ElevationTexts[0] = text;
        ASSERT_TRUE(ReadRoadwayForm(road, si).ok());
        ASSERT_TRUE(ReadRoadwayForm(road, project).ok());
        EXPECT_EQ(RoadwayFormTextOf(project), RoadwayFormTextOf(si)) << text;
    }
}

// Switching the units of the culvert form: boxes that show the project
// convert from the stored SI values and come back exactly; a number typed
// and not yet taken converts as typed; the rest stay.
TEST_F(FormUnitsTest, SwitchingUnitsConvertsTheStoredValuesAndComesBack) {
    Project si;
    ResetProject(si);
    ASSERT_TRUE(ReadCulvertForm(testing::BoxForm(), si).ok());
    const CulvertFormText shown = CulvertFormTextOf(si, true);
    const CulvertFormText inFeet = CulvertFormTextInUnits(shown, si, true, UnitSystem::US);
    Project us = si;
    us.Units = UnitSystem::US;
    EXPECT_EQ(inFeet, CulvertFormTextOf(us, true));
    EXPECT_EQ(CulvertFormTextInUnits(inFeet, us, true, UnitSystem::SI), shown);
    // The feet shown are the stored metres: read back, the same doubles.
    Project read = us;
    ASSERT_TRUE(ReadCulvertForm(inFeet, read).ok());
    EXPECT_EQ(read, us);

    const struct {
        const char* typed;
        int roughKind;                 // on the form
        std::optional<double> metres;  // what the converted box reads as, none: left as typed
    } cases[] = {
        {"20", 0, 20},
        {" 0.25", 0, 0.25},
        {"", 0, std::nullopt},
        {"abc", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        CulvertFormText typed = shown;
        typed.LengthText = c.typed;
        typed.RoughnessText = "0.002";
        typed.RoughKindIndex = c.roughKind;
        const CulvertFormText converted = CulvertFormTextInUnits(typed, si, true, UnitSystem::US);
        if (c.metres) {
            // Converted to the box's fifteen digits, and back as typed.
            const std::optional<double> feet = ReadNumberText(converted.LengthText);
            ASSERT_TRUE(feet) << converted.LengthText;
            EXPECT_NEAR(*feet * Foot, *c.metres, 1e-14 * *c.metres) << c.typed;
            const CulvertFormText back =
                CulvertFormTextInUnits(converted, us, true, UnitSystem::SI);
            EXPECT_EQ(ReadNumberText(back.LengthText), c.metres) << back.LengthText;
        } else {
            EXPECT_EQ(converted.LengthText, c.typed);
        }
        // An n typed stays as it is; the other boxes show the project.
        EXPECT_EQ(converted.RoughnessText, "0.002");
        EXPECT_EQ(converted.RiseText, inFeet.RiseText);
    }
    CulvertFormText height = shown;
    height.RoughnessText = "0.6096";
    height.RoughKindIndex = 2;
    EXPECT_EQ(CulvertFormTextInUnits(height, si, true, UnitSystem::US).RoughnessText, " 2");
}

}  // namespace
}  // namespace brookpass
