#include "forms/Validate.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// The Box culvert passes every rule; each case breaks some.
Project ValidProject() {
    return testing::BoxProject();
}

void MakeEllipse(Project& p, double rise, double span, double top) {
    p.ShapeCode = ShapeEllipse;
    p.Rise = rise;
    p.Span = span;
    p.TopRadius = top;
}

void MakeUserCulvert(Project& p, std::initializer_list<double> depths) {
    p.ShapeCode = ShapeUser;
    p.UserCulvCount = static_cast<Int16>(depths.size());
    int i = 1;
    for (double d : depths) {
        p.UserCulvDepth[i] = d;
        p.UserCulvTopWidth[i++] = 1;
    }
    p.Rise = p.UserCulvDepth[p.UserCulvCount];
}

void MakeUserChannel(Project& p, std::initializer_list<double> depths) {
    p.ChnShape = ChnUser;
    p.UserChnCount = static_cast<Int16>(depths.size());
    int i = 1;
    for (double d : depths) {
        p.UserChnDepth[i] = d;
        p.UserChnTopWidth[i++] = 2;
    }
}

// A paved road with a sag over the Box, its crest above the inlet invert.
void SetRoad(Project& p) {
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 9;
    p.Road.Crest = {{0, 104}, {40, 103}, {80, 104}};
}

struct RuleCase {
    const char* name;
    std::function<void(Project&)> change;
    int count;
    const char* message;  // nullptr: every rule passes
};

class ValidateRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ValidateRuleTest, CountsBrokenRulesAndKeepsTheLastMessage) {
    const RuleCase& c = GetParam();
    Project p = ValidProject();
    c.change(p);
    const CommandOutcome outcome = ValidateInput(p);
    EXPECT_EQ(outcome.brokenRules, c.count);
    EXPECT_EQ(outcome.ok(), c.count == 0);
    EXPECT_EQ(outcome.message, c.message ? c.message : "");
    EXPECT_EQ(outcome.title, c.message ? "Input Error" : "");
}

