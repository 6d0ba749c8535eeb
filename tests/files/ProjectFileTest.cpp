#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/FormReaders.h"
#include "support/ReadProject.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using testing::BoxProject;
using testing::NewProject;
using testing::ReadWritten;

// The Box culvert with a calculated tailwater in a trapezoidal channel.
const char* const BoxFile =
    "\"Culvert Geometry\",4\r\n"
    "100.5,100.25,30,.013,.5,1\r\n"
    "1.5,2.4\r\n"
    "1,3\r\n"
    "2\r\n"
    "4.5\r\n"
    "7\r\n"
    "2,100,.002,.035\r\n"
    "3,2\r\n"
    "1,1\r\n";

// The same project as a User Defined culvert with specified tailwater heads.
const char* const UserFile =
    "\"Culvert Geometry\",5\r\n"
    "100.5,100.25,30,.013,.5,1\r\n"
    "4\r\n"
    "0,0\r\n"
    ".5,1.2\r\n"
    "1,1.2\r\n"
    "2,3\r\n"
    "2,3\r\n"
    "2,101.2\r\n"
    "4.5,101.6\r\n"
    "7,101.9\r\n"
    "1,1\r\n";

// The arrays are used from index 1, so the first 0 in each list is filler: the four pairs are 0
// and 0, 0.5 and 1.2, 1 and 1.2, 2 and 3.
Project UserProject() {
    Project p = BoxProject();
    p.ShapeCode = ShapeUser;
    p.ShapeName = "User Defined";
    p.UserCulvCount = 4;
    p.UserCulvDepth = {0, 0, 0.5, 1, 2};
    p.UserCulvTopWidth = {0, 0, 1.2, 1.2, 3};
    // The file has no rise of its own for this shape, so the reader must get it from the pairs,
    // whose last depth is 2.
    p.Rise = 2;
    p.TWMethod = TWSpecified;
    // Each head belongs to the discharge of the same index: 101.2 to 2, 101.6 to 4.5 and 101.9 to
    // 7.
    p.TWHeadEl = {0, 101.2, 101.6, 101.9};
    return p;
}

// Starts from a new project, so whatever the text does not set keeps a new project's value. A
// refused text fails the test but still returns the project.
Project Read(std::string_view text) {
    Project p = NewProject();
    EXPECT_TRUE(ReadProjectText(text, p)) << text;
    return p;
}

// Replaces the first occurrence only. If there is none, the test fails and the text comes back
// unchanged, since replace at npos would throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Every field the file holds for this project.
void ExpectSameStoredFields(const Project& a, const Project& b) {
    // The conditions below follow the format: a field is compared only where the shape, the
    // tailwater method or the channel shape puts it into the file. Comparing more would fail,
    // because fields that are not stored do not survive a write and a read.
    EXPECT_EQ(a.ProjectDesc, b.ProjectDesc);
    EXPECT_EQ(a.ShapeCode, b.ShapeCode);
    EXPECT_EQ(a.ShapeName, b.ShapeName);
    EXPECT_EQ(a.UsInvertEl, b.UsInvertEl);
    EXPECT_EQ(a.DsInvertEl, b.DsInvertEl);
    EXPECT_EQ(a.CulvLength, b.CulvLength);
    EXPECT_EQ(a.CulvRough, b.CulvRough);
    EXPECT_EQ(a.EntLossCoeff, b.EntLossCoeff);
    EXPECT_EQ(a.ExitLossCoeff, b.ExitLossCoeff);
    // Compared for every shape, also for User Defined, where the reader works it out from the
    // pairs.
    EXPECT_EQ(a.Rise, b.Rise);
    if (a.ShapeCode == ShapeEllipse || a.ShapeCode == ShapeArch || a.ShapeCode == ShapeBox) {
        EXPECT_EQ(a.Span, b.Span);
    }
    if (a.ShapeCode == ShapeEllipse) {
        EXPECT_EQ(a.TopRadius, b.TopRadius);
    }
    if (a.ShapeCode == ShapeUser) {
        EXPECT_EQ(a.UserCulvCount, b.UserCulvCount);
    }
    // The shape stands in the loop's condition, so for other shapes the loop ends at once. Pairs
    // count from 1 up to and including the count.
    for (int i = 1; a.ShapeCode == ShapeUser && i <= a.UserCulvCount; ++i) {
        EXPECT_EQ(a.UserCulvDepth[i], b.UserCulvDepth[i]);
        EXPECT_EQ(a.UserCulvTopWidth[i], b.UserCulvTopWidth[i]);
    }
    EXPECT_EQ(a.TWMethod, b.TWMethod);
    EXPECT_EQ(a.NumQ, b.NumQ);
    for (int i = 1; i <= a.NumQ; ++i) {
        EXPECT_EQ(a.Discharge[i], b.Discharge[i]);
        // Heads are stored beside the discharges only when the tailwater is specified; otherwise
        // the channel compared below takes their place.
        if (a.TWMethod == TWSpecified) {
            EXPECT_EQ(a.TWHeadEl[i], b.TWHeadEl[i]);
        }
    }
    if (a.TWMethod == TWCalculated) {
        EXPECT_EQ(a.ChnShape, b.ChnShape);
        EXPECT_EQ(a.ChnBedEl, b.ChnBedEl);
        EXPECT_EQ(a.ChnSlope, b.ChnSlope);
        EXPECT_EQ(a.ChnRough, b.ChnRough);
        if (a.ChnShape != ChnUser) {
            EXPECT_EQ(a.ChnBedWidth, b.ChnBedWidth);
        }
        if (a.ChnShape == ChnTrapezoidal) {
            EXPECT_EQ(a.ChnSideSlope, b.ChnSideSlope);
        }
        if (a.ChnShape == ChnUser) {
            EXPECT_EQ(a.UserChnCount, b.UserChnCount);
        }
        for (int i = 1; a.ChnShape == ChnUser && i <= a.UserChnCount; ++i) {
            EXPECT_EQ(a.UserChnDepth[i], b.UserChnDepth[i]);
            EXPECT_EQ(a.UserChnTopWidth[i], b.UserChnTopWidth[i]);
        }
    }
    EXPECT_EQ(a.CulvRoughType, b.CulvRoughType);
    EXPECT_EQ(a.ChnRoughType, b.ChnRoughType);
    EXPECT_EQ(a.InletConfig, b.InletConfig);
    // Two unset values compare equal, so this also checks that no value appears where none was
    // stored.
    EXPECT_EQ(a.MaxOutletVelocity, b.MaxOutletVelocity);
}

class ProjectFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file format has a decimal point, which a locale set elsewhere could turn into a
        // comma for the C library.
        std::setlocale(LC_ALL, "C");
        // The test's name in the folder's name keeps the tests of a run apart.
        folder = fs::temp_directory_path() /
                 ("brookpass-file-test-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run left, as some tests count the folder's entries.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Contents(const fs::path& path) {
        // Binary mode, so that the \r\n line ends are compared as they are stored.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder;
};

TEST_F(ProjectFileTest, WorkedExamplesByteForByte) {
    // The writer has to match to the byte, while the reader is held to the stored fields.
    EXPECT_EQ(ProjectFileText(BoxProject()), BoxFile);
    EXPECT_EQ(ProjectFileText(UserProject()), UserFile);
    ExpectSameStoredFields(ReadWritten(BoxFile), BoxProject());
    ExpectSameStoredFields(ReadWritten(UserFile), UserProject());
}

// The inlet configuration is one more line at the end, written only when one
// that fits the shape is chosen, so that a project without one keeps its
// bytes and readers that stop after the roughness kinds read every file.
TEST_F(ProjectFileTest, TheInletLineIsWrittenOnlyWhenAConfigurationIsChosen) {
    Project p = BoxProject();
    p.InletConfig = "box-wingwall-90-15";
    const std::string withLine = std::string(BoxFile) + "\"inlet\",\"box-wingwall-90-15\"\r\n";
    EXPECT_EQ(ProjectFileText(p), withLine);
    FileWarnings warnings;
    Project back = NewProject();
    // This overload also hands out the warnings. None may come here, or a line the program writes
    // itself would be reported as damage.
    ASSERT_TRUE(ReadProjectText(withLine, back, warnings));
    ExpectSameStoredFields(back, p);
    EXPECT_TRUE(warnings.empty());
    // A configuration of another shape is not the Box's: nothing is written.
    p.InletConfig = "round-cmp-mitered";
    // Whether the configuration fits the shape is checked while writing: the project still names
    // it, and the file leaves it out.
    EXPECT_EQ(ProjectFileText(p), BoxFile);
}

