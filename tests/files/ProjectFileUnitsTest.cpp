// The project file of a US customary project: every number in the project's
// units, so that what was typed is what is stored and read back.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/ProjectFile.h"
#include "forms/NumberReading.h"
#include "model/NumberText.h"
#include "support/ReadProject.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::NewProject;
using testing::ReadWritten;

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

// The units line stands first among the keyed lines and every number is the
// one typed; reading gives the very same doubles as the forms did.
TEST(ProjectFileUnitsTest, AUsFileHoldsTheNumbersAsTyped) {
    const Project typed = UsBoxProject();
    EXPECT_EQ(ProjectFileText(typed), UsBoxFile);
    const Project back = ReadWritten(UsBoxFile);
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
        const Project back = ReadWritten(file);
        ASSERT_EQ(back.Rise, p.Rise) << text << "\n" << file;
        ASSERT_EQ(back.Discharge[2], p.Discharge[2]) << text;
        ASSERT_EQ(back.MaxOutletVelocity, p.MaxOutletVelocity) << text;
        // And the file shows the number typed.
        ASSERT_NE(file.find("\r\n" + CompactNumberText(typed) + ",8\r\n"), std::string::npos)
            << text << "\n"
            << file;
    }
}

// An SI project converted to US customary keeps its culvert to the last
// bit: each number is written as the shortest decimal in feet whose exact
// product with 0.3048 (or the cfs factor) rounds to it, and read by that
// exact product. 1.5 m, 10.3 m and 30 m are among the values that no double
// in feet multiplied by the double 0.3048 gives.
TEST(ProjectFileUnitsTest, AnSIProjectSavedInFeetReadsBackBitForBit) {
    Project p = testing::BoxProject();
    p.CulvRoughType = RoughHeight;
    p.CulvRough = 0.0015;
    p.Rise = 1.5;
    p.Span = 10.3;
    p.CulvLength = 30;
    p.Units = UnitSystem::US;
    const std::string file = ProjectFileText(p);
    const Project back = ReadWritten(file);
    EXPECT_EQ(back, p) << file;
    EXPECT_EQ(back.CulvRoughType, RoughHeight);
    // Saved again, the file is the same: what it read is what it writes.
    EXPECT_EQ(ProjectFileText(back), file);
}

// A number in a US file is converted from its text, however many digits it
// has: the digits beyond a double's are not rounded away before the factor
// is applied.
TEST(ProjectFileUnitsTest, ANumberIsConvertedFromItsDigits) {
    for (const std::string rise : {"4", "4.00000000000000000000001", "3.99999999999999999999999",
                                   "1.64041994750656167979e1", "0.1"}) {
        std::string text = UsBoxFile;
        text.replace(text.find("\r\n5,8\r\n"), 7, "\r\n" + rise + ",8\r\n");
        EXPECT_EQ(ReadWritten(text).Rise, DecimalToSI(rise, UnitKind::DepthWidth, UnitSystem::US))
            << rise;
    }
    // 0.1 ft is not the double product of the nearest doubles.
    std::string text = UsBoxFile;
    text.replace(text.find("\r\n5,8\r\n"), 7, "\r\n.1,8\r\n");
    EXPECT_EQ(ReadWritten(text).Rise, 0.03048);
}

// The roughness kinds' line, which follows the roughness values, decides
// whether each is a height in feet or an n without unit.
TEST(ProjectFileUnitsTest, TheRoughnessKindsDecideWhichRoughnessIsInFeet) {
    const double culvertFeet = *DecimalToSI(".013", UnitKind::RoughnessHeight, UnitSystem::US);
    const double channelFeet = *DecimalToSI(".035", UnitKind::RoughnessHeight, UnitSystem::US);
    struct Case {
        const char* kinds;
        double culvert;
        double channel;
    };
    const Case cases[] = {
        {"1,1", 0.013, 0.035},
        {"3,1", culvertFeet, 0.035},
        {"2,3", 0.013, channelFeet},
        {"3,3", culvertFeet, channelFeet},
    };
    for (const Case& c : cases) {
        std::string text = UsBoxFile;
        text.replace(text.find("\r\n1,1\r\n"), 7, std::string("\r\n") + c.kinds + "\r\n");
        const Project p = ReadWritten(text);
        EXPECT_EQ(p.CulvRough, c.culvert) << c.kinds;
        EXPECT_EQ(p.ChnRough, c.channel) << c.kinds;
        EXPECT_EQ(ProjectFileText(p), text) << c.kinds;
    }
}

// A file without the line is SI whatever the project held before; "SI" is
// read too; a damaged line is reported and the numbers read as SI.
TEST(ProjectFileUnitsTest, TheUnitsLineReadsOrWarns) {
    const std::string box = ProjectFileText(testing::BoxProject());
    Project p = NewProject();
    p.Units = UnitSystem::US;
    ASSERT_TRUE(ReadProjectText(box, p));
    EXPECT_EQ(p.Units, UnitSystem::SI);
    EXPECT_EQ(ReadWritten(box + "\"units\",\"SI\"\r\n").Units, UnitSystem::SI);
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
