// A few thousand random culverts: every run solves within the physical
// bounds or stops with a calculation failure that names its discharge.
#include <gtest/gtest.h>

#include <set>

#include "files/ProjectFile.h"
#include "forms/Validate.h"
#include "model/Messages.h"
#include "support/RandomProjects.h"
#include "support/Soak.h"

namespace brookpass {
namespace {

constexpr std::uint64_t SoakSeed = 1;
constexpr std::uint64_t SoakProjects = 3000;

TEST(RandomProjectTest, SameSeedAndIndexGiveTheSameValidProjectThatReadsBackUnchanged) {
    for (std::uint64_t index = 1; index <= 200; ++index) {
        Project p = RandomProject(7, index);
        const std::string text = ProjectFileText(p);
        EXPECT_EQ(ProjectFileText(RandomProject(7, index)), text);
        const CommandOutcome valid = ValidateInput(p);
        EXPECT_TRUE(valid.ok()) << index << ": " << valid.message;
        Project again;
        ResetProject(again);
        ASSERT_TRUE(ReadProjectText(text, again)) << text;
        EXPECT_EQ(ProjectFileText(again), text);
        EXPECT_EQ(again.Discharge, p.Discharge);
        EXPECT_EQ(again.UsInvertEl, p.UsInvertEl);
    }
}

TEST(SoakTest, RandomCulvertsSolveWithinBoundsOrStopWithAReason) {
    const SoakSummary s = RunSoak(SoakSeed, 1, SoakProjects);
    EXPECT_EQ(s.projects, static_cast<long>(SoakProjects));
    for (const auto& [kind, c] : s.violations) {
        ADD_FAILURE() << c.count << " x " << kind << ", first RandomProject(" << SoakSeed << ", "
                      << c.index << "): " << c.detail;
    }
    const std::set<std::string> reasons = {
        msg::FailSlope,    msg::FailNormalDepth, msg::FailCriticalDepth, msg::FailProfile,
        msg::FailVelocity, msg::FailHeadwater,   msg::FailJumpSearch,    msg::FailTailwater};
    for (const auto& [kind, c] : s.failures) {
        EXPECT_EQ(reasons.count(kind), 1u)
            << "not a calculation failure naming its discharge: " << c.detail;
    }
    // The generator reaches every regime the engine has.
    std::set<std::string> expected(msg::MildFlowDescriptions.begin(),
                                   msg::MildFlowDescriptions.end());
    expected.insert(msg::SteepFlowDescriptions.begin(), msg::SteepFlowDescriptions.end());
    expected.insert(std::string(msg::FlowS2Normal) + msg::FlowInletControl);
    for (const std::string& desc : expected) {
        EXPECT_GT(s.flowDescriptions.count(desc), 0u) << desc;
    }
}

}  // namespace
}  // namespace brookpass
