#include "analysis/Sizing.h"

#include <algorithm>
#include <cmath>

#include "analysis/Crossing.h"
#include "analysis/GoverningHeadwater.h"
#include "hydraulics/Engine.h"
#include "hydraulics/InletCheck.h"
#include "hydraulics/Section.h"
#include "hydraulics/Tailwater.h"
#include "model/Messages.h"

namespace brookpass {

const char* SizingCheckText(SizingCheck check) {
    switch (check) {
        case SizingCheck::Pass:
            return "pass";
        case SizingCheck::NotSolved:
            return "not solved";
        case SizingCheck::Headwater:
            return "headwater";
        case SizingCheck::Road:
            return "road flow";
        case SizingCheck::HwOverD:
            return "HW/D";
        case SizingCheck::Velocity:
            return "velocity";
    }
    return "";
}

Culvert BarrelOfSize(const Culvert& culvert, const CatalogueSize& size) {
    Culvert barrel = culvert;
    barrel.Rise = size.rise;
    barrel.Span = size.span;
    barrel.TopRadius = size.shapeCode == ShapeEllipse ? size.topRadius : 0;
    return barrel;
}

double JudgedHeadwater(const Culvert& barrel, double q, const DischargeSolution& solution) {
    return GoverningHeadwaterAt(barrel, q, solution.hwEl).hwEl;
}

std::optional<double> SizingTailwater(const Project& project, int i) {
    if (project.TWMethod == TWCalculated) {
        return TailwaterHeadAt(project, project.Discharge[i]);
    }
    return project.TWHeadEl[i];
}

namespace {

// One size with n barrels solved at every discharge and judged; its row
// values are those of the largest discharge.
SizingCandidate JudgeCandidate(const Project& project, const CatalogueSize& size, int barrels,
                               const std::vector<double>& tailwater, int largest,
                               const SizingCriteria& criteria) {
    SizingCandidate candidate;
    candidate.size = size;
    candidate.barrels = barrels;
    const PreparedBarrel prepared(BarrelOfSize(project, size));
    const Culvert& barrel = prepared.culvert();
    candidate.area = barrels * AreaAt(barrel, barrel.Rise);
    // The row names the weightiest criterion failed (the order of
    // SizingCheck), at the first discharge that failed it.
    auto fail = [&](SizingCheck check, double q) {
        if (candidate.check == SizingCheck::Pass || check < candidate.check) {
            candidate.check = check;
            candidate.failedQ = q;
        }
    };
    for (int i = 1; i <= project.NumQ; ++i) {
        const double q = project.Discharge[i];
        // Without a road that can be overtopped each barrel carries its share
        // q / barrels and the headwater is the governing one (JudgedHeadwater);
        // with one, the discharge is first balanced between barrels and road.
        const CrossingSolution crossing = SolveCrossing(prepared, barrels, project.Road, q,
                                                        tailwater[static_cast<std::size_t>(i)]);
        if (!crossing.ok) {
            fail(SizingCheck::NotSolved, q);
            if (candidate.failure.empty()) {
                candidate.failure = crossing.message;
            }
            continue;
        }
        const double hwEl = crossing.hwEl;
        const double hwOverD = (hwEl - barrel.UsInvertEl) / barrel.Rise;
        const double velocity = crossing.barrel.outletVelocity();
        if (i == largest) {
            candidate.largestSolved = true;
            candidate.hwEl = hwEl;
            candidate.hwOverD = hwOverD;
            candidate.control = crossing.barrel.control;
            candidate.outletVelocity = velocity;
            candidate.roadQ = crossing.road.q;
        }
        if (hwEl > criteria.allowableHwEl) {
            fail(SizingCheck::Headwater, q);
        } else if (criteria.noOvertopping && crossing.road.q > 0) {
            fail(SizingCheck::Road, q);
        } else if (criteria.maxHwOverD && hwOverD > *criteria.maxHwOverD) {
            fail(SizingCheck::HwOverD, q);
        } else if (criteria.maxVelocity && velocity > *criteria.maxVelocity) {
            fail(SizingCheck::Velocity, q);
        }
    }
    return candidate;
}

}  // namespace

SizingResult SizeCulvert(const Project& project, const std::vector<CatalogueSize>& sizes,
                         const SizingCriteria& criteria, const SizingProgress& progress) {
    SizingResult result;
    if (criteria.noOvertopping && !project.Road.Overtopping) {
        result.error = msg::SizingNoRoad;
        return result;
    }
    const int numQ = std::clamp<int>(project.NumQ, 0, MaxDischarges);
    if (numQ == 0) {
        result.error = "the project has no discharge";
        return result;
    }
    std::vector<double> tailwater(static_cast<std::size_t>(numQ) + 1, 0.0);
    int largest = 1;
    for (int i = 1; i <= numQ; ++i) {
        const std::optional<double> head = SizingTailwater(project, i);
        if (!head) {
            result.error = msg::DischargeFailure(i, project.Discharge[i], msg::FailTailwater);
            return result;
        }
        tailwater[static_cast<std::size_t>(i)] = *head;
        if (project.Discharge[i] > project.Discharge[largest]) {
            largest = i;
        }
    }
    const int maxBarrels = std::clamp(criteria.maxBarrels, 1, MaxSizingBarrels);
    const auto ofShape = std::count_if(sizes.begin(), sizes.end(), [&](const CatalogueSize& s) {
        return s.shapeCode == project.ShapeCode;
    });
    const std::size_t total = static_cast<std::size_t>(ofShape) * maxBarrels;
    for (const CatalogueSize& size : sizes) {
        if (size.shapeCode != project.ShapeCode) {
            continue;
        }
        for (int n = 1; n <= maxBarrels; ++n) {
            result.candidates.push_back(
                JudgeCandidate(project, size, n, tailwater, largest, criteria));
            if (progress && !progress(result.candidates.size(), total)) {
                result.candidates.clear();
                result.error = msg::SizingStopped;
                return result;
            }
        }
    }
    if (result.candidates.empty()) {
        const Int16 shape = project.ShapeCode;
        result.error = std::string("the catalogue has no ") +
                       (shape >= ShapeRound && shape <= ShapeUser ? msg::ShapeNames[shape] : "") +
                       " size";
        return result;
    }
    std::stable_sort(result.candidates.begin(), result.candidates.end(),
                     [](const SizingCandidate& a, const SizingCandidate& b) {
                         if (a.area != b.area) {
                             return a.area < b.area;
                         }
                         return a.barrels < b.barrels;
                     });
    const auto first = std::find_if(result.candidates.begin(), result.candidates.end(),
                                    [](const SizingCandidate& c) { return c.passes(); });
    if (first != result.candidates.end()) {
        result.recommended = static_cast<std::size_t>(first - result.candidates.begin());
    }
    return result;
}

}  // namespace brookpass
