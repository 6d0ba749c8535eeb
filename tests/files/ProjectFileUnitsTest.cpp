// The project file of a US customary project: every number in the project's
// units, so that what was typed is what is stored and read back.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/ProjectFile.h"
#include "forms/NumberReading.h"
#include "model/NumberText.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::NewProject;

// A Box culvert under a road typed in feet and cfs: the text each box held.
const char* const UsBoxFile =
    "\"Culvert in feet\",4\r\n"
    "330.5,329.75,98.5,.013,.5,1\r\n"
    "5,8\r\n"
    "1,3\r\n"
    "2\r\n"
    "150\r\n"
    "245.5\r\n"
    "2,328.1,.002,.035\r\n"
    "12.5,2\r\n"
    "1,1\r\n"
    "\"units\",\"US\"\r\n"
    "\"inlet\",\"box-wingwall-90-15\"\r\n"
    "\"max_outlet_velocity\",12.5\r\n";

double Feet(double ft) {
    return ToSI(ft, UnitKind::Length, UnitSystem::US);
}

// The project the user typed into the forms of a US project: each box's
// number converted to SI as it was read.
Project UsBoxProject() {
    Project p = testing::BoxProject();
    p.Units = UnitSystem::US;
    p.ProjectDesc = "Culvert in feet";
    p.UsInvertEl = Feet(330.5);
    p.DsInvertEl = Feet(329.75);
    p.CulvLength = Feet(98.5);
    p.Rise = Feet(5);
    p.Span = Feet(8);
    p.NumQ = 3;
    p.Discharge = {0, ToSI(2, UnitKind::Discharge, UnitSystem::US),
                   ToSI(150, UnitKind::Discharge, UnitSystem::US),
                   ToSI(245.5, UnitKind::Discharge, UnitSystem::US)};
    p.ChnBedEl = Feet(328.1);
    p.ChnBedWidth = Feet(12.5);
    p.InletConfig = "box-wingwall-90-15";
    p.MaxOutletVelocity = ToSI(12.5, UnitKind::Velocity, UnitSystem::US);
    return p;
}

Project ReadClean(std::string_view text) {
    Project p = NewProject();
    FileWarnings warnings;
    EXPECT_TRUE(ReadProjectText(text, p, warnings)) << text;
    for (const FileWarning& w : warnings) {
        ADD_FAILURE() << FileWarningText(w) << " in\n" << text;
    }
    return p;
}

// The units line stands first among the keyed lines and every number is the
// one typed; reading gives the very same doubles as the forms did.
TEST(ProjectFileUnitsTest, AUsFileHoldsTheNumbersAsTyped) {
    const Project typed = UsBoxProject();
    EXPECT_EQ(ProjectFileText(typed), UsBoxFile);
    const Project back = ReadClean(UsBoxFile);
    EXPECT_EQ(back.Units, UnitSystem::US);
    EXPECT_EQ(back, typed);
    // Saved again, the file is the same.
    EXPECT_EQ(ProjectFileText(back), UsBoxFile);
}

// Values typed with up to 15 significant digits survive a save and an open
// exactly, whatever their kind and size.
TEST(ProjectFileUnitsTest, TypedValuesSurviveSaveAndOpen) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digits(1, 15);
    std::uniform_int_distribution<int> exponent(-6, 6);
    for (int i = 0; i < 20000; ++i) {
        const int n = digits(random);
        std::string mantissa;
        for (int d = 0; d < n; ++d) {
            mantissa +=
                static_cast<char>('0' + std::uniform_int_distribution<int>(d == 0, 9)(random));
        }
        const std::string text = mantissa + "e" + std::to_string(exponent(random) - n);
        const double typed = *ReadNumberText(text);
        Project p = UsBoxProject();
        p.Rise = Feet(typed);
        p.Discharge[2] = ToSI(typed, UnitKind::Discharge, UnitSystem::US);
        p.MaxOutletVelocity = ToSI(typed, UnitKind::Velocity, UnitSystem::US);
        const std::string file = ProjectFileText(p);
        const Project back = ReadClean(file);
        ASSERT_EQ(back.Rise, p.Rise) << text << "\n" << file;
        ASSERT_EQ(back.Discharge[2], p.Discharge[2]) << text;
        ASSERT_EQ(back.MaxOutletVelocity, p.MaxOutletVelocity) << text;
        // And the file shows the number typed.
        ASSERT_NE(file.find("\r\n" + CompactNumberText(typed) + ",8\r\n"), std::string::npos)
            << text << "\n"
            << file;
    }
}

// An SI project converted to US customary keeps its culvert: every number
// read back lies within a few units in the last place of the original.
TEST(ProjectFileUnitsTest, AnSIProjectSavedInFeetKeepsItsCulvert) {
    Project p = testing::BoxProject();
    p.CulvRoughType = RoughHeight;
    p.CulvRough = 0.0015;
    p.Units = UnitSystem::US;
    const Project back = ReadClean(ProjectFileText(p));
    for (const auto& [a, b] : {std::pair{back.Rise, p.Rise},
                               {back.UsInvertEl, p.UsInvertEl},
                               {back.Discharge[2], p.Discharge[2]},
                               {back.CulvRough, p.CulvRough},
                               {back.ChnBedWidth, p.ChnBedWidth}}) {
        EXPECT_NEAR(a, b, 1e-14 * std::abs(b));
    }
    EXPECT_EQ(back.CulvRoughType, RoughHeight);
    EXPECT_EQ(back.ChnSlope, p.ChnSlope);
    // Saved again, the file is the same: what it read is what it writes.
    EXPECT_EQ(ProjectFileText(back), ProjectFileText(p));
}

// A file without the line is SI whatever the project held before; "SI" is
// read too; a damaged line is reported and the numbers read as SI.
TEST(ProjectFileUnitsTest, TheUnitsLineReadsOrWarns) {
    const std::string box = ProjectFileText(testing::BoxProject());
    Project p = NewProject();
    p.Units = UnitSystem::US;
    ASSERT_TRUE(ReadProjectText(box, p));
    EXPECT_EQ(p.Units, UnitSystem::SI);
    EXPECT_EQ(ReadClean(box + "\"units\",\"SI\"\r\n").Units, UnitSystem::SI);
    const std::pair<std::string, std::string> damaged[] = {
        {"\"units\",\"feet\"\r\n",
         "line 11: the units \"feet\" are neither SI nor US; the numbers are read as SI"},
        {"\"units\"\r\n", "line 11: fewer items than this line should hold"},
    };
    for (const auto& [line, warning] : damaged) {
        Project q = NewProject();
        FileWarnings warnings;
        ASSERT_TRUE(ReadProjectText(box + line, q, warnings)) << line;
        ASSERT_EQ(warnings.size(), 1u) << line;
        EXPECT_EQ(FileWarningText(warnings[0]), warning);
        EXPECT_EQ(q.Units, UnitSystem::SI);
        EXPECT_EQ(q.Rise, testing::BoxProject().Rise);
    }
}

}  // namespace
}  // namespace brookpass