TEST_F(ProjectFileTest, AnInletLineTheReaderCannotUseLeavesTheCheckOff) {
    struct Case {
        const char* line;
        const char* warning;
    };
    const Case cases[] = {
        {"\"inlet\",\"box-wingwall-45\"\r\n",
         "line 11: unknown inlet configuration \"box-wingwall-45\"; the inlet check is off"},
        {"\"inlet\",\"round-cmp-mitered\"\r\n",
         "line 11: inlet configuration \"round-cmp-mitered\" does not fit a Box culvert; the inlet "
         "check is off"},
        {"\"inlet\"\r\n", "line 11: fewer items than this line should hold"},
        {"\"outlet\",\"box-wingwall-0\"\r\n", "line 11: text after the last item is ignored"},
        {"\"inlet\",\"box-wingwall-45\"\r\n1\r\n",
         "line 11: unknown inlet configuration \"box-wingwall-45\"; the inlet check is off\n"
         "line 12: text after the last item is ignored"},
    };
    for (const Case& c : cases) {
        FileWarnings warnings;
        Project p = NewProject();
        ASSERT_TRUE(ReadProjectText(std::string(BoxFile) + c.line, p, warnings)) << c.line;
        ExpectSameStoredFields(p, BoxProject());
        // Joined into one string, so a single comparison covers the number, the order and the
        // wording of the warnings.
        std::string texts;
        for (const FileWarning& warning : warnings) {
            texts += (texts.empty() ? "" : "\n") + FileWarningText(warning);
        }
        EXPECT_EQ(texts, c.warning) << c.line;
    }
}

// The allowable outlet velocity is a keyed line after the inlet line, written
// only when set; the keyed lines read in either order.
TEST_F(ProjectFileTest, TheAllowableOutletVelocityLineRoundTrips) {
    Project p = BoxProject();
    // 3.25 has an exact binary form, so it must come back equal and not merely close.
    p.MaxOutletVelocity = 3.25;
    const std::string velocityLine = "\"max_outlet_velocity\",3.25\r\n";
    EXPECT_EQ(ProjectFileText(p), std::string(BoxFile) + velocityLine);
    p.InletConfig = "box-wingwall-90-15";
    const std::string inletLine = "\"inlet\",\"box-wingwall-90-15\"\r\n";
    EXPECT_EQ(ProjectFileText(p), std::string(BoxFile) + inletLine + velocityLine);
    // The writer always puts the inlet line first; the reader may not depend on that.
    for (const std::string& tail : {inletLine + velocityLine, velocityLine + inletLine}) {
        FileWarnings warnings;
        Project back = NewProject();
        ASSERT_TRUE(ReadProjectText(std::string(BoxFile) + tail, back, warnings)) << tail;
        ExpectSameStoredFields(back, p);
        EXPECT_TRUE(warnings.empty()) << tail;
    }
    // Without a value the file is the one without the line.
    p.MaxOutletVelocity.reset();
    EXPECT_EQ(ProjectFileText(p), std::string(BoxFile) + inletLine);
}

TEST_F(ProjectFileTest, AnAllowableOutletVelocityTheReaderCannotUseIsNotSet) {
    // Zero and negative values are refused like text, because only a positive number counts as a
    // limit. The last case has a usable line followed by a stray one, so there the value must
    // survive the warning.
    const std::pair<const char*, const char*> cases[] = {
        {"\"max_outlet_velocity\",fast\r\n",
         "line 11: the allowable outlet velocity \"fast\" is not a positive number; no allowable "
         "outlet velocity is set"},
        {"\"max_outlet_velocity\",0\r\n",
         "line 11: the allowable outlet velocity \"0\" is not a positive number; no allowable "
         "outlet velocity is set"},
        {"\"max_outlet_velocity\",-2\r\n",
         "line 11: the allowable outlet velocity \"-2\" is not a positive number; no allowable "
         "outlet velocity is set"},
        {"\"max_outlet_velocity\"\r\n", "line 11: fewer items than this line should hold"},
        {"\"max_outlet_velocity\",3\r\n1\r\n", "line 12: text after the last item is ignored"},
    };
    for (const auto& [line, warning] : cases) {
        FileWarnings warnings;
        Project p = NewProject();
        ASSERT_TRUE(ReadProjectText(std::string(BoxFile) + line, p, warnings)) << line;
        std::string texts;
        for (const FileWarning& w : warnings) {
            texts += (texts.empty() ? "" : "\n") + FileWarningText(w);
        }
        EXPECT_EQ(texts, warning) << line;
        // Only the case with the value 3 contains ",3" before a line end. All others must leave
        // the limit unset, as it is in BoxProject.
        if (std::string(line).find(",3\r") == std::string::npos) {
            ExpectSameStoredFields(p, BoxProject());
        } else {
            EXPECT_EQ(p.MaxOutletVelocity, 3.0);
        }
    }
}

