// brookpass-calc and a project's units: the text forms in each project's own
// units, the machine forms in SI, --units choosing for all of them and for
// what is read from the table and the options.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CalcProcess.h"
#include "model/Units.h"

namespace brookpass {
namespace {

using nlohmann::json;

// The full-flow textbook pipe typed in feet and cfs.
const char* const UsPipe =
    "\"4 ft concrete pipe\",1\r\n"
    "100.1,100,50,.012,.0965,1\r\n"
    "4\r\n"
    "2,1\r\n"
    "125,106\r\n"
    "1,1\r\n"
    "\"units\",\"US\"\r\n";

// The same pipe in metres, as an SI project.
const char* const SIPipe =
    "\"4 ft concrete pipe\",1\r\n"
    "30.51048,30.48,15.24,.012,.0965,1\r\n"
    "1.2192\r\n"
    "2,1\r\n"
    "3.5396058240,32.3088\r\n"
    "1,1\r\n";

double Cfs(double cms) {
    return FromSI(cms, UnitKind::Discharge, UnitSystem::US);
}

// The number after the label on its line of a text output.
double NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label + "\t");
    EXPECT_NE(at, std::string::npos) << label << " in\n" << text;
    return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size() + 1));
}

TEST(CalcUnitsTest, TextFormsFollowTheProjectsUnitsUnlessAsked) {
    const CalcRun us = RunCalc("-", UsPipe);
    ASSERT_EQ(us.status, 0) << us.err;
    EXPECT_EQ(us.out.find("(m)"), std::string::npos) << us.out;
    EXPECT_NE(us.out.find("Q (cfs)"), std::string::npos) << us.out;
    const double hwFeet = NumberAfter(us.out, "U/S Head Elevation (ft)");
    EXPECT_NEAR(hwFeet, 108.0, 0.03);
    EXPECT_NEAR(NumberAfter(us.out, "Head Loss (ft)"), 2.0, 0.03);

    const CalcRun si = RunCalc("--units si -", UsPipe);
    ASSERT_EQ(si.status, 0) << si.err;
    EXPECT_EQ(si.out.find("(ft)"), std::string::npos) << si.out;
    EXPECT_NEAR(NumberAfter(si.out, "U/S Head Elevation (m)"), hwFeet * 0.3048, 0.0006);
    // The SI project in metres asked for feet: the same table in feet.
    EXPECT_EQ(RunCalc("--units us -", SIPipe).out, us.out);

    const CalcRun summary = RunCalc("--summary -", UsPipe);
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_NE(summary.out.find("Q (cfs)\t125\t"), std::string::npos) << summary.out;
    EXPECT_NEAR(NumberAfter(summary.out, "Governing HW El. (ft)"), hwFeet, 0.0006);
    EXPECT_NE(summary.out.find("HW Depth (ft)"), std::string::npos) << summary.out;
}

// The warnings' sentences name the units of the form they stand in.
TEST(CalcUnitsTest, WarningsNameTheUnitsOfTheirForm) {
    const std::string box =
        "\"7 ft box\",4\r\n"
        "100,90,200,.012,.5,1\r\n"
        "7,7\r\n"
        "2,1\r\n"
        "400,89\r\n"
        "1,1\r\n"
        "\"units\",\"US\"\r\n";
    const std::string us =
        "Discharge 1 (400 cfs): the tailwater, 89.000 ft, lies below the outlet invert, 90.000 ft "
        "(free outfall).";
    const std::string si =
        "Discharge 1 (11.3267386368 cms): the tailwater, 27.127 m, lies below the outlet invert, "
        "27.432 m (free outfall).";
    const CalcRun summary = RunCalc("--summary -", box);
    EXPECT_NE(summary.out.find(us), std::string::npos) << summary.out;
    const auto warnings = [](const std::string& out) {
        return json::parse(out)["files"][0]["discharges"][0]["warnings"].dump();
    };
    EXPECT_NE(warnings(RunCalc("--json -", box).out).find(si), std::string::npos);
    EXPECT_NE(warnings(RunCalc("--json --units us -", box).out).find(us), std::string::npos);
}

// JSON, CSV and the curve are SI without --units, so that a batch of mixed
// projects has one meaning per column; each entry says which units it holds
// wherever that is not the SI it always was.
TEST(CalcUnitsTest, MachineFormsAreSIUnlessAsked) {
    const json usAsSI = json::parse(RunCalc("--json -", UsPipe).out)["files"][0];
    EXPECT_EQ(usAsSI["units"], "SI");
    EXPECT_NEAR(usAsSI["discharges"][0]["q"].get<double>(), 3.539605824, 1e-12);
    const json usAsUS = json::parse(RunCalc("--json --units us -", UsPipe).out)["files"][0];
    EXPECT_EQ(usAsUS["units"], "US");
    EXPECT_NEAR(usAsUS["discharges"][0]["q"].get<double>(), 125, 1e-12);
    EXPECT_NEAR(usAsUS["discharges"][0]["head_loss"].get<double>(), 2.0, 0.03);
    EXPECT_NEAR(usAsUS["discharges"][0]["hw_el"].get<double>() * 0.3048,
                usAsSI["discharges"][0]["hw_el"].get<double>(), 1e-12);

    const json si = json::parse(RunCalc("--json -", SIPipe).out)["files"][0];
    EXPECT_FALSE(si.contains("units"));
    EXPECT_EQ(json::parse(RunCalc("--json --units si -", SIPipe).out)["files"][0]["units"], "SI");

    const CalcRun csv = RunCalc("--csv --units us -", UsPipe);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find("\n\"'-\",125,106,"), std::string::npos) << csv.out;
    EXPECT_NE(RunCalc("--csv -", UsPipe).out.find("\n\"'-\",3.53960582"), std::string::npos);
}

