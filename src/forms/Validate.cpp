#include "forms/Validate.h"

#include "model/Messages.h"

namespace brookpass {
namespace {

constexpr double MinCulvRough = 0.005;
constexpr double MaxCulvRough = 0.20;
constexpr double MinChnRough = 0.005;
constexpr double MaxChnRough = 0.40;
// A user's weir coefficient for the road, m^0.5/s: the range of broad-crested
// weirs and road embankments, about 2.6 to 3.1 in foot units for roads
// (FHWA HDS-5, figure III-11) times sqrt(0.3048), widened to whole bounds.
constexpr double MinRoadCd = 1.0;
constexpr double MaxRoadCd = 2.0;
constexpr double MaxRise = 50;  // m: a larger rise was most likely typed in another unit
// The same limits as a US customary project states and applies them: 50 m
// and the roughness heights of 5, 200 and 400 mm in feet (1 ft = 0.3048 m),
// the road's coefficients in ft^0.5/s (divided by sqrt(0.3048): 1.8113 and
// 3.6226), rounded as the messages show them, so that the value a message
// names is the value the rule accepts. Each is compared with the value as
// the project stores it in feet (StoredFromSI), so a value typed at the
// limit is accepted.
constexpr double MaxRiseFeet = 164.04;
constexpr double MinRoughHeightFeet = 0.0164;
constexpr double MaxCulvRoughHeightFeet = 0.6562;
constexpr double MaxChnRoughHeightFeet = 1.3123;
constexpr double MinRoadCdFeet = 1.81;
constexpr double MaxRoadCdFeet = 3.62;

class RuleCheck {
  public:
    // Counts the rule when it is broken; returns whether it was.
    bool Fails(bool broken, const char* message) {
        if (broken) {
            ++broken_;
            message_ = message;
        }
        return broken;
    }

    // Ok, or an "Input Error" with the last broken rule's message.
    CommandOutcome Outcome() const {
        return broken_ == 0 ? CommandOutcome{} : InputFailure(message_, broken_);
    }