// A crossing's blocks follow the roughness kinds, before the inlet line,
// each written only when set and read in any order.
TEST_F(ProjectFileTest, TheBlocksOfACrossingRoundTrip) {
    Project p = BoxProject();
    p.Barrels = 3;
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::User;
    p.Road.UserCd = 1.65;
    p.Road.TopWidth = 8.5;
    p.Road.Crest = {{0, 104.2}, {35.5, 103.1}, {70, 104.25}};
    p.InletConfig = "box-wingwall-90-15";
    const std::string barrels = "\"barrels\",3\r\n";
    // The first line gives the surface, the top width, the coefficient and the number of crest
    // points, here 8.5, 1.65 and 3; the points follow one to a line, the station before the level.
    const std::string road =
        "\"roadway\",\"user\",8.5,1.65,3\r\n0,104.2\r\n35.5,103.1\r\n70,104.25\r\n";
    const std::string inlet = "\"inlet\",\"box-wingwall-90-15\"\r\n";
    EXPECT_EQ(ProjectFileText(p), std::string(BoxFile) + barrels + road + inlet);
    // Reversing the blocks also checks that the reader takes exactly three crest lines after the
    // roadway line and finds the next keyword behind them.
    for (const std::string& tail : {barrels + road + inlet, inlet + road + barrels}) {
        FileWarnings warnings;
        Project back = NewProject();
        ASSERT_TRUE(ReadProjectText(std::string(BoxFile) + tail, back, warnings)) << tail;
        ExpectSameStoredFields(back, p);
        // ExpectSameStoredFields leaves out the barrels and the road, so they are compared here.
        EXPECT_EQ(back.Barrels, 3);
        EXPECT_EQ(back.Road, p.Road);
        EXPECT_TRUE(warnings.empty()) << tail;
    }
    // Paved and gravel store no coefficient of their own.
    p.Road.Surface = RoadSurface::Gravel;
    // The project still holds the coefficient 1.65, but with a gravel surface a 0 is written in
    // its place.
    EXPECT_NE(ProjectFileText(p).find("\"roadway\",\"gravel\",8.5,0,3\r\n"), std::string::npos);
    // One barrel, the overtopping off: the file is the one without the blocks.
    p.Barrels = 1;
    p.Road.Overtopping = false;
    // The crest and the width are still in the project; switching the overtopping off is enough to
    // keep the block out of the file.
    EXPECT_EQ(ProjectFileText(p), std::string(BoxFile) + inlet);
}

TEST_F(ProjectFileTest, ABlockOfACrossingTheReaderCannotUseIsReported) {
    const char* const road = "\"roadway\",\"paved\",9,0,2\r\n0,104\r\n50,103\r\n";
    // A block that cannot be used falls back as a whole, to one barrel or to no road, and the rest
    // of the project is read as usual. The number of barrels is not rounded: 2.5 is refused, while
    // other counts in the file are rounded. Of two blocks with the same keyword the first one
    // counts, so 2 and then 4 barrels read as 2.
    const struct {
        std::string tail;
        const char* warning;
        int barrels;
        bool road;
    } cases[] = {
        {"\"barrels\",0\r\n",
         "line 11: the number of barrels \"0\" is not a whole number from 1 to 99; one barrel is "
         "read",
         1, false},
        {"\"barrels\",2.5\r\n",
         "line 11: the number of barrels \"2.5\" is not a whole number from 1 to 99; one barrel "
         "is read",
         1, false},
        {"\"barrels\",2\r\n\"barrels\",4\r\n", "line 12: a second \"barrels\" block is ignored", 2,
         false},
        {"\"roadway\",\"tarmac\",9,0,2\r\n0,104\r\n50,103\r\n",
         "line 11: the road surface \"tarmac\" is unknown; the road is not read", 1, false},
        {"\"roadway\",\"paved\",9,0,1\r\n0,104\r\n",
         "line 11: the road crest has \"1\" points, not 2 to 20; the road is not read", 1, false},
        {"\"roadway\",\"paved\",9,0,3\r\n0,104\r\n50,103\r\n",
         "line 13: fewer items than this line should hold", 1, false},
        {std::string(road) + road, "line 14: a second \"roadway\" block is ignored", 1, true},
    };
    for (const auto& c : cases) {
        FileWarnings warnings;
        Project p = NewProject();
        ASSERT_TRUE(ReadProjectText(std::string(BoxFile) + c.tail, p, warnings)) << c.tail;
        std::string texts;
        for (const FileWarning& w : warnings) {
            texts += (texts.empty() ? "" : "\n") + FileWarningText(w);
        }
        EXPECT_EQ(texts, c.warning) << c.tail;
        // Tells a block that was dropped from one that was read in spite of its warning, as
        // happens with the repeated blocks.
        EXPECT_EQ(p.Barrels, c.barrels) << c.tail;
        EXPECT_EQ(p.Road.Overtopping, c.road) << c.tail;
        ExpectSameStoredFields(p, BoxProject());
    }
}

