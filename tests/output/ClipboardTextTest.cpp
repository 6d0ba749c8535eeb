#include "output/ClipboardText.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

TEST(ClipboardTextTest, TwoDischargesByteForByte) {
    Project p;
    RunResults r;
    p.NumQ = 2;
    p.Discharge = {0, 1.5, 3};
    p.TWHeadEl = {0, 100.25, 100.6};
    r.ResHWEl = {0, 101.2345, 101.9};
    r.ResFreeboard = {0, 0.2655, -0.4};
    r.ResHeadLoss = {0, 0.9845, 1.3};
    r.ResNormDepth = {0, 0.55, 0.8};
    r.ResCritDepth = {0, 0.45, 0.7};
    r.ProfCount = 2;
    r.ProfX = {0, 0, 12.5};
    r.ResProfCount = {0, 2, 2};
    r.ResProfY[1] = {0, 0.45, 0.7};
    r.ResProfY[2] = {0, 0.6, 0.9};
    r.ResProfV[1] = {0, 1.6667, 2.1429};
    r.ResProfV[2] = {0, 1.25, 1.6667};

    const std::string expected =
        "Q = 1.50\tQ = 3.00\t"
        "\rU/S Head Elevation (m)\t101.235\t101.900\t"
        "\rTW Head Elevation (m)\t100.250\t100.600\t"
        "\rFreeboard (m)\t0.266\t-0.400\t"
        "\rHead Loss (m)\t0.985\t1.300\t"
        "\rVelocity @ U/S End (m/s)\t1.250\t1.667\t"
        "\rVelocity @ D/S End (m/s)\t1.667\t2.143\t"
        "\rNormal Depth (m)\t0.550\t0.800\t"
        "\rCritical Depth (m)\t0.450\t0.700\t"
        "\r"
        "\rQ (cms)\t1.5\t3.0\t"
        "\rX (m)\tY (m)\tV (m/s)\tY (m)\tV (m/s)\t"
        "\r0.000\t0.450\t1.667\t0.700\t2.143\t"
        "\r12.500\t0.600\t1.250\t0.900\t1.667\t"
        "\r";
    const std::string text = ResultsClipboardText(p, r);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace brookpass
