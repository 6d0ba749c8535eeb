// Three discharges through a 2 m wide, 1.5 m high box with hand-picked
// results, shared by the summary's analysis and output tests.
#pragma once

#include <gtest/gtest.h>

#include "model/Solution.h"
#include "support/TestProjects.h"

namespace brookpass::testing {

// Three discharges through a 2 m wide, 1.5 m high box from 100.5 down to
// 100 m, with hand-picked results: the first discharging freely, the second
// with a lower headwater than the first, the third drowned and far above
// the soffit under inlet control.
class SummaryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        project = BoxCulvert(1.5, 2);
        project.UsInvertEl = 100.5;
        project.DsInvertEl = 100;
        project.NumQ = 3;
        project.Discharge = {0, 2, 4, 6};
        project.TWHeadEl = {0, 99.8, 100.9, 102.5};
        results[1].regime = FlowRegime::S2Normal;
        results[2].regime = FlowRegime::M2Full;
        results[3].regime = FlowRegime::S1;
        results[3].control = GoverningControl::Inlet;
        SetEach(results, &DischargeSolution::hwEl, {101.3, 101.2, 103});
        SetEach(results, &DischargeSolution::freeboard, {0.7, 0.8, -1});
        results[1].profile.count = 11;
        results[2].profile.count = 11;
        results[3].profile.count = 11;
        const double outletDepths[] = {0.5, 1.5, 1.2};
        const double outletVelocities[] = {2, 4 / 3.0, 2.5};
        for (int q = 1; q <= 3; ++q) {
            results[q].profile.y[1] = outletDepths[q - 1];
            results[q].profile.v[1] = outletVelocities[q - 1];
        }
    }
    Project project;
    RunResults results;
};

}  // namespace brookpass::testing