// The curve in feet and cfs, its allowable headwater given in feet: the
// discharge that reaches it is the SI run's at the same level.
TEST(CalcUnitsTest, TheCurveAndItsAllowableHeadwaterInFeet) {
    const CalcRun us = RunCalc("--curve 5 --units us --allowable-hw 107.5 -", UsPipe);
    const CalcRun si = RunCalc("--curve 5 --allowable-hw 32.766 -", UsPipe);
    ASSERT_EQ(us.status, 0) << us.err;
    ASSERT_EQ(si.status, 0) << si.err;
    const auto lastRow = [](const std::string& out) {
        const std::size_t end = out.rfind('\n', out.size() - 2);
        return out.substr(end + 1);
    };
    // file,q,tw_head_el,hw_el,flow_desc,control,allowable_hw,capacity_q,...
    const auto field = [](const std::string& row, int index) {
        std::size_t start = 0;
        for (int i = 0; i < index; ++i) {
            start = row.find(',', start) + 1;
        }
        return std::stod(row.substr(start));
    };
    const std::string usRow = lastRow(us.out), siRow = lastRow(si.out);
    EXPECT_EQ(field(usRow, 6), 107.5) << usRow;
    EXPECT_NEAR(field(usRow, 1), Cfs(field(siRow, 1)), 1e-9 * field(usRow, 1));
    EXPECT_NEAR(field(usRow, 3) * 0.3048, field(siRow, 3), 1e-9 * field(siRow, 3));
    EXPECT_NEAR(field(usRow, 7), Cfs(field(siRow, 7)), 1e-6 * field(usRow, 7));
}

// With --units us every CSV header names the unit of each column that has
// one; an SI header is the one it always was.
TEST(CalcUnitsTest, CsvHeadersInFeetNameTheirUnits) {
    const auto header = [](const std::string& args) {
        const CalcRun run = RunCalc(args, UsPipe);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out.substr(0, run.out.find('\n'));
    };
    const std::string us = header("--csv --units us -");
    EXPECT_EQ(us.rfind("file,q_cfs,tw_head_el_ft,hw_el_ft,", 0), 0u) << us;
    for (const char* column : {",vel_us_ft_per_s,", ",outlet_velocity_ft_per_s,", ",hw_over_d,",
                               ",outlet_froude,", ",governing_hw_el_ft,", ",flow_desc,"}) {
        EXPECT_NE(us.find(column), std::string::npos) << column << " in " << us;
    }
    for (const std::string args : {"--csv -", "--csv --units si -", "--curve 3 -"}) {
        EXPECT_EQ(header(args).find("_ft"), std::string::npos) << args;
        EXPECT_EQ(header(args).find("_cfs"), std::string::npos) << args;
    }
    EXPECT_EQ(header("--curve 3 --units us --allowable-hw 107 -")
                  .rfind("file,q_cfs,tw_head_el_ft,hw_el_ft,flow_desc,control,"
                         "allowable_hw_ft,capacity_q_cfs,",
                         0),
              0u);
}

using CalcUnitsFolderTest = FolderTest;

// With --units us a table's row is a US project: read in feet and cfs,
// solved as the same project's file is, and written as one.
TEST_F(CalcUnitsFolderTest, ATableInFeetIsAUsProject) {
    const std::string table =
        "description,shape,us_invert_el,ds_invert_el,length,roughness,entrance_loss,exit_loss,"
        "rise,tw_method,q1,tw1\n"
        "pipe,Round,100.1,100,50,0.012,0.0965,1,4,specified,125,106\n";
    const CalcRun rows = RunCalc(
        "--json --units us --table - --write-projects '" + (folder / "projects").string() + "'",
        table);
    ASSERT_EQ(rows.status, 0) << rows.err;
    const json row = json::parse(rows.out)["rows"][0];
    EXPECT_EQ(row["units"], "US");
    const json file = json::parse(RunCalc("--json --units us -", UsPipe).out)["files"][0];
    EXPECT_EQ(row["discharges"], file["discharges"]);
    const std::string written = FileText(row["project_file"].get<std::string>());
    EXPECT_NE(written.find("\r\n100.1,100,50,.012,.0965,1\r\n4\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\"units\",\"US\"\r\n"), std::string::npos) << written;
}

TEST(CalcUnitsTest, UnitsTheProgramCannotGiveAreUsageErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"--units feet -", "brookpass-calc: --units: feet is neither si nor us\n"},
        {"--units us --example", "brookpass-calc: --example prints SI units only\n"},
        {"--units us --size x --allowable-hw 3 -", "brookpass-calc: --size excludes --units\n"},
    };
    for (const auto& [args, start] : cases) {
        const CalcRun run = RunCalc(args, UsPipe);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    }
}

}  // namespace

TEST(CalcUnitsTest, TheCurvesNoteNamesTheUnitsItsLevelWasGivenIn) {
    // A level the curve never reaches: the note says so, in the level's units.
    const CalcRun us = RunCalc("--curve 3 --units us --allowable-hw 1000 -", UsPipe);
    EXPECT_EQ(us.status, 0) << us.err;
    EXPECT_NE(us.err.find("1000.000 ft"), std::string::npos) << us.err;
    EXPECT_NE(us.err.find(" cfs."), std::string::npos) << us.err;
    const CalcRun si = RunCalc("--curve 3 --allowable-hw 1000 -", UsPipe);
    EXPECT_NE(si.err.find("1000.000 m"), std::string::npos) << si.err;
}

}  // namespace brookpass
