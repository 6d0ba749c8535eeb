#include "model/Units.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {
namespace {

// The value in the system's units with the fewest significant digits that
// converts back to exactly the SI value, so that an input typed in feet comes
// back as typed and an SI input stored in feet reads back to the same SI
// double; where no decimal of up to 17 digits does (a factor below 1 leaves
// some SI doubles without a preimage), the plain quotient.
double ShortestFromSI(double si, UnitKind kind, UnitSystem system) {
    const double value = FromSI(si, kind, system);
    if (SIPerUnit(kind, system) == 1 || !std::isfinite(value) || value == 0) {
        return value;
    }
    constexpr int MaxSignificantDigits = 17;
    // The quotient may be a few units in the last place off the double whose
    // product is the SI value (a number read from a US file is one): its
    // neighbours are tried too, nearest first.
    constexpr std::size_t NeighbourSteps = 3;
    std::array<double, 2 * NeighbourSteps + 1> near{value};
    for (std::size_t i = 1; i < near.size(); i += 2) {
        near[i] = std::nextafter(i == 1 ? value : near[i - 2], -HUGE_VAL);
        near[i + 1] = std::nextafter(i == 1 ? value : near[i - 1], HUGE_VAL);
    }
    char text[40];
    for (int digits = 1; digits <= MaxSignificantDigits; ++digits) {
        for (const double base : near) {
            const auto written = std::to_chars(text, text + sizeof text, base,
                                               std::chars_format::scientific, digits - 1);
            double candidate = 0;
            const auto read = std::from_chars(text, written.ptr, candidate);
            if (read.ec == std::errc() && ToSI(candidate, kind, system) == si) {
                return candidate;
            }
        }
    }
    return value;
}

// Converts one value in place, the direction by the sign of the exponent:
// +1 from the system's units to SI, -1 from SI to them.
void Convert(double& value, UnitKind kind, UnitSystem system, int toSI) {
    value = toSI > 0 ? ToSI(value, kind, system) : ShortestFromSI(value, kind, system);
}

template <int N>
void Convert(RealArray<N>& values, int count, UnitKind kind, UnitSystem system, int toSI) {
    for (int i = 1; i <= count && i <= N; ++i) {
        Convert(values[i], kind, system, toSI);
    }
}

// Every number of the project, each by its kind. A pair count outside its
// range converts the pairs the arrays hold; pairs beyond the count are not
// read by anything and stay as they are.
void ConvertProject(Project& p, UnitSystem system, int toSI) {
    if (system == UnitSystem::SI) {
        return;
    }
    Convert(p.UsInvertEl, UnitKind::Elevation, system, toSI);
    Convert(p.DsInvertEl, UnitKind::Elevation, system, toSI);
    Convert(p.CulvLength, UnitKind::Length, system, toSI);
    Convert(p.CulvRough, RoughnessKind(p.CulvRoughType), system, toSI);
    Convert(p.Rise, UnitKind::Length, system, toSI);
    Convert(p.Span, UnitKind::Length, system, toSI);
    Convert(p.TopRadius, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserCulvDepth, p.UserCulvCount, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserCulvTopWidth, p.UserCulvCount, UnitKind::Length, system, toSI);
    Convert(p.ChnBedWidth, UnitKind::Length, system, toSI);
    Convert(p.ChnBedEl, UnitKind::Elevation, system, toSI);
    Convert(p.ChnRough, RoughnessKind(p.ChnRoughType), system, toSI);
    Convert<MaxPairs>(p.UserChnTopWidth, p.UserChnCount, UnitKind::Length, system, toSI);
    Convert<MaxPairs>(p.UserChnDepth, p.UserChnCount, UnitKind::Length, system, toSI);
    Convert<MaxDischarges>(p.Discharge, p.NumQ, UnitKind::Discharge, system, toSI);
    Convert<MaxDischarges>(p.TWHeadEl, p.NumQ, UnitKind::Elevation, system, toSI);
    if (p.MaxOutletVelocity) {
        Convert(*p.MaxOutletVelocity, UnitKind::Velocity, system, toSI);
    }
    Convert(p.Road.TopWidth, UnitKind::Length, system, toSI);
    Convert(p.Road.UserCd, UnitKind::RoadCoefficient, system, toSI);
    for (CrestPoint& point : p.Road.Crest) {
        Convert(point.Station, UnitKind::Length, system, toSI);
        Convert(point.Elevation, UnitKind::Elevation, system, toSI);
    }
}

struct LabelUnit {
    const char* si;
    const char* us;
};
// The unit texts as the message table's labels bracket them.
constexpr LabelUnit LabelUnits[] = {
    {"(m)", "(ft)"},   {"(cms)", "(cfs)"},          {"(m/s)", "(ft/s)"},
    {"(m2)", "(ft2)"}, {"(m^0.5/s)", "(ft^0.5/s)"},
};

}  // namespace

