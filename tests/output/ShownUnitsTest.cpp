#include "output/ShownUnits.h"

#include <gtest/gtest.h>

#include <utility>

namespace brookpass {
namespace {

// Whether a record shown from a temporary, or the record of a temporary
// Shown, can be had: either would refer to an object already gone.
template <typename T>
constexpr bool ShownOfTemporary = requires {
    Shown<T>(T{}, UnitSystem::SI);
};
template <typename T>
constexpr bool RecordOfTemporaryShown = requires(const T& si) {
    *Shown<T>(si, UnitSystem::SI);
};

static_assert(!ShownOfTemporary<Project>);
static_assert(!ShownOfTemporary<std::vector<DischargeSummary>>);
static_assert(!RecordOfTemporaryShown<RunResults>);
static_assert(!RecordOfTemporaryShown<PerformanceCurve>);

// A project typed in feet and cfs, as its file or its forms give it in SI.
Project TypedInFeet() {
    Project p;
    p.Units = UnitSystem::US;
    p.NumQ = 1;
    p.Discharge[1] = *DecimalToSI("0.1", UnitKind::Discharge, UnitSystem::US);
    p.TWHeadEl[1] = *DecimalToSI("106", UnitKind::Elevation, UnitSystem::US);
    return p;
}

// The SI records are what an SI writer shows: the writer reads them where
// they are, however often it draws.
TEST(ShownUnitsTest, SiShowsTheRecordItselfNotACopy) {
    const Project project = TypedInFeet();
    const RunResults results;
    const std::vector<DischargeSummary> summary(3);
    PerformanceCurve curve;
    curve.points.resize(5);
    const Shown shownProject(project, UnitSystem::SI);
    const Shown shownResults(results, UnitSystem::SI);
    const Shown shownSummary(summary, UnitSystem::SI);
    const Shown shownCurve(curve, UnitSystem::SI);
    EXPECT_EQ(&*shownProject, &project);
    EXPECT_EQ(&*shownResults, &results);
    EXPECT_EQ(&*shownSummary, &summary);
    EXPECT_EQ(&*shownCurve, &curve);
}

// In feet a writer shows a copy of its own: the SI record stays as it is,
// the project's values come back as they were typed (0.1 cfs, where the
// plain quotient is 0.09999999999999999), and a result is converted.
TEST(ShownUnitsTest, UsShowsAConvertedCopyAndKeepsItWhenMoved) {
    const Project project = TypedInFeet();
    RunResults results;
    results.discharges[1].hwEl = *DecimalToSI("106", UnitKind::Elevation, UnitSystem::US);
    Shown feetProject(project, UnitSystem::US);
    const Shown feetResults(results, UnitSystem::US);
    ASSERT_NE(&*feetProject, &project);
    EXPECT_EQ(feetProject->Discharge[1], 0.1);
    EXPECT_EQ(feetProject->TWHeadEl[1], 106);
    EXPECT_EQ(project.Discharge[1], *DecimalToSI("0.1", UnitKind::Discharge, UnitSystem::US));
    EXPECT_DOUBLE_EQ(feetResults->discharges[1].hwEl, 106);
    EXPECT_EQ(feetProject.units(), UnitSystem::US);

    const Shown moved(std::move(feetProject));
    EXPECT_NE(&*moved, &project);
    EXPECT_EQ(moved->Discharge[1], 0.1);
}

}  // namespace
}  // namespace brookpass
