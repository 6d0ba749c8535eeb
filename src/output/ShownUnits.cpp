/*
 * Converts SI results to the units shown and names CSV columns after those units. The ShowInUnits
 * overloads overwrite what they are given, so they belong on a copy and must run once: a second
 * call would convert converted numbers again. The curve point and allowable level functions return
 * a converted copy instead. Single values go through Show, whose UnitKind argument decides the
 * conversion, so a new field with a unit needs its own Show call here.
 */
#include "output/ShownUnits.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brookpass {
namespace {

void Show(double& value, UnitKind kind, UnitSystem units) {
    value = FromSI(value, kind, units);
}

// An absent value stays absent; nothing is converted in its place.
void Show(std::optional<double>& value, UnitKind kind, UnitSystem units) {
    if (value) {
        Show(*value, kind, units);
    }
}

// Shared by the run and the summary, so both show a crossing alike. The list holds addresses so
// that the loop changes the members themselves. The barrel count has no unit and is left alone.
void ShowCrossing(CrossingFlow& c, UnitSystem units) {
    for (double* discharge : {&c.q, &c.culvertQ, &c.barrelQ, &c.roadQ}) {
        Show(*discharge, UnitKind::Discharge, units);
    }
    Show(c.roadDepth, UnitKind::Length, units);
    Show(c.roadLength, UnitKind::Length, units);
}

struct KeyKind {
    std::string_view key;
    UnitKind kind;
};
// The keys with a unit, in key order for the search.
constexpr KeyKind ResultKeyKinds[] = {
    {"allowable_hw", UnitKind::Elevation},
    {"barrel_q", UnitKind::Discharge},
    {"capacity_q", UnitKind::Discharge},
    {"critical_depth", UnitKind::Length},
    {"culvert_q", UnitKind::Discharge},
    {"freeboard", UnitKind::Length},
    {"governing_hw_el", UnitKind::Elevation},
    {"head_loss", UnitKind::Length},
    {"hw_depth", UnitKind::Length},
    {"hw_el", UnitKind::Elevation},
    {"inlet_check_hw_el", UnitKind::Elevation},
    {"inlet_rating_hw_el", UnitKind::Elevation},
    {"normal_depth", UnitKind::Length},
    {"outlet_depth", UnitKind::Length},
    {"outlet_velocity", UnitKind::Velocity},
    {"q", UnitKind::Discharge},
    {"road_depth", UnitKind::Length},
    {"road_length", UnitKind::Length},
    {"road_q", UnitKind::Discharge},
    {"tw_head_el", UnitKind::Elevation},
    {"tw_level_el", UnitKind::Elevation},
    {"v", UnitKind::Velocity},
    {"vel_ds", UnitKind::Velocity},
    {"vel_us", UnitKind::Velocity},
    {"x", UnitKind::Length},
    {"y", UnitKind::Length},
};

}  // namespace

// A key that is not in the table, such as flow_desc, gives UnitKind::None, and its column name
// then gets no unit.
UnitKind KindOfResultKey(std::string_view key) {
    // The binary search below works only on sorted keys, so an entry added out of order stops the
    // build.
    static_assert(std::is_sorted(std::begin(ResultKeyKinds), std::end(ResultKeyKinds),
                                 [](const KeyKind& a, const KeyKind& b) { return a.key < b.key; }));
    const auto found =
        std::lower_bound(std::begin(ResultKeyKinds), std::end(ResultKeyKinds), key,
                         [](const KeyKind& entry, std::string_view k) { return entry.key < k; });
    // lower_bound gives the first key not less than the one sought, which need not be equal: "hw"
    // lands on "hw_depth" and must still give None.
    return found != std::end(ResultKeyKinds) && found->key == key ? found->kind : UnitKind::None;
}

// Rewrites only the first line, name by name: "q,flow_desc" becomes "q_cfs,flow_desc". Names are
// split at each comma, so none may contain one. The line end and whatever follows it are appended
// unchanged.
std::string CsvHeaderInUnits(std::string_view header, UnitSystem units) {
    if (units == UnitSystem::SI) {
        return std::string(header);
    }
    const std::size_t end = header.find_first_of("\r\n");
    const std::string_view names = header.substr(0, end);
    std::string text;
    for (std::size_t start = 0; start <= names.size();) {
        // The last name has no comma after it; min turns find's npos into the end of the names,
        // and the next start then lies past it and ends the loop.
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string name(names.substr(start, comma - start));
        text += CsvColumnName(name.c_str(), KindOfResultKey(name), units);
        if (comma < names.size()) {
            text += ',';
        }
        start = comma + 1;
    }
    return text + std::string(end == std::string_view::npos ? "" : header.substr(end));
}