  private:
    int broken_ = 0;
    const char* message_ = "";
};

// Whether the depths of pairs 1..count rise strictly: the section geometry
// divides by the difference of consecutive depths.
bool DepthsRise(const RealArray<MaxPairs>& depths, int count) {
    for (int i = 2; i <= count; ++i) {
        if (depths[i] <= depths[i - 1]) {
            return false;
        }
    }
    return true;
}

bool AnyNegative(const RealArray<MaxPairs>& widths, int count) {
    for (int i = 1; i <= count; ++i) {
        if (widths[i] < 0) {
            return true;
        }
    }
    return false;
}

// Whether pairs 1..count, two or more, are all of zero width: a section
// without area, whose flow velocity has no value.
bool NoArea(const RealArray<MaxPairs>& widths, int count) {
    if (count < 2) {
        return false;  // too few pairs, a rule of its own
    }
    for (int i = 1; i <= count; ++i) {
        if (widths[i] != 0) {
            return false;
        }
    }
    return true;
}

bool OutsideRange(double value, double lo, double hi) {
    return value < lo || value > hi;
}

// The range of a roughness value and the messages that state it.
struct RoughRule {
    double minSI;
    double maxSI;
    double maxFeet;
    const char* message;
    const char* feetMessage;
};
constexpr RoughRule CulvRoughRule = {MinCulvRough, MaxCulvRough, MaxCulvRoughHeightFeet,
                                     msg::RuleCulvRough, msg::RuleCulvRoughHeightFeet};
constexpr RoughRule ChnRoughRule = {MinChnRough, MaxChnRough, MaxChnRoughHeightFeet,
                                    msg::RuleChnRough, msg::RuleChnRoughHeightFeet};

// A roughness value against its range: n and f, and a roughness height in
// metres, by the SI limits; a roughness height of a US project by the same
// limits in feet.
void CheckRoughness(const Project& p, double rough, int roughType, const RoughRule& rule,
                    RuleCheck& check) {
    if (p.Units == UnitSystem::US && roughType == RoughHeight) {
        const double feet = StoredFromSI(rough, UnitKind::RoughnessHeight, UnitSystem::US);
        check.Fails(OutsideRange(feet, MinRoughHeightFeet, rule.maxFeet), rule.feetMessage);
    } else {
        check.Fails(OutsideRange(rough, rule.minSI, rule.maxSI), rule.message);
    }
}

void CheckEllipse(Project& p, RuleCheck& check) {
    check.Fails(p.Span <= 0, msg::RuleSpanPositive);
    const double halfSpan = p.Span / 2;
    if (check.Fails(p.Span == p.Rise && p.TopRadius != halfSpan, msg::RuleTopRadiusRound)) {
        p.TopRadius = halfSpan;
        return;
    }
    if (check.Fails(p.TopRadius < halfSpan && p.Span > p.Rise, msg::RuleTopRadiusLarger) ||
        check.Fails(p.TopRadius > halfSpan && p.Span < p.Rise, msg::RuleTopRadiusSmaller)) {
        return;
    }
    // Radius of the side arcs; with a top radius of exactly Span / 2 (the
    // circle among them) it has no value, and the shape cannot be built.
    const double numerator = p.Rise * p.Rise + p.Span * p.Span - 4 * p.Rise * p.TopRadius;
    const double denominator = 4 * p.Span - 8 * p.TopRadius;
    check.Fails(denominator == 0 || numerator / denominator < 0, msg::RuleSideRadius);
}

// The road of a crossing, checked only where it may be overtopped: its crest
// points, stations rising, the top width and a user's coefficient. A crest
// wholly at or below the inlet invert would carry flow before the barrels.
void CheckRoad(const Project& p, RuleCheck& check) {
    const Roadway& road = p.Road;
    if (!road.Overtopping) {
        return;
    }
    const auto count = static_cast<int>(road.Crest.size());
    check.Fails(count < MinCrestPoints || count > MaxCrestPoints, msg::RuleCrestPairs);
    bool rising = true;
    bool above = false;
    for (int i = 0; i < count; ++i) {
        const CrestPoint& point = road.Crest[static_cast<std::size_t>(i)];
        if (i > 0 && !(point.Station > road.Crest[static_cast<std::size_t>(i - 1)].Station)) {
            rising = false;
        }
        above = above || point.Elevation > p.UsInvertEl;
    }
    check.Fails(!rising, msg::RuleCrestStations);
    check.Fails(!(road.TopWidth > 0), msg::RuleRoadWidth);
    if (p.Units == UnitSystem::US) {
        const double cd = StoredFromSI(road.UserCd, UnitKind::RoadCoefficient, UnitSystem::US);
        check.Fails(
            road.Surface == RoadSurface::User && !(cd >= MinRoadCdFeet && cd <= MaxRoadCdFeet),
            msg::RuleRoadCdFeet);
    } else {
        check.Fails(road.Surface == RoadSurface::User &&
                        !(road.UserCd >= MinRoadCd && road.UserCd <= MaxRoadCd),
                    msg::RuleRoadCd);
    }
    check.Fails(count > 0 && !above, msg::RuleCrestAboveInvert);
}

}  // namespace

CommandOutcome ValidateInput(Project& p) {
    RuleCheck check;
    check.Fails(p.UsInvertEl <= p.DsInvertEl, msg::RuleInverts);
    check.Fails(p.CulvLength <= 0, msg::RuleLength);
    CheckRoughness(p, p.CulvRough, p.CulvRoughType, CulvRoughRule, check);
    check.Fails(p.EntLossCoeff < 0 || p.EntLossCoeff > 1, msg::RuleEntLoss);
    check.Fails(p.ExitLossCoeff < 0 || p.ExitLossCoeff > 1, msg::RuleExitLoss);
    check.Fails(p.Rise <= 0, msg::RuleRisePositive);
    if (p.Units == UnitSystem::US) {
        check.Fails(StoredFromSI(p.Rise, UnitKind::DepthWidth, UnitSystem::US) > MaxRiseFeet,
                    msg::RuleRiseFeet);
    } else {
        check.Fails(p.Rise > MaxRise, msg::RuleRiseMetres);
    }
    switch (p.ShapeCode) {
        case ShapeEllipse:
            CheckEllipse(p, check);
            break;
        case ShapeArch:
            check.Fails(p.Rise <= 0.5 * p.Span, msg::RuleArchRise);
            check.Fails(p.Span <= 0, msg::RuleSpanPositive);
            break;
        case ShapeBox:
            check.Fails(p.Span <= 0, msg::RuleSpanPositive);
            break;
        case ShapeUser:
            check.Fails(p.UserCulvCount < 2, msg::RuleCulvPairs);
            check.Fails(p.UserCulvDepth[1] != 0, msg::RuleCulvFirstDepth);
            check.Fails(!DepthsRise(p.UserCulvDepth, p.UserCulvCount), msg::RuleCulvDepthsRise);
            check.Fails(AnyNegative(p.UserCulvTopWidth, p.UserCulvCount), msg::RuleCulvWidths);
            check.Fails(NoArea(p.UserCulvTopWidth, p.UserCulvCount), msg::RuleCulvArea);
            break;
        default:
            break;
    }
    check.Fails(p.NumQ <= 0, msg::RuleNumQ);
    for (int i = 1; i <= p.NumQ; ++i) {
        check.Fails(p.Discharge[i] <= 0, msg::RuleDischarge);
    }
    if (p.TWMethod == TWCalculated) {
        check.Fails(p.ChnBedEl <= 0, msg::RuleBedEl);
        check.Fails(p.ChnSlope <= 0 || p.ChnSlope >= 1, msg::RuleChnSlope);
        CheckRoughness(p, p.ChnRough, p.ChnRoughType, ChnRoughRule, check);
        if (p.ChnShape == ChnRectangular || p.ChnShape == ChnTrapezoidal) {
            check.Fails(p.ChnBedWidth <= 0, msg::RuleBedWidth);
        }
        if (p.ChnShape == ChnTrapezoidal) {
            check.Fails(p.ChnSideSlope < 0, msg::RuleSideSlope);
        }
        if (p.ChnShape == ChnUser) {
            check.Fails(p.UserChnCount < 2, msg::RuleChnPairs);
            check.Fails(p.UserChnDepth[1] != 0, msg::RuleChnFirstDepth);
            check.Fails(!DepthsRise(p.UserChnDepth, p.UserChnCount), msg::RuleChnDepthsRise);
            check.Fails(AnyNegative(p.UserChnTopWidth, p.UserChnCount), msg::RuleChnWidths);
        }
    }
    if (p.TWMethod == TWSpecified) {
        for (int i = 1; i <= p.NumQ; ++i) {
            check.Fails(p.TWHeadEl[i] < 0, msg::RuleTailwater);
        }
    }
    check.Fails(p.Barrels < 1 || p.Barrels > MaxBarrels, msg::RuleBarrels);
    CheckRoad(p, check);
    return check.Outcome();
}

}  // namespace brookpass