TEST_F(ProjectFileTest, EveryShapeMethodAndChannelRoundTrips) {
    std::vector<Project> projects;
    // Five shapes with three channel shapes and one round of specified tailwater each make 20
    // projects.
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        for (Int16 channel = ChnRectangular; channel <= ChnUser + 1; ++channel) {
            Project p = UserProject();
            p.ShapeCode = shape;
            p.ShapeName = ShapeNameOf(shape);
            p.Span = 2.4;
            p.TopRadius = 1.7;
            // A User Defined rise must equal the last depth, 2, because it is not stored. The
            // other shapes get thirteen significant digits to test the precision.
            p.Rise = shape == ShapeUser ? 2 : 1.234567890123;
            // One more than the channel shapes: the specified tailwater.
            p.TWMethod = channel > ChnUser ? TWSpecified : TWCalculated;
            // In the extra round the channel is not written, so a valid shape is put there just to
            // fill the field.
            p.ChnShape = channel > ChnUser ? Int16{ChnRectangular} : channel;
            p.UserChnCount = 3;
            p.UserChnDepth = {0, 0, 0.75, 2.5};
            // Very small and very large values, here and in the slope and the discharges, need an
            // exponent or many digits; they must read back exactly.
            p.UserChnTopWidth = {0, 4, 6, 1e-7};
            p.ChnSlope = 1e-5;
            p.ChnBedEl = -3.25;
            // The remainder plus 1 stays within the valid kinds 1 to 3 and varies them: shapes 1,
            // 2 and 3 give 2, 3 and 1.
            p.CulvRoughType = static_cast<Int16>(1 + shape % 3);
            p.ChnRoughType = static_cast<Int16>(1 + channel % 3);
            // The count follows the shape from 1 to 5, which also covers the largest number of
            // discharges the file may hold.
            p.NumQ = static_cast<Int16>(shape);
            p.Discharge = {0, 0.1, 0.2, 2.5e16, 0.123456789012345, 5};
            projects.push_back(p);
        }
    }
    for (const Project& p : projects) {
        ExpectSameStoredFields(p, ReadWritten(ProjectFileText(p)));
    }
}

TEST_F(ProjectFileTest, ANumberOfDischargesOfZero) {
    Project p = BoxProject();
    p.NumQ = 0;
    const std::string text = ProjectFileText(p);
    // The channel line comes directly after the count of 0, with no empty line in place of the
    // discharges.
    EXPECT_NE(text.find("\r\n1,0\r\n2,100,.002,.035\r\n"), std::string::npos);
    EXPECT_EQ(Read(text).NumQ, 0);
}

TEST_F(ProjectFileTest, TheReaderIsLenient) {
    struct Case {
        const char* text;
        double rise;
        double length;
    };
    // The rest of a small Round project: calculated tailwater without discharges, a rectangular
    // channel with a bed width of 2, and both roughness kinds.
    const std::string tail = "1,0\n1,100,.01,.03\n2\n1,1\n";
    // The length is the third number after the shape and the rise the seventh, wherever the lines
    // break. In the first case 0.5e2 gives the length 50.
    const Case cases[] = {
        // A zero before the point and blanks around items.
        {"\"d\",1\r\n  0,-1 , 0.5e2,.013,.5,1\r\n 0.5 \r\n", 0.5, 50},
        // Empty lines, line feeds alone, items on other lines than written.
        {"\n\"d\",1\n\n100,99\n30\n.013,.5,1,1.5\n", 1.5, 30},
        // A number item ended by a blank: the blank separates it.
        {"\"d\",1\n100 99 30 .013 .5 1\n1.5\n", 1.5, 30},
        // Not a number, and an overflow, read as 0.
        {"\"d\",1\n100,99,abc,.013,.5,1\n1e999\n", 0, 0},
    };
    for (const Case& c : cases) {
        const Project p = Read(std::string(c.text) + tail);
        EXPECT_EQ(p.Rise, c.rise) << c.text;
        EXPECT_EQ(p.CulvLength, c.length) << c.text;
        // The bed width comes near the end of the text, so the right value shows that the reader
        // did not lose or gain an item on the way.
        EXPECT_EQ(p.ChnBedWidth, 2) << c.text;
    }
}