double ShownFromSI(double si, UnitKind kind, UnitSystem system) {
    return ShortestFromSI(si, kind, system);
}

double SqrtMetresPerFoot() {
    static const double root = std::sqrt(MetresPerFoot);
    return root;
}

double SIPerUnit(UnitKind kind, UnitSystem system) {
    if (system == UnitSystem::SI) {
        return 1;
    }
    switch (kind) {
        case UnitKind::Length:
        case UnitKind::DepthWidth:
        case UnitKind::Elevation:
        case UnitKind::Velocity:
        case UnitKind::RoughnessHeight:
            return MetresPerFoot;
        case UnitKind::Discharge:
            return CubicMetresPerCubicFoot;
        case UnitKind::RoadCoefficient:
            return SqrtMetresPerFoot();
        case UnitKind::Area:
            return MetresPerFoot * MetresPerFoot;
        case UnitKind::None:
            break;
    }
    return 1;
}

// Dividing and multiplying by the one factor makes the two directions
// inverse to within a unit in the last place, so that a value typed in feet,
// held in metres and shown in feet again reads as typed.
double FromSI(double si, UnitKind kind, UnitSystem system) {
    const double factor = SIPerUnit(kind, system);
    return factor == 1 ? si : si / factor;
}

double ToSI(double value, UnitKind kind, UnitSystem system) {
    const double factor = SIPerUnit(kind, system);
    return factor == 1 ? value : value * factor;
}

const char* UnitText(UnitKind kind, UnitSystem system) {
    const bool us = system == UnitSystem::US;
    switch (kind) {
        case UnitKind::Length:
        case UnitKind::DepthWidth:
        case UnitKind::Elevation:
        case UnitKind::RoughnessHeight:
            return us ? "ft" : "m";
        case UnitKind::Discharge:
            return us ? "cfs" : "cms";
        case UnitKind::Velocity:
            return us ? "ft/s" : "m/s";
        case UnitKind::RoadCoefficient:
            return us ? "ft^0.5/s" : "m^0.5/s";
        case UnitKind::Area:
            return us ? "ft2" : "m2";
        case UnitKind::None:
            break;
    }
    return "";
}

const char* UnitSystemKey(UnitSystem system) {
    return system == UnitSystem::US ? "US" : "SI";
}

std::optional<UnitSystem> UnitSystemFromKey(std::string_view key) {
    std::string upper;
    for (const char c : key) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper == "SI") {
        return UnitSystem::SI;
    }
    if (upper == "US") {
        return UnitSystem::US;
    }
    return std::nullopt;
}

UnitKind RoughnessKind(int roughType) {
    return roughType == RoughHeight ? UnitKind::RoughnessHeight : UnitKind::None;
}

void ProjectToSI(Project& project, UnitSystem from) {
    ConvertProject(project, from, +1);
}

void ProjectFromSI(Project& project, UnitSystem to) {
    ConvertProject(project, to, -1);
}

DischargeSolution SolutionFromSI(const DischargeSolution& solution, UnitSystem to) {
    DischargeSolution s = solution;
    if (to == UnitSystem::SI) {
        return s;
    }
    s.q = FromSI(s.q, UnitKind::Discharge, to);
    for (double* length :
         {&s.twHeadEl, &s.normalDepth, &s.criticalDepth, &s.hwEl, &s.headLoss, &s.freeboard}) {
        *length = FromSI(*length, UnitKind::Length, to);
    }
    for (int i = 1; i <= s.profile.count && i <= MaxStations; ++i) {
        s.profile.x[i] = FromSI(s.profile.x[i], UnitKind::Length, to);
        s.profile.y[i] = FromSI(s.profile.y[i], UnitKind::Length, to);
        s.profile.v[i] = FromSI(s.profile.v[i], UnitKind::Velocity, to);
    }
    return s;
}

std::string LabelInUnits(std::string_view label, UnitSystem system) {
    std::string text(label);
    if (system == UnitSystem::SI) {
        return text;
    }
    for (const LabelUnit& unit : LabelUnits) {
        const std::string_view si = unit.si;
        for (std::size_t at = text.find(si); at != std::string::npos;
             at = text.find(si, at + std::string_view(unit.us).size())) {
            text.replace(at, si.size(), unit.us);
        }
    }
    return text;
}

}  // namespace brookpass