void ShowInUnits(Project& project, UnitSystem units) {
    ProjectFromSI(project, units);
}

void ShowInUnits(RunResults& results, UnitSystem units) {
    if (units == UnitSystem::SI) {
        return;
    }
    // Goes over the stored entries rather than counting discharges, so it needs no NumQ and each
    // entry keeps its index.
    for (DischargeSolution& solution : results.discharges) {
        solution = SolutionFromSI(solution, units);
    }
    for (CrossingFlow& c : results.crossings) {
        ShowCrossing(c, units);
    }
}

void ShowInUnits(std::vector<DischargeSummary>& summary, UnitSystem units) {
    if (units == UnitSystem::SI) {
        return;
    }
    for (DischargeSummary& s : summary) {
        Show(s.q, UnitKind::Discharge, units);
        // Members listed by address have to be plain doubles; one that may be absent needs a Show
        // call of its own, which picks the optional overload.
        for (double* length : {&s.hwDepth, &s.outletDepth, &s.freeboard, &s.governingFreeboard}) {
            Show(*length, UnitKind::Length, units);
        }
        for (double* elevation : {&s.governing.profileHWEl, &s.governing.inletRatingHWEl,
                                  &s.governing.hwEl, &s.twHeadEl, &s.twLevelEl}) {
            Show(*elevation, UnitKind::Elevation, units);
        }
        Show(s.outletVelocity, UnitKind::Velocity, units);
        Show(s.channelVelocity, UnitKind::Velocity, units);
        Show(s.inletCheckHWEl, UnitKind::Elevation, units);
        // A difference between two levels is a length, not an elevation.
        Show(s.inletCheckDiff, UnitKind::Length, units);
        Show(s.governing.inletCheckHWEl, UnitKind::Elevation, units);
        ShowCrossing(s.crossing, units);
    }
}

// The point passed in keeps its SI values, and members not converted here are carried over as they
// are.
CurvePoint ShownCurvePoint(const CurvePoint& point, UnitSystem units) {
    CurvePoint shown = point;
    Show(shown.q, UnitKind::Discharge, units);
    Show(shown.twHeadEl, UnitKind::Elevation, units);
    Show(shown.hwEl, UnitKind::Elevation, units);
    Show(shown.inletCheckHWEl, UnitKind::Elevation, units);
    Show(shown.governingHWEl, UnitKind::Elevation, units);
    Show(shown.culvertQ, UnitKind::Discharge, units);
    Show(shown.roadQ, UnitKind::Discharge, units);
    return shown;
}

AllowableLevel ShownAllowable(const AllowableLevel& allowable, UnitSystem units) {
    AllowableLevel shown = allowable;
    Show(shown.hwEl, UnitKind::Elevation, units);
    Show(shown.capacity.q, UnitKind::Discharge, units);
    Show(shown.capacity.hwEl, UnitKind::Elevation, units);
    return shown;
}

std::optional<AllowableLevel> ShownAllowable(const std::optional<AllowableLevel>& allowable,
                                             UnitSystem units) {
    if (!allowable) {
        return std::nullopt;
    }
    // The dereferenced value selects the overload for a plain AllowableLevel, so this does not
    // call itself.
    return ShownAllowable(*allowable, units);
}

void ShowInUnits(PerformanceCurve& curve, UnitSystem units) {
    if (units == UnitSystem::SI) {
        return;
    }
    // Allowable levels are kept apart from the curve and have to be converted with ShownAllowable.
    for (CurvePoint& point : curve.points) {
        point = ShownCurvePoint(point, units);
    }
    Show(curve.lowestCrestEl, UnitKind::Elevation, units);
}

// SI names stay bare, so a header without units means SI. Otherwise the unit's text follows an
// underscore, with a slash spelled out: vel_us in ft/s becomes vel_us_ft_per_s.
std::string CsvColumnName(const char* key, UnitKind kind, UnitSystem units) {
    std::string name = key;
    if (units == UnitSystem::SI || kind == UnitKind::None) {
        return name;
    }
    name += '_';
    for (const char* c = UnitText(kind, units); *c != '\0'; ++c) {
        name += *c == '/' ? std::string("_per_") : std::string(1, *c);
    }
    return name;
}

}  // namespace brookpass