TEST_F(ProjectFileTest, IntegersRoundHalfAwayFromZero) {
    // Traced through: shape 4.5 becomes 5, the pair count 1.4 becomes 1, the tailwater method 1.5
    // becomes 2, and the roughness kinds 2.5 and 1.4999 become 3 and 1.
    const Project p = Read("\"d\",4.5\n0,0,0,0,0,0\n1.4\n0,1\n1.5,0\n2.5,1.4999\n");
    EXPECT_EQ(p.ShapeCode, ShapeUser);  // 4.5 rounds to 5
    EXPECT_EQ(p.UserCulvCount, 1);
    EXPECT_EQ(p.TWMethod, TWSpecified);
    EXPECT_EQ(p.CulvRoughType, 3);
    EXPECT_EQ(p.ChnRoughType, 1);
    Project q = NewProject();
    EXPECT_FALSE(ReadProjectText("\"d\",-0.5\n", q)) << "-0.5 rounds to -1, no shape";
}

TEST_F(ProjectFileTest, AFileWithoutItsLastLineReadsManningForBoth) {
    std::string text = BoxFile;
    // rfind takes the last match, which is the line of roughness kinds at the end.
    text.erase(text.rfind("1,1\r\n"));
    Project p = NewProject();
    // Set to another kind first, so that Manning below can only come from the reader and not from
    // the new project's defaults.
    p.CulvRoughType = p.ChnRoughType = RoughDarcy;
    // Empty and blank lines at the end do not count as a line of roughness kinds.
    ASSERT_TRUE(ReadProjectText(text + "\r\n\r\n  \r\n", p));
    EXPECT_EQ(p.CulvRoughType, RoughManning);
    EXPECT_EQ(p.ChnRoughType, RoughManning);
}

TEST_F(ProjectFileTest, CorruptFilesFail) {
    const std::string box = BoxFile;
    // If the piece to replace were missing, replace would throw and fail the test, so no case can
    // pass for an unchanged file.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = box;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // These are refused, not repaired. Shape codes, methods and counts decide which items come
    // next, so with a wrong one the reader could not tell what the following numbers mean. 40000
    // does not fit because a signed 16-bit integer ends at 32767.
    const std::string cases[] = {
        "",
        box.substr(0, box.find("7\r\n")),         // ends inside the discharges
        box.substr(0, box.rfind("1,1\r\n") + 2),  // one roughness kind of two
        replaced("\",4\r\n", "\",0\r\n"),         // shape codes outside 1..5
        replaced("\",4\r\n", "\",6\r\n"),
        replaced("\",4\r\n", "\",40000\r\n"),     // not a 16-bit integer
        replaced("\r\n1,3\r\n", "\r\n3,3\r\n"),   // tailwater method 3
        replaced("\r\n1,3\r\n", "\r\n1,6\r\n"),   // six discharges
        replaced("\r\n1,3\r\n", "\r\n1,-1\r\n"),  // a negative count
        replaced("2,100,", "4,100,"),             // channel shape 4
        replaced("\r\n1,1\r\n", "\r\n1,4\r\n"),   // roughness kind 4
        replaced("\r\n1,1\r\n", "\r\n0,1\r\n"),
        "\"d\",5\n0,0,0,0,0,0\n0\n1,0\n1,1,1,1\n1\n1,1\n",   // a User Defined culvert, no pair
        "\"d\",5\n0,0,0,0,0,0\n21\n",                        // 21 pairs
        "\"d\",1\n0,0,0,0,0,0\n1\n1,0\n3,1,1,1\n-2\n1,1\n",  // a negative pair count
    };
    for (const std::string& text : cases) {
        Project p = NewProject();
        EXPECT_FALSE(ReadProjectText(text, p)) << text;
    }
}

