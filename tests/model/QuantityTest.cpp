#include "model/Quantity.h"

#include <gtest/gtest.h>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {
namespace {

TEST(QuantityTest, EachReadsItsOwnSlotOfTheDischarge) {
    Project p;
    RunResults r;
    p.TWHeadEl[2] = 10.5;
    r[2].hwEl = 12.25;
    r[2].freeboard = 0.75;
    r[2].headLoss = 1.75;
    r[2].normalDepth = 0.8;
    r[2].criticalDepth = 0.6;
    r[2].profile.count = 17;
    r[2].profile.v[1] = 2.5;
    r[2].profile.v[17] = 1.5;
    r[2].profile.v[20] = 9;  // beyond the profile: never read
    const struct {
        Quantity quantity;
        double value;
    } cases[] = {
        {Quantity::HWEl, 12.25},    {Quantity::TWHeadEl, 10.5},  {Quantity::Freeboard, 0.75},
        {Quantity::HeadLoss, 1.75}, {Quantity::VelocityUs, 1.5}, {Quantity::VelocityDs, 2.5},
        {Quantity::NormDepth, 0.8}, {Quantity::CritDepth, 0.6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuantityValue(p, r, c.quantity, 2), c.value) << QuantityNumber(c.quantity);
        EXPECT_EQ(QuantityValue(p, r, c.quantity, 1), 0) << QuantityNumber(c.quantity);
    }
}

TEST(QuantityTest, VelocitiesAreInMetresPerSecondAndTheRestInMetres) {
    for (const Quantity k : Quantities) {
        const bool velocity = k == Quantity::VelocityUs || k == Quantity::VelocityDs;
        EXPECT_STREQ(DescriptorOf(k).unitLine, velocity ? "(m/s)" : "(m)") << QuantityNumber(k);
    }
    EXPECT_STREQ(DescriptorOf(Quantity::HeadLoss).gridTitle, "Head Loss (m)");
    EXPECT_STREQ(DescriptorOf(Quantity::VelocityUs).label, "Velocity @ U/S End (m/s)");
}

}  // namespace
}  // namespace brookpass