const RuleCase RuleCases[] = {
    {"Valid", [](Project&) {}, 0, nullptr},
    {"EqualInverts", [](Project& p) { p.DsInvertEl = p.UsInvertEl; }, 1, msg::RuleInverts},
    {"ZeroLength", [](Project& p) { p.CulvLength = 0; }, 1, msg::RuleLength},
    {"RoughnessLowestPasses", [](Project& p) { p.CulvRough = 0.005; }, 0, nullptr},
    {"RoughnessHighestPasses", [](Project& p) { p.CulvRough = 0.20; }, 0, nullptr},
    {"RoughnessTooHigh", [](Project& p) { p.CulvRough = 0.21; }, 1, msg::RuleCulvRough},
    {"DarcyValuePasses",
     [](Project& p) {
         p.CulvRoughType = RoughDarcy;
         p.CulvRough = 0.02;
     },
     0, nullptr},
    {"SmallHeightFails",
     [](Project& p) {
         p.CulvRoughType = RoughHeight;
         p.CulvRough = 0.001;
     },
     1, msg::RuleCulvRough},
    {"EntranceLoss", [](Project& p) { p.EntLossCoeff = -0.1; }, 1, msg::RuleEntLoss},
    {"ExitLoss", [](Project& p) { p.ExitLossCoeff = 1.1; }, 1, msg::RuleExitLoss},
    {"ZeroRiseOnlyRuleSix",
     [](Project& p) {
         p.ShapeCode = ShapeRound;
         p.Rise = 0;
     },
     1, msg::RuleRisePositive},
    {"RiseOfFiftyPasses", [](Project& p) { p.Rise = 50; }, 0, nullptr},
    {"RiseAboveFifty", [](Project& p) { p.Rise = 50.5; }, 1, msg::RuleRiseMetres},
    {"EllipseZeroSpan", [](Project& p) { MakeEllipse(p, 2, 0, 0); }, 2, msg::RuleSideRadius},
    {"EllipseCircleWrongTop", [](Project& p) { MakeEllipse(p, 2, 2, 1.5); }, 1,
     msg::RuleTopRadiusRound},
    {"EllipseTopTooSmall", [](Project& p) { MakeEllipse(p, 2, 3, 1.4); }, 1,
     msg::RuleTopRadiusLarger},
    {"EllipseNegativeSideRadius", [](Project& p) { MakeEllipse(p, 2, 3, 1.6); }, 1,
     msg::RuleSideRadius},
    {"EllipseWidePasses", [](Project& p) { MakeEllipse(p, 2, 3, 2); }, 0, nullptr},
    {"EllipseTopTooLarge", [](Project& p) { MakeEllipse(p, 3, 2, 1.2); }, 1,
     msg::RuleTopRadiusSmaller},
    {"EllipseTallPasses", [](Project& p) { MakeEllipse(p, 3, 2, 0.8); }, 0, nullptr},
    // A top radius of half the span leaves the side arcs without a radius.
    {"EllipseCircleTop", [](Project& p) { MakeEllipse(p, 2, 2, 1); }, 1, msg::RuleSideRadius},
    {"EllipseHalfSpanTop", [](Project& p) { MakeEllipse(p, 2, 3, 1.5); }, 1, msg::RuleSideRadius},
    {"ArchTooLow",
     [](Project& p) {
         p.ShapeCode = ShapeArch;
         p.Rise = 1;
         p.Span = 2;
     },
     1, msg::RuleArchRise},
    {"ArchNoSpan",
     [](Project& p) {
         p.ShapeCode = ShapeArch;
         p.Span = 0;
     },
     1, msg::RuleSpanPositive},
    {"BoxNoSpan", [](Project& p) { p.Span = -1; }, 1, msg::RuleSpanPositive},
    {"UserOnePair", [](Project& p) { MakeUserCulvert(p, {0}); }, 2, msg::RuleCulvPairs},
    {"UserFirstDepth",
     [](Project& p) {
         MakeUserCulvert(p, {0.1, 1});
     },
     1, msg::RuleCulvFirstDepth},
    {"UserDepthsFall",
     [](Project& p) {
         MakeUserCulvert(p, {0, 1, 1, 2});
     },
     1, msg::RuleCulvDepthsRise},
    {"UserNegativeWidthsCountOnce",
     [](Project& p) {
         MakeUserCulvert(p, {0, 0.5, 1});
         p.UserCulvTopWidth = {0, -1, 2, -0.5};
     },
     1, msg::RuleCulvWidths},
    {"UserWidthsAllZero",
     [](Project& p) {
         MakeUserCulvert(p, {0, 0.5, 1});
         p.UserCulvTopWidth = {0, 0, 0, 0};
     },
     1, msg::RuleCulvArea},
    // Zero widths below and above a wider part still enclose an area.
    {"UserZeroWidthsAroundAnAreaPass",
     [](Project& p) {
         MakeUserCulvert(p, {0, 0.5, 1});
         p.UserCulvTopWidth = {0, 0, 2, 0};
     },
     0, nullptr},
    {"UserDepthsFallAndNoArea",
     [](Project& p) {
         MakeUserCulvert(p, {0, 1, 1});
         p.UserCulvTopWidth = {0, 0, 0, 0};
     },
     2, msg::RuleCulvArea},
    {"UserDepthsRisePass",
     [](Project& p) {
         MakeUserCulvert(p, {0, 0.5, 1, 2});
     },
     0, nullptr},
    {"NoDischarge", [](Project& p) { p.NumQ = 0; }, 1, msg::RuleNumQ},
    {"DischargesZeroAndNegative",
     [](Project& p) {
         p.Discharge = {0, 5, 0, -1};
     },
     2, msg::RuleDischarge},
    {"LengthAndNoDischarge",
     [](Project& p) {
         p.CulvLength = 0;
         p.NumQ = 0;
     },
     2, msg::RuleNumQ},
    {"BedElevation", [](Project& p) { p.ChnBedEl = 0; }, 1, msg::RuleBedEl},
    {"ChannelSlopeOne", [](Project& p) { p.ChnSlope = 1; }, 1, msg::RuleChnSlope},
    {"ChannelRoughness", [](Project& p) { p.ChnRough = 0.41; }, 1, msg::RuleChnRough},
    {"BedWidth", [](Project& p) { p.ChnBedWidth = 0; }, 1, msg::RuleBedWidth},
    {"SideSlope", [](Project& p) { p.ChnSideSlope = -0.5; }, 1, msg::RuleSideSlope},
    {"ChannelOnePair", [](Project& p) { MakeUserChannel(p, {0}); }, 1, msg::RuleChnPairs},
    {"ChannelFirstDepth",
     [](Project& p) {
         MakeUserChannel(p, {1, 2});
     },
     1, msg::RuleChnFirstDepth},
    {"ChannelDepthsFall",
     [](Project& p) {
         MakeUserChannel(p, {0, 2, 1});
     },
     1, msg::RuleChnDepthsRise},
    {"ChannelNegativeWidthsCountOnce",
     [](Project& p) {
         MakeUserChannel(p, {0, 1, 2});
         p.UserChnTopWidth = {0, -2, 4, -6};
     },
     1, msg::RuleChnWidths},
    {"ChannelZeroWidthAtTheBedPasses",
     [](Project& p) {
         MakeUserChannel(p, {0, 1});
         p.UserChnTopWidth = {0, 0, 4};
     },
     0, nullptr},
    {"UserChannelIgnoresBedWidth",
     [](Project& p) {
         MakeUserChannel(p, {0, 1});
         p.ChnBedWidth = 0;
     },
     0, nullptr},
    {"SpecifiedIgnoresChannel",
     [](Project& p) {
         p.TWMethod = TWSpecified;
         p.ChnBedEl = 0;
         p.TWHeadEl = {0, 0, 101, 102};
     },
     0, nullptr},
    {"SpecifiedNegativeHeads",
     [](Project& p) {
         p.TWMethod = TWSpecified;
         p.TWHeadEl = {0, -1, 101, -2};
     },
     2, msg::RuleTailwater},
    {"ManyRulesLastWins",
     [](Project& p) {
         p.DsInvertEl = 200;
         p.Rise = 0;
         p.ChnSlope = 0;
     },
     3, msg::RuleChnSlope},
    // A crossing: the barrels, and the road only where it may be overtopped
    // (the Box's inlet invert is 100.5 m).
    {"NinetyNineBarrelsPass", [](Project& p) { p.Barrels = 99; }, 0, nullptr},
    {"NoBarrel", [](Project& p) { p.Barrels = 0; }, 1, msg::RuleBarrels},
    {"HundredBarrels", [](Project& p) { p.Barrels = 100; }, 1, msg::RuleBarrels},
    {"RoadOffIsNotChecked", [](Project& p) { p.Road.TopWidth = -1; }, 0, nullptr},
    {"RoadPasses", [](Project& p) { SetRoad(p); }, 0, nullptr},
    {"OneCrestPoint",
     [](Project& p) {
         SetRoad(p);
         p.Road.Crest.resize(1);
     },
     1, msg::RuleCrestPairs},
    {"TwentyOneCrestPoints",
     [](Project& p) {
         SetRoad(p);
         p.Road.Crest.clear();
         for (int i = 0; i < 21; ++i) {
             p.Road.Crest.push_back({10.0 * i, 103});
         }
     },
     1, msg::RuleCrestPairs},
    {"StationRepeated",
     [](Project& p) {
         SetRoad(p);
         p.Road.Crest[1].Station = p.Road.Crest[0].Station;
     },
     1, msg::RuleCrestStations},
    {"ZeroTopWidth",
     [](Project& p) {
         SetRoad(p);
         p.Road.TopWidth = 0;
     },
     1, msg::RuleRoadWidth},
    {"UserCdBounds",
     [](Project& p) {
         SetRoad(p);
         p.Road.Surface = RoadSurface::User;
         p.Road.UserCd = 2.0;
     },
     0, nullptr},
    {"UserCdTooLow",
     [](Project& p) {
         SetRoad(p);
         p.Road.Surface = RoadSurface::User;
         p.Road.UserCd = 0.99;
     },
     1, msg::RuleRoadCd},
    {"GravelIgnoresTheUserCd",
     [](Project& p) {
         SetRoad(p);
         p.Road.Surface = RoadSurface::Gravel;
         p.Road.UserCd = 7;
     },
     0, nullptr},
    {"CrestAtTheInvert",
     [](Project& p) {
         SetRoad(p);
         p.Road.Crest = {{0, 100.5}, {50, 99}, {80, 100.5}};
     },
     1, msg::RuleCrestAboveInvert},
    {"RoadRulesCountTogether",
     [](Project& p) {
         SetRoad(p);
         p.Barrels = 0;
         p.Road.TopWidth = -2;
         p.Road.Crest[2].Station = 0;
     },
     3, msg::RuleRoadWidth},
};