TEST_F(ProjectFileTest, DescriptionsKeepCommasAndNeverBreakTheFormat) {
    Project p = BoxProject();
    // A double quote becomes the right double quotation mark: 36" stays inches.
    p.ProjectDesc = "Culvert 3, \"Mill Lane\" 36\"\r\nsouth";
    std::string text = ProjectFileText(p);
    // Byte 94 is the right double quotation mark in code page 1252. The carriage return and the
    // line feed become one blank each, hence two blanks before "south", and the description stays
    // on one line.
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "\"Culvert 3, \x94Mill Lane\x94 36\x94  south\",4");
    // Reading does not bring the typed quotes and line break back: the marks return as UTF-8
    // quotation marks and the blanks stay.
    EXPECT_EQ(ReadWritten(text).ProjectDesc,
              "Culvert 3, \xE2\x80\x9DMill Lane\xE2\x80\x9D 36\xE2\x80\x9D  south");

    p.ProjectDesc = "";
    text = ProjectFileText(p);
    // An empty description still writes its two quotes, so the shape code remains the second item.
    EXPECT_EQ(text.substr(0, 5), "\"\",4\r");
    EXPECT_EQ(ReadWritten(text).ProjectDesc, "");
}

TEST_F(ProjectFileTest, DescriptionsKeepTheirCharacters) {
    struct Case {
        const char* typed;  // UTF-8, as the program holds it
        const char* stored;
    };
    // The literals are split because a hex escape takes in all hex digits after it: "\xBC"
    // followed directly by "cke" would read the c as part of the number.
    const Case cases[] = {
        // What code page 1252 holds is stored in it, byte for byte.
        {"Br\xC3\xBC"
         "cke \xE2\x82\xAC 5",
         "Br\xFC"
         "cke \x80 5"},
        {"Br\xC3\xBC"
         "cke Stra\xC3\x9F"
         "e \xC3\x98"
         "1200",
         "Br\xFC"
         "cke Stra\xDF"
         "e \xD8"
         "1200"},
        // What it cannot hold is stored in UTF-8.
        {"\xE6\xB0\xB4\xE8\xB7\xAF \xE2\x9C\x93 \xC3\x98"
         "1200",
         "\xE6\xB0\xB4\xE8\xB7\xAF \xE2\x9C\x93 \xC3\x98"
         "1200"},
        {"wave \xF0\x9F\x8C\x8A", "wave \xF0\x9F\x8C\x8A"},
        // Code page bytes that would read back as UTF-8 (\xD8\xBD): UTF-8.
        {"\xC3\x98\xC2\xBD", "\xC3\x98\xC2\xBD"},
    };
    for (const Case& c : cases) {
        Project p = BoxProject();
        p.ProjectDesc = c.typed;
        const std::string text = ProjectFileText(p);
        // The text up to the shape code is the stored description with its quotes, so the bytes
        // are checked before anything decodes them.
        EXPECT_EQ(text.substr(0, text.find(",4\r\n")), "\"" + std::string(c.stored) + "\"")
            << c.typed;
        // Whichever encoding was chosen, the reader has to tell it from the bytes alone, as the
        // file does not name it.
        EXPECT_EQ(ReadWritten(text).ProjectDesc, c.typed);
    }
    // A file written by a UTF-8 editor, and one in the code page.
    const std::string utf8 = Replaced(BoxFile, "Culvert Geometry",
                                      "Br\xC3\xBC"
                                      "cke Stra\xC3\x9F"
                                      "e \xC3\x98"
                                      "1200");
    // UTF-8 is recognised without a byte-order mark, also for characters that the writer would
    // have stored in the code page.
    EXPECT_EQ(ReadWritten(utf8).ProjectDesc,
              "Br\xC3\xBC"
              "cke Stra\xC3\x9F"
              "e \xC3\x98"
              "1200");
    // C3 98 alone would be a valid UTF-8 character, but FC never occurs in UTF-8, so the whole
    // description is taken as code page 1252: C3, 98 and FC become three separate characters.
    EXPECT_EQ(ReadWritten(Replaced(BoxFile, "Culvert", "\xC3\x98\xFC")).ProjectDesc,
              "\xC3\x83\xCB\x9C\xC3\xBC Geometry")
        << "bytes that are not all UTF-8 are code page 1252";
}

