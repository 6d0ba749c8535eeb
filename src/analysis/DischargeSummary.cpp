#include "analysis/DischargeSummary.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/Channel.h"
#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Section.h"
#include "hydraulics/Tailwater.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"

namespace brookpass {
namespace {

// Decimals of the numbers the warnings name: m and m/s, and ratios.
constexpr int LengthDecimals = 3;
constexpr int RatioDecimals = 2;

double BarrelDischarge(const Project& p, const RunResults& r, int q) {
    const CrossingFlow& c = r.crossings[q];
    return c.barrels > 1 || c.road ? c.barrelQ : p.Discharge[q];
}

// Discharge q of the run and the project around it, for the warning rules,
// and the units their sentences name the numbers in.
struct RunDischarge {
    const Project& p;
    const RunResults& r;
    int q;
    // Of the barrel's discharge at the method's headwater.
    const GoverningHeadwater& governing;
    UnitSystem units;
    // The discharge's name, made at the first warning that names it: most
    // discharges have a warning or two, many none.
    mutable std::optional<std::string> nameText{};
    const std::string& name() const {
        if (!nameText) {
            nameText = msg::DischargeName(q, FromSI(p.Discharge[q], UnitKind::Discharge, units),
                                          UnitText(UnitKind::Discharge, units));
        }
        return *nameText;
    }
    // An SI length or elevation as the sentence shows it, and its unit.
    std::string length(double si) const {
        return PatternText(FromSI(si, UnitKind::Length, units), LengthDecimals);
    }
    const char* lengthUnit() const { return UnitText(UnitKind::Length, units); }
};

using WarningRule = void (*)(const RunDischarge&, std::vector<std::string>& warnings);

// More than the open barrel carries at uniform flow: normal depth at the rise.
void AboveCapacity(const RunDischarge& d, std::vector<std::string>& warnings) {
    if (d.r[d.q].fallbacks.Has(Fallback::NormalDepthAtRise)) {
        warnings.push_back(msg::WarnAboveCapacity(d.name()));
    }
}

void OrificeCoeffOne(const RunDischarge& d, std::vector<std::string>& warnings) {
    if (d.r[d.q].fallbacks.Has(Fallback::OrificeCoeffOne)) {
        warnings.push_back(msg::WarnOrificeCoeffOne(d.name(), PlainNumberText(OrificeKeOffset)));
    }
}

// A headwater lower than at a smaller discharge: the method changes regime
// between them. The smaller discharge named is the one with the highest
// headwater; differences within the iterations' tolerance are not drops.
void FallingHeadwater(const RunDischarge& d, std::vector<std::string>& warnings) {
    const double q = d.p.Discharge[d.q];
    const double hw = d.r[d.q].hwEl;
    int highest = 0;
    for (int other = 1; other <= d.p.NumQ; ++other) {
        if (d.p.Discharge[other] < q && d.r[other].hwEl > hw + NewtonTolerance &&
            (highest == 0 || d.r[other].hwEl > d.r[highest].hwEl)) {
            highest = other;
        }
    }
    if (highest != 0) {
        warnings.push_back(msg::WarnFallingHeadwater(
            d.name(), d.r[d.q].flowDescription(), d.length(d.r[highest].hwEl - hw),
            PlainNumberText(FromSI(d.p.Discharge[highest], UnitKind::Discharge, d.units)),
            d.r[highest].flowDescription(), d.lengthUnit(),
            UnitText(UnitKind::Discharge, d.units)));
    }
}

// Where the engine left its method's ordinary way to reach a result.
void EngineFallbacks(const RunDischarge& d, std::vector<std::string>& warnings) {
    const FallbackSet taken = d.r[d.q].fallbacks;
    if (taken.Empty()) {
        return;
    }
    const std::string& name = d.name();
    if (taken.Has(Fallback::FreeOutfall)) {
        warnings.push_back(msg::WarnFreeOutfallTaken(name));
    }
    if (taken.Has(Fallback::NormalDepthBisected)) {
        warnings.push_back(msg::WarnNormalDepthBisected(name));
    }
    if (taken.Has(Fallback::CriticalDepthBisected)) {
        warnings.push_back(msg::WarnCriticalDepthBisected(name));
    }
    if (taken.Has(Fallback::SteepAtNormalDepth)) {
        const double percent = (DepthBandAbove - 1) * 100;
        warnings.push_back(msg::WarnNearCriticalSteep(name, PlainNumberText(percent) + " %"));
    }
    if (taken.Has(Fallback::StepStoppedFull)) {
        warnings.push_back(msg::WarnStepStopped(name));
    }
}

void TailwaterOutsideBarrel(const RunDischarge& d, std::vector<std::string>& warnings) {
    const double tw = d.p.TWHeadEl[d.q];
    const double soffit = d.p.UsInvertEl + d.p.Rise;
    if (tw < d.p.DsInvertEl) {
        warnings.push_back(msg::WarnTailwaterBelowOutlet(d.name(), d.length(tw),
                                                         d.length(d.p.DsInvertEl), d.lengthUnit()));
    } else if (tw > soffit) {
        warnings.push_back(msg::WarnTailwaterAboveSoffit(d.name(), d.length(tw), d.length(soffit),
                                                         d.lengthUnit()));
    }
}

// A headwater far above the soffit, or above it at all.
void HeadwaterAboveSoffit(const RunDischarge& d, std::vector<std::string>& warnings) {
    const double freeboard = d.r[d.q].freeboard;
    const double ratio = (d.r[d.q].hwEl - d.p.UsInvertEl) / d.p.Rise;
    if (ratio > HighHeadwaterRatio) {
        warnings.push_back(msg::WarnHighHeadwaterRatio(d.name(), PatternText(ratio, RatioDecimals),
                                                       PlainNumberText(HighHeadwaterRatio),
                                                       d.length(-freeboard), d.lengthUnit()));
    } else if (freeboard < 0) {
        warnings.push_back(msg::WarnAboveSoffit(d.name(), d.length(-freeboard), d.lengthUnit()));
    }
}

// A governing headwater (the method's inlet rating on any slope, or the
// inlet check) above the method's own.
void GoverningAbove(const RunDischarge& d, std::vector<std::string>& warnings) {
    const double hw = d.r[d.q].hwEl;
    const GoverningHeadwater& g = d.governing;
    if (g.hwEl - hw > GoverningWarnMargin) {
        warnings.push_back(msg::WarnGoverningAbove(d.name(), d.length(g.hwEl),
                                                   HeadwaterSourceText(g.source),
                                                   d.length(g.hwEl - hw), d.lengthUnit()));
    }
}

// A description with a jump whose outlet depth is below critical: the
// subcritical side never forms in the barrel.
void JumpOutletSupercritical(const RunDischarge& d, std::vector<std::string>& warnings) {
    const DischargeSolution& s = d.r[d.q];
    if (s.regime == FlowRegime::S1JumpS2 && s.outletDepth() < s.criticalDepth) {
        warnings.push_back(msg::WarnJumpOutletSupercritical(
            d.name(), d.length(s.outletDepth()), d.length(s.criticalDepth), d.lengthUnit()));
    }
}

// An outlet velocity above the allowable one the user set scours the
// channel below the outlet unless it is protected or the energy dissipated.
void OutletVelocityAbove(const RunDischarge& d, std::vector<std::string>& warnings) {
    if (!d.p.MaxOutletVelocity) {
        return;
    }
    const double velocity = QuantityValue(d.p, d.r, Quantity::VelocityDs, d.q);
    if (velocity > *d.p.MaxOutletVelocity) {
        const auto shown = [&](double si) {
            return PatternText(FromSI(si, UnitKind::Velocity, d.units), LengthDecimals);
        };
        warnings.push_back(msg::WarnOutletVelocityAbove(d.name(), shown(velocity),
                                                        shown(*d.p.MaxOutletVelocity),
                                                        UnitText(UnitKind::Velocity, d.units)));
    }
}

// Flow over the road of a crossing: how deep and how long, whether the
// tailwater submerges it, and a balance with a lower headwater passed over.
void RoadOvertopped(const RunDischarge& d, std::vector<std::string>& warnings) {
    const CrossingFlow& c = d.r.crossings[d.q];
    if (c.roadQ > 0) {
        warnings.push_back(msg::WarnRoadOvertopped(d.name(), d.length(c.roadDepth),
                                                   d.length(c.roadLength), d.lengthUnit()));
    }
    if (c.submerged) {
        warnings.push_back(msg::WarnRoadSubmerged(d.name()));
    }
    if (c.lowerBalance) {
        warnings.push_back(msg::WarnLowerBalance(d.name()));
    }
}

// The rules in the order their warnings are listed.
constexpr WarningRule WarningRules[] = {
    AboveCapacity,          OrificeCoeffOne,      FallingHeadwater, EngineFallbacks,
    TailwaterOutsideBarrel, HeadwaterAboveSoffit, GoverningAbove,   JumpOutletSupercritical,
    OutletVelocityAbove,    RoadOvertopped,
};

// The tailwater's level and the channel's velocity of a discharge.
void SetTailwaterLevel(const Project& p, int q, DischargeSummary& s) {
    s.twHeadEl = p.TWHeadEl[q];
    s.twLevelEl = s.twHeadEl;
    if (p.TWMethod != TWCalculated) {
        return;
    }
    const NormalFlow flow = ChannelNormalFlow(p, s.q);
    ChannelProps props;
    if (!flow.ok || !ChnSectionAt(p, flow.depth, props) || !(props.ChnArea > 0)) {
        return;
    }
    s.twLevelEl = p.ChnBedEl + flow.depth;
    s.channelVelocity = s.q / props.ChnArea;
}

}  // namespace

std::optional<double> FroudeNumberAt(const Project& project, double depth, double velocity) {
    if (!(depth < project.Rise - FullTolerance)) {
        return std::nullopt;
    }
    const SectionProps section = SectionAt(project, depth);
    if (!(section.SecTopWidth > 0)) {
        return std::nullopt;
    }
    const double froude = velocity / std::sqrt(GravAccel * section.SecArea / section.SecTopWidth);
    return std::isfinite(froude) ? std::optional<double>(froude) : std::nullopt;
}

namespace {

// ownRun: the results are the run of this very barrel (RunProject's), so a
// discharge's solution is the barrel's own at its discharge, and its critical
// depth serves the inlet check.
std::vector<DischargeSummary> Summarize(const Project& p, const RunResults& r,
                                        const PreparedBarrel& barrel, UnitSystem warningUnits,
                                        bool ownRun) {
    const int numQ = std::clamp<int>(p.NumQ, 0, MaxDischarges);
    std::vector<DischargeSummary> summary(static_cast<std::size_t>(numQ));
    for (int q = 1; q <= numQ; ++q) {
        DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        s.q = p.Discharge[q];
        s.flowDesc = r[q].flowDescription();
        s.control = HeadwaterControl(r[q].regime, r[q].control);
        s.hwDepth = r[q].hwEl - p.UsInvertEl;
        s.hwOverD = s.hwDepth / p.Rise;
        s.outletDepth = r[q].profile.y[1];
        s.outletVelocity = QuantityValue(p, r, Quantity::VelocityDs, q);
        s.outletFroude = FroudeNumberAt(p, s.outletDepth, s.outletVelocity);
        s.freeboard = r[q].freeboard;
        const double barrelQ = BarrelDischarge(p, r, q);
        s.governing = ownRun && r[q].q == barrelQ
                          ? GoverningHeadwaterOf(barrel, r[q])
                          : GoverningHeadwaterAt(barrel, barrelQ, r[q].hwEl);
        s.crossing = r.crossings[q];
        s.governingHwOverD = (s.governing.hwEl - p.UsInvertEl) / p.Rise;
        s.governingFreeboard = p.UsInvertEl + p.Rise - s.governing.hwEl;
        s.inletCheckHWEl = s.governing.inletCheckHWEl;
        SetTailwaterLevel(p, q, s);
        if (s.inletCheckHWEl) {
            s.inletCheckDiff = *s.inletCheckHWEl - r[q].hwEl;
        }
        const RunDischarge discharge{p, r, q, s.governing, warningUnits};
        for (WarningRule rule : WarningRules) {
            rule(discharge, s.warnings);
        }
    }
    return summary;
}

}  // namespace

std::vector<DischargeSummary> SummarizeRun(const Project& p, const RunResults& r,
                                           UnitSystem warningUnits) {
    if (p.NumQ <= 0) {
        return {};
    }
    return Summarize(p, r, PreparedBarrel(p), warningUnits, false);
}

std::vector<DischargeSummary> SummarizeRun(const Project& p, const RunResults& r,
                                           const PreparedBarrel& barrel, UnitSystem warningUnits) {
    if (barrel.culvert() == static_cast<const Culvert&>(p)) {
        return Summarize(p, r, barrel, warningUnits, true);
    }
    return SummarizeRun(p, r, warningUnits);
}

std::vector<std::string> RunWarnings(const std::vector<DischargeSummary>& summary) {
    std::vector<std::string> warnings;
    for (const DischargeSummary& s : summary) {
        warnings.insert(warnings.end(), s.warnings.begin(), s.warnings.end());
    }
    return warnings;
}

}  // namespace brookpass
