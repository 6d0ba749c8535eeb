// The values a writer shows, converted from the SI the engine and the
// analyses work in to the units they are shown in. Every analysis is done in
// SI first; only its numbers are converted, so that a US customary output
// is the SI output's physics to within the rounding of a double.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DischargeSummary.h"
#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"

namespace brookpass {

// Every number of the record converted in place from SI to the system's
// units; nothing changes for SI. The computed numbers are the plain quotient
// by the unit's exact factor (FromSI). The project's are the numbers its
// file stores (StoredFromSI): a value typed in feet comes back as typed, and
// the writers that show an input to fifteen digits or to every digit show
// the file's digits, where the plain quotient is a unit in the last place
// off and differs in the fifteenth digit of some.
void ShowInUnits(Project& project, UnitSystem units);
void ShowInUnits(RunResults& results, UnitSystem units);
void ShowInUnits(std::vector<DischargeSummary>& summary, UnitSystem units);
// Every point and the road's lowest crest.
void ShowInUnits(PerformanceCurve& curve, UnitSystem units);

// A record as a writer shows it: for SI the record itself, referred to and
// never copied, since its numbers are already those shown; for another
// system a copy of its own with every number converted (ShowInUnits). A
// writer makes one at its entry and hands `*shown` to what it calls. The
// SI record must outlive it, so a temporary is refused; and so is the
// record of a temporary Shown, which would be gone with it.
template <typename T>
class Shown {
  public:
    Shown(const T& si, UnitSystem units) : si_(&si), units_(units) {
        if (units != UnitSystem::SI) {
            copy_.emplace(si);
            ShowInUnits(*copy_, units);
        }
    }
    Shown(const T&&, UnitSystem) = delete;

    Shown(Shown&&) = default;
    Shown& operator=(Shown&&) = default;
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    ~Shown() = default;

    const T& get() const& { return copy_ ? *copy_ : *si_; }
    const T& get() const&& = delete;
    const T& operator*() const& { return get(); }
    const T& operator*() const&& = delete;
    const T* operator->() const& { return &get(); }
    const T* operator->() const&& = delete;
    // The units the numbers are in.
    UnitSystem units() const { return units_; }

  private:
    const T* si_;
    UnitSystem units_;
    std::optional<T> copy_;
};

// A project and its run as a writer shows them, both in one system. As with
// Shown, the SI records must outlive it and temporaries are refused.
struct ShownRun {
    ShownRun(const Project& siProject, const RunResults& siResults, UnitSystem units)
        : project(siProject, units), results(siResults, units) {}
    ShownRun(const Project&&, const RunResults&, UnitSystem) = delete;
    ShownRun(const Project&, const RunResults&&, UnitSystem) = delete;

    Shown<Project> project;
    Shown<RunResults> results;
};

// The same with the performance curve drawn and read from them.
struct ShownCurveRun : ShownRun {
    ShownCurveRun(const Project& siProject, const RunResults& siResults,
                  const PerformanceCurve& siCurve, UnitSystem units)
        : ShownRun(siProject, siResults, units), curve(siCurve, units) {}
    ShownCurveRun(const Project&, const RunResults&, const PerformanceCurve&&, UnitSystem) = delete;
    ShownCurveRun(const Project&&, const RunResults&, const PerformanceCurve&, UnitSystem) = delete;
    ShownCurveRun(const Project&, const RunResults&&, const PerformanceCurve&, UnitSystem) = delete;

    Shown<PerformanceCurve> curve;
};

// A few numbers each, copied: a curve's point and an allowable level.
CurvePoint ShownCurvePoint(const CurvePoint& point, UnitSystem units);
AllowableLevel ShownAllowable(const AllowableLevel& allowable, UnitSystem units);
std::optional<AllowableLevel> ShownAllowable(const std::optional<AllowableLevel>& allowable,
                                             UnitSystem units);

// A column's name in a CSV header: the key alone in SI, whose units the
// program's documentation states; in US customary units the key followed by
// its unit, "hw_el_ft", "q_cfs", "vel_us_ft_per_s", so that no reader of a
// file takes feet for metres.
std::string CsvColumnName(const char* key, UnitKind kind, UnitSystem units);

// The kind of the number a CSV column or JSON key of the results, the
// summary, the crossing and the curve holds: "hw_el" an elevation, "q" a
// discharge, "outlet_velocity" a velocity; UnitKind::None for the others.
UnitKind KindOfResultKey(std::string_view key);
// A CSV header line (its line end kept) with the unit of each column in the
// system other than SI after its name, as CsvColumnName writes it:
// "q_cfs,hw_el_ft,...,flow_desc".
// An SI header is as it is: the keys' units are SI, as they always were.
std::string CsvHeaderInUnits(std::string_view header, UnitSystem units);

}  // namespace brookpass