// Damaged files read as before, with a warning for each repair.
TEST_F(ProjectFileTest, TheReaderSaysWhatItRepaired) {
    const std::string box = BoxFile;
    const std::string user = UserFile;
    // The warnings are kept even when the reading fails, so a refused file can still say where it
    // went wrong.
    struct Case {
        std::string text;
        bool reads;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {Replaced(box, "100.5,", "1O1.5,"), true, {"line 2: \"1O1.5\" is not a number, read as 0"}},
        {Replaced(box, "100.25,", ","), true, {"line 2: \"\" is not a number, read as 0"}},
        {Replaced(box, "1,3\r\n", "1,3.4\r\n"),
         true,
         {"line 4: \"3.4\" is not a whole number, read as 3"}},
        // Three discharges announced, two given: the channel line's first
        // item becomes the third.
        {Replaced(box, "7\r\n", ""), false, {"line 7: more items than this line should hold"}},
        {Replaced(box, "1.5,2.4\r\n", "1.5\r\n2.4\r\n"),
         true,
         {"line 3: fewer items than this line should hold"}},
        // With specified heads the roughness line passes for the third pair.
        {Replaced(user, "7,101.9\r\n", ""),
         true,
         {"line 12: no line of roughness kinds, both read as Manning n"}},
        // Cut short inside the last head: 101.9 would be 10.
        {user.substr(0, user.find("7,101.9") + 4),
         true,
         {"line 11: the last line has no line end, the file may have been cut short",
          "line 12: no line of roughness kinds, both read as Manning n"}},
        {box + "3,2\r\n", true, {"line 11: text after the last item is ignored"}},
        {"\xEF\xBB\xBF" + box, true, {"line 1: a UTF-8 byte-order mark is skipped"}},
        {Replaced(box, "\"Culvert Geometry\"", "Culvert Geometry"),
         true,
         {"line 1: the description is not in double quotes"}},
        {Replaced(box, "Geometry\"", "\" Geometry"),
         true,
         {"line 1: text after the description's closing quote is ignored"}},
        {Replaced(Replaced(box, "Culvert Geometry", "Culvert\r\nGeometry"), "30,", "3O,"),
         true,
         {"line 1: the description runs over more than one line",
          "line 3: \"3O\" is not a number, read as 0"}},
        {Replaced(box, ".013,", "1234567890abcdefghijklmnopqrstuvwxyz,"),
         true,
         {"line 2: \"1234567890abcdefghijklmn...\" is not a number, read as 0"}},
        // Blanks, empty lines, line feeds alone and a zero before the point
        // are formatting, not repairs.
        {"\"Culvert Geometry\",4\n\n 100.5 , 100.25,30,0.013,0.5,1\n1.5,2.4\n1,3\n2\n4.5\n7\n"
         "2,100,.002,.035\n3,2\n1,1\n\n",
         true,
         {}},
    };
    for (const Case& c : cases) {
        Project p = NewProject();
        FileWarnings warnings;
        EXPECT_EQ(ReadProjectText(c.text, p, warnings), c.reads) << c.text;
        std::vector<std::string> texts;
        for (const FileWarning& w : warnings) {
            texts.push_back(FileWarningText(w));
        }
        // Compared as whole lists, so a repair that is reported twice or in another order fails
        // too.
        EXPECT_EQ(texts, c.warnings) << c.text;
    }
}

TEST_F(ProjectFileTest, SaveAndOpenThroughTheDisk) {
    const fs::path path = folder / "box.bpf";
    // Something must be there already, to show that a save replaces the old contents entirely.
    Put(path, "an older version");
    ASSERT_TRUE(WriteProjectFile(BoxProject(), path.string()));
    EXPECT_EQ(Contents(path), BoxFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";

    Project p = NewProject();
    EXPECT_TRUE(ReadProjectFile(path.string(), p));
    ExpectSameStoredFields(p, BoxProject());

    EXPECT_FALSE(ReadProjectFile((folder / "missing.bpf").string(), p));
    // A folder can be opened on some systems, so it is tested apart from a missing file; both must
    // simply give false.
    EXPECT_FALSE(ReadProjectFile(folder.string(), p));
}

TEST_F(ProjectFileTest, AFailedSaveReportsAndDestroysNothing) {
    // A folder in the way of the file: it cannot be replaced by a file.
    const fs::path taken = folder / "taken";
    fs::create_directories(taken);
    // Shows afterwards that the failed save did not empty the folder to make room.
    Put(taken / "inside", "kept");
    EXPECT_FALSE(WriteProjectFile(BoxProject(), taken.string()));
    EXPECT_EQ(Contents(taken / "inside"), "kept");

    // A folder that does not exist.
    EXPECT_FALSE(WriteProjectFile(BoxProject(), (folder / "no" / "such.bpf").string()));
    // Only "taken" is there, so the save did not create the missing folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(ProjectFileTest, SavingThroughALinkReplacesWhatItPointsTo) {
    const fs::path real = folder / "real.bpf";
    const fs::path link = folder / "link.bpf";
    Put(real, "old");
    // A rename onto the link's own name would put a file in place of the link and leave real.bpf
    // old, so the save must follow the link first.
    fs::create_symlink(real, link);
    ASSERT_TRUE(WriteProjectFile(BoxProject(), link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), BoxFile);
}

}  // namespace
}  // namespace brookpass