INSTANTIATE_TEST_SUITE_P(Rules, ValidateRuleTest, ::testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateTest, ACircularEllipseGetsTheCircleTopRadius) {
    Project p = ValidProject();
    MakeEllipse(p, 2, 2, 1.5);
    EXPECT_FALSE(ValidateInput(p).ok());
    EXPECT_EQ(p.TopRadius, 1);
}

TEST(ValidateTest, RuleSevenSpansTwoLinesWithACarriageReturnAlone) {
    EXPECT_STREQ(msg::RuleRiseMetres,
                 "Culvert rise should be entered in metres!\r"
                 "The maximum rise currently allowed is 50 m.");
}

// A US customary project states the limits that have a unit in feet and
// applies them as stated: the value a message names is accepted, the next
// one refused. n and f keep their ranges.
TEST(ValidateTest, AUsProjectStatesAndAppliesItsLimitsInFeet) {
    const auto feet = [](double ft) { return ToSI(ft, UnitKind::Length, UnitSystem::US); };
    const auto SetUserRoad = [](Project& p, double cd) {
        SetRoad(p);
        p.Road.Surface = RoadSurface::User;
        p.Road.UserCd = ToSI(cd, UnitKind::RoadCoefficient, UnitSystem::US);
    };
    const RuleCase cases[] = {
        {"RiseAtLimit", [&](Project& p) { p.Rise = feet(164.04); }, 0, nullptr},
        {"RiseAbove", [&](Project& p) { p.Rise = feet(164.05); }, 1, msg::RuleRiseFeet},
        {"HeightAtLowest",
         [&](Project& p) {
             p.CulvRoughType = RoughHeight;
             p.CulvRough = feet(0.0164);
         },
         0, nullptr},
        {"HeightBelow",
         [&](Project& p) {
             p.CulvRoughType = RoughHeight;
             p.CulvRough = feet(0.0163);
         },
         1, msg::RuleCulvRoughHeightFeet},
        {"HeightAtHighest",
         [&](Project& p) {
             p.CulvRoughType = RoughHeight;
             p.CulvRough = feet(0.6562);
         },
         0, nullptr},
        {"HeightAbove",
         [&](Project& p) {
             p.CulvRoughType = RoughHeight;
             p.CulvRough = feet(0.6563);
         },
         1, msg::RuleCulvRoughHeightFeet},
        {"ChannelHeightAbove",
         [&](Project& p) {
             p.ChnRoughType = RoughHeight;
             p.ChnRough = feet(1.3124);
         },
         1, msg::RuleChnRoughHeightFeet},
        {"ChannelHeightAtHighest",
         [&](Project& p) {
             p.ChnRoughType = RoughHeight;
             p.ChnRough = feet(1.3123);
         },
         0, nullptr},
        {"ManningKeepsItsRange", [&](Project& p) { p.CulvRough = 0.21; }, 1, msg::RuleCulvRough},
        {"RoadCoefficientAtLowest", [&](Project& p) { SetUserRoad(p, 1.81); }, 0, nullptr},
        {"RoadCoefficientBelow", [&](Project& p) { SetUserRoad(p, 1.8099); }, 1,
         msg::RuleRoadCdFeet},
        {"RoadCoefficientAtHighest", [&](Project& p) { SetUserRoad(p, 3.62); }, 0, nullptr},
        {"RoadCoefficientAbove", [&](Project& p) { SetUserRoad(p, 3.6201); }, 1,
         msg::RuleRoadCdFeet},
        // 2.0 m^0.5/s is 3.6226 ft^0.5/s: past the limit as a US project
        // states it, so refused although an SI project accepts it.
        {"RoadCoefficientAtTheSILimit",
         [&](Project& p) {
             SetRoad(p);
             p.Road.Surface = RoadSurface::User;
             p.Road.UserCd = 2.0;
         },
         1, msg::RuleRoadCdFeet},
    };
    for (const RuleCase& c : cases) {
        Project p = ValidProject();
        p.Units = UnitSystem::US;
        c.change(p);
        const CommandOutcome outcome = ValidateInput(p);
        EXPECT_EQ(outcome.brokenRules, c.count) << c.name;
        EXPECT_EQ(outcome.message, c.message ? c.message : "") << c.name;
    }
    // The same rise in an SI project is refused with the metres' message.
    Project si = ValidProject();
    si.Rise = 50.001;
    EXPECT_EQ(ValidateInput(si).message, msg::RuleRiseMetres);
    EXPECT_STREQ(msg::RuleRiseFeet,
                 "Culvert rise should be entered in feet!\r"
                 "The maximum rise currently allowed is 164.04 ft.");
}

}  // namespace
}  // namespace brookpass
