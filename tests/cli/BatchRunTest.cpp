// The batch runner end to end: the real program on the example projects.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/Batch.h"
#include "cli/CalcProcess.h"
#include "cli/Output.h"
#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "output/ClipboardText.h"
#include "output/CsvText.h"
#include "output/PerformancePlot.h"
#include "output/Summary.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

// The search does not go into subfolders, so the projects under "crossings" are left out and the
// tests that need one name it themselves.
std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(BROOKPASS_EXAMPLES)) {
        if (entry.path().extension() == ".bpf") {
            files.push_back(entry.path().string());
        }
    }
    // A directory is listed in no particular order. Sorting makes front(), back() and files[0] the
    // same example on each run.
    std::sort(files.begin(), files.end());
    return files;
}

using BatchRunTest = FolderTest;

TEST_F(BatchRunTest, JsonSolvesEveryExample) {
    const std::vector<std::string> files = ExampleFiles();
    // Without this an empty or wrong folder would let the loops below pass with nothing checked.
    ASSERT_GE(files.size(), 6u);
    const CalcRun run = RunCalc("--json" + Quoted(files));
    EXPECT_EQ(run.status, 0);
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    ASSERT_EQ(doc["files"].size(), files.size());
    for (const auto& entry : doc["files"]) {
        EXPECT_TRUE(entry["ok"].get<bool>()) << entry.dump();
        EXPECT_EQ(entry["warnings"], nlohmann::json::array()) << entry.dump();
        ASSERT_FALSE(entry["discharges"].empty());
        for (const auto& q : entry["discharges"]) {
            for (const char* key : {"q", "tw_head_el", "hw_el", "freeboard", "head_loss", "vel_us",
                                    "vel_ds", "normal_depth", "critical_depth"}) {
                // The type is asserted first because get<double> throws on a null, which would end
                // the test without telling the key.
                ASSERT_TRUE(q[key].is_number()) << key;
                EXPECT_TRUE(std::isfinite(q[key].get<double>())) << key;
            }
            EXPECT_FALSE(q["flow_desc"].get<std::string>().empty());
            const auto& stations = q["stations"];
            ASSERT_EQ(q["depths"].size(), stations.size());
            ASSERT_EQ(q["velocities"].size(), stations.size());
            // The stations run from the outlet, at 0, up to the inlet. The first velocity is
            // therefore the downstream one and the last the upstream one.
            EXPECT_EQ(stations.front().get<double>(), 0);
            EXPECT_EQ(q["vel_ds"], q["velocities"].front());
            EXPECT_EQ(q["vel_us"], q["velocities"].back());
            // The summary's fields beside them.
            const std::string desc = q["flow_desc"];
            // The expected control is worked out from the flow description alone: inlet for one
            // ending in " Inlet Control" or starting with S2 or with "S1 - Jump - S2", outlet for
            // the rest, such as "Full Flow".
            const bool inlet = desc.ends_with(" Inlet Control") || desc.starts_with("S2") ||
                               desc.starts_with("S1 - Jump - S2");
            EXPECT_EQ(q["control"], inlet ? "inlet" : "outlet");
            EXPECT_EQ(q["outlet_depth"], q["depths"].front());
            EXPECT_EQ(q["outlet_velocity"], q["vel_ds"]);
            EXPECT_GT(q["hw_depth"].get<double>(), 0);
            // Both sides are the barrel's height D. With D = 1.5 m and a headwater depth of 1.2 m,
            // hw_over_d is 0.8 and the freeboard 0.3, so 1.2 / 0.8 = 1.2 + 0.3 = 1.5. The
            // freeboard turns negative once the headwater is above the soffit, and the equation
            // still holds.
            EXPECT_NEAR(q["hw_depth"].get<double>() / q["hw_over_d"].get<double>(),
                        q["hw_depth"].get<double>() + q["freeboard"].get<double>(), 1e-9);
            // Null stands for an outlet without a Froude number, as when the barrel runs full
            // there; a number has to be positive.
            EXPECT_TRUE(q["outlet_froude"].is_null() || q["outlet_froude"].get<double>() > 0);
            ASSERT_TRUE(q["warnings"].is_array());
            // These examples choose no inlet configuration, so there is no check to report, and
            // the field is present as null rather than left out.
            EXPECT_TRUE(q["inlet_check_hw_el"].is_null());
        }
        EXPECT_TRUE(entry["inlet_config"].is_null());
    }
}

// The numbers are compared with EXPECT_EQ and no tolerance: each has to be written with enough
// digits to read back as the very same double.
TEST_F(BatchRunTest, JsonKeepsFullPrecision) {
    const std::string file = ExampleFiles().front();
    const FileRun inProcess = RunProjectFile(file);
    ASSERT_TRUE(inProcess.ok());
    const nlohmann::json doc = nlohmann::json::parse(RunCalc("--json" + Quoted({file})).out);
    const auto& first = doc["files"][0]["discharges"][0];
    // The JSON arrays count from 0 and the model's from 1, so discharges[0] is results[1] and
    // depths[1] is profile.y[2].
    EXPECT_EQ(first["hw_el"].get<double>(), inProcess.results[1].hwEl);
    EXPECT_EQ(first["depths"][1].get<double>(), inProcess.results[1].profile.y[2]);
}

TEST_F(BatchRunTest, TextIsTheClipboardTextWithLineFeeds) {
    const std::vector<std::string> files = ExampleFiles();
    const CalcRun one = RunCalc(Quoted({files[0]}));
    EXPECT_EQ(one.status, 0);
    // The clipboard text ends its lines with carriage returns and standard output with line feeds.
    // A carriage return left over would also go unnoticed in the comparison below, which turns
    // every line feed back into one.
    EXPECT_EQ(one.out.find('\r'), std::string::npos);
    EXPECT_EQ(one.out.substr(0, 4), "Q = ");
    EXPECT_NE(one.out.find("\n\nQ (cms)\t"), std::string::npos);
    // Back to carriage returns it is the clipboard text of the same run.
    const FileRun run = RunProjectFile(files[0]);
    std::string clipboard = one.out;
    std::replace(clipboard.begin(), clipboard.end(), '\n', '\r');
    EXPECT_EQ(clipboard, ResultsClipboardText(run.project, run.results));

    // The "==> name <==" heading appears only when more than one file is given. Each file's text
    // then follows unchanged, with no blank line added between two files.
    const CalcRun two = RunCalc(Quoted({files[0], files[1]}));
    EXPECT_EQ(two.out, "==> " + files[0] + " <==\n" + one.out + "==> " + files[1] + " <==\n" +
                           RunCalc(Quoted({files[1]})).out);
}

TEST_F(BatchRunTest, CsvHasAHeaderAndOneRowPerDischarge) {
    const std::vector<std::string> files = ExampleFiles();
    const CalcRun run = RunCalc("--csv" + Quoted(files));
    EXPECT_EQ(run.status, 0);
    // The expected row count comes from solving each file in this process, so examples can be
    // added without changing a number here.
    std::size_t discharges = 0;
    for (const std::string& f : files) {
        discharges += static_cast<std::size_t>(RunProjectFile(f).project.NumQ);
    }
    // Counting line feeds counts rows only because no field holds one and the last row ends with
    // one. The 1 is the header.
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')),
              discharges + 1);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "file,q,tw_head_el,hw_el,freeboard,head_loss,vel_us,vel_ds,normal_depth,"
              "critical_depth,flow_desc,control,hw_depth,hw_over_d,outlet_depth,outlet_velocity,"
              "outlet_froude,warnings,inlet_config,inlet_check_hw_el,inlet_rating_hw_el,"
              "governing_hw_el,governing");
    // The arch's third discharge runs full at the outlet under a tailwater
    // above the soffit: no Froude number, three warnings in one field.
    const std::string arch = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    const CalcRun one = RunCalc("--csv '" + arch + "'");
    // The search starts at size() - 2 to pass over the line feed that ends the text. In "a\nb\n"
    // it starts at index 2, finds the line feed at index 1, and the last line is "b\n".
    const std::string last = one.out.substr(one.out.rfind('\n', one.out.size() - 2) + 1);
    EXPECT_NE(last.find(",Full Flow,outlet,"), std::string::npos) << last;
    // The fields run from outlet_depth on: depth 1.5, the velocity, an empty Froude number, then
    // the warnings. These are joined by "; " and quoted because they contain commas. The two empty
    // fields after them are inlet_config and inlet_check_hw_el.
    EXPECT_NE(last.find(",1.5,1.623709135486498,,\"Discharge 3 (5 cms): the discharge exceeds the "
                        "barrel's full-flow capacity, so the normal depth is held at the rise.; "
                        "Discharge 3 (5 cms): the tailwater, 22.000 m, lies above the inlet "
                        "soffit, 21.900 m.; Discharge 3 (5 cms): the headwater stands 0.382 m "
                        "above the inlet soffit.\",,,"),
              std::string::npos)
        << last;
}

// A crossing's discharges tell their split between the barrels and the
// road; the CSV names its columns when the batch begins with a crossing, and
// a batch without one keeps its columns.
TEST_F(BatchRunTest, ACrossingTellsItsBarrelsAndTheRoad) {
    const std::string crossing = std::string(BROOKPASS_EXAMPLES) + "/crossings/twin-box-road.bpf";
    const std::string box = std::string(BROOKPASS_EXAMPLES) + "/box-trapezoidal-channel.bpf";
    const FileRun solved = RunProjectFile(crossing);
    ASSERT_TRUE(solved.ok()) << solved.error;
    const nlohmann::json doc =
        nlohmann::json::parse(RunCalc("--json" + Quoted({crossing, box})).out);
    const auto& discharges = doc["files"][0]["discharges"];
    ASSERT_EQ(discharges.size(), 4u);
    bool overtopped = false;
    // As in the other tests, the JSON counts discharges from 0 and the solved run from 1, hence
    // the i + 1.
    for (std::size_t i = 0; i < discharges.size(); ++i) {
        const auto& q = discharges[i];
        const CrossingFlow& c = solved.results.crossings[static_cast<int>(i) + 1];
        EXPECT_EQ(q["barrels"], 2);
        EXPECT_EQ(q["q"].get<double>(), solved.project.Discharge[static_cast<int>(i) + 1]);
        EXPECT_EQ(q["culvert_q"].get<double>(), c.culvertQ);
        // The barrels share the culvert's part evenly, so with two of them each carries half,
        // while "q" above stays the whole discharge of the crossing.
        EXPECT_EQ(q["barrel_q"].get<double>(), c.culvertQ / 2);
        EXPECT_EQ(q["road_q"].get<double>(), c.roadQ);
        EXPECT_EQ(q["road_depth"].get<double>(), c.roadDepth);
        EXPECT_EQ(q["road_length"].get<double>(), c.roadLength);
        // The flag shows that at least one discharge went over the road. If none did, the road's
        // fields would be compared only where nothing flows.
        overtopped = overtopped || c.roadQ > 0;
    }
    EXPECT_TRUE(overtopped) << "the example's largest discharge overtops the road";
    // In JSON the crossing's keys belong to each file by itself, so a plain culvert lacks them
    // even after a crossing. The CSV differs, as its one header holds for the whole batch.
    EXPECT_FALSE(doc["files"][1]["discharges"][0].contains("barrels"));

    const std::string plainHeader = CsvHeader(false);
    // The header ends with a line feed, which is cut off so that the crossing's columns can be
    // added and is then put back after them.
    const std::string crossingHeader =
        plainHeader.substr(0, plainHeader.size() - 1) +
        ",barrels,culvert_q,barrel_q,road_q,road_depth,road_length\n";
    const CalcRun first = RunCalc("--csv" + Quoted({crossing, box}));
    EXPECT_EQ(first.out.substr(0, first.out.find('\n') + 1), crossingHeader);
    // The 2 is the barrels column, followed at once by culvert_q with all its digits, in the first
    // crossing row.
    EXPECT_NE(first.out.find(",2," + FullPrecisionText(solved.results.crossings[1].culvertQ)),
              std::string::npos);
    const CalcRun plain = RunCalc("--csv" + Quoted({box}));
    EXPECT_EQ(plain.out.substr(0, plain.out.find('\n') + 1), plainHeader);
    EXPECT_EQ(plain.out, RunCalc("--csv" + Quoted({box})).out);
}

// A CSV line's fields; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvLineFields(const std::string& line) {
    // Starting with one empty field makes a line of n commas give n + 1 fields, so an empty last
    // column is still counted.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Inside quotes two quote characters stand for one, and the second is skipped. The
            // text "a ""b"", c",2 gives the fields a "b", c and 2.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            // Only a comma outside quotes ends a field; the warnings column relies on this.
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A crossing and a project that is none in one batch, for the CSV and the
// curve alike: the first file settles the header. After a crossing, the
// other project's rows fill the crossing's columns truly (its barrel carries
// everything, nothing goes over a road); after the other project, the
// crossing cannot be written truly without them and fails, saying why.
TEST_F(BatchRunTest, ACrossingAndAnotherProjectShareTheFirstFilesColumns) {
    const std::string crossing = std::string(BROOKPASS_EXAMPLES) + "/crossings/twin-box-road.bpf";
    const std::string box = std::string(BROOKPASS_EXAMPLES) + "/box-trapezoidal-channel.bpf";
    struct Case {
        std::string options;
        std::string extraColumns;
        std::vector<std::pair<std::string, std::string>> plainColumns;  // column, its value's
        const char* missing;
    };
    // Each case holds the options, the columns a crossing adds, what a plain culvert must show in
    // them, and the message when they are absent. The curve adds only the two flows, the CSV also
    // the barrels and the road's depth and length.
    const Case cases[] = {
        {"--csv",
         ",barrels,culvert_q,barrel_q,road_q,road_depth,road_length",
         {{"barrels", "1"},
          {"culvert_q", "q"},
          {"barrel_q", "q"},
          {"road_q", "0"},
          {"road_depth", "0"},
          {"road_length", "0"}},
         msg::CsvCrossingColumnsMissing},
        {"--curve 6",
         ",culvert_q,road_q",
         {{"culvert_q", "q"}, {"road_q", "0"}},
         msg::CurveRoadColumnsMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const CalcRun both = RunCalc(c.options + Quoted({crossing, box}));
        EXPECT_EQ(both.status, 0);
        EXPECT_EQ(both.err, "");
        std::istringstream lines(both.out);
        std::string line;
        std::getline(lines, line);
        ASSERT_GT(line.size(), c.extraColumns.size());
        // The crossing's columns come last, so the end of the header line is all that needs
        // comparing.
        EXPECT_EQ(line.substr(line.size() - c.extraColumns.size()), c.extraColumns);
        const std::vector<std::string> header = CsvLineFields(line);
        // Columns are looked up by name in the header just read, so the check does not depend on
        // their positions. The name has to be there, as the result is used as an index.
        const auto column = [&](const std::string& name) {
            return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                            header.begin());
        };
        std::set<std::string> files;
        while (std::getline(lines, line)) {
            const std::vector<std::string> fields = CsvLineFields(line);
            // This has to stop the test, because the lookups below use the header's positions in
            // this row.
            ASSERT_EQ(fields.size(), header.size()) << line;
            files.insert(fields[0]);
            if (fields[0] != box) {
                continue;
            }
            for (const auto& [name, value] : c.plainColumns) {
                // "q" stands for the row's own discharge.
                const std::string expected = value == "q" ? fields[column("q")] : value;
                EXPECT_EQ(fields[column(name)], expected) << name << " in " << line;
            }
        }
        // Both names must have turned up. Otherwise the loop could have skipped every row and
        // checked nothing of the plain culvert.
        EXPECT_EQ(files, (std::set<std::string>{crossing, box}));

        const CalcRun plainFirst = RunCalc(c.options + Quoted({box, crossing}));
        EXPECT_EQ(plainFirst.status, 1);
        EXPECT_EQ(plainFirst.err, "brookpass-calc: " + crossing + ": " + c.missing + "\n");
        // The crossing that fails adds nothing to the output, not even part of a row, and the rows
        // of the file before it stay as if it had been run alone.
        EXPECT_EQ(plainFirst.out, RunCalc(c.options + Quoted({box})).out);
    }
}

TEST_F(BatchRunTest, SummaryIsItsClipboardTextWithLineFeeds) {
    const std::vector<std::string> files = ExampleFiles();
    const CalcRun one = RunCalc("--summary '" + files[0] + "'");
    EXPECT_EQ(one.status, 0);
    const FileRun run = RunProjectFile(files[0]);
    std::string clipboard = one.out;
    std::replace(clipboard.begin(), clipboard.end(), '\n', '\r');
    EXPECT_EQ(clipboard, SummaryClipboardText(SummarizeRun(run.project, run.results)));
    const CalcRun two = RunCalc("--summary" + Quoted({files[0], files[1]}));
    // rfind with position 0 can match only at the start, so this tests how the text begins: the
    // first file's heading, its unchanged summary, then the second file's heading.
    EXPECT_EQ(two.out.rfind("==> " + files[0] + " <==\n" + one.out + "==> " + files[1], 0), 0u);
}

TEST_F(BatchRunTest, CurveOfEachFileWithTheCapacityAtAnAllowableHeadwater) {
    const std::string file = std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf";
    const CalcRun run = RunCalc("--curve 5 --allowable-hw 66 '" + file + "'");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "file,q,tw_head_el,hw_el,flow_desc,control,allowable_hw,capacity_q,governing_hw_el,"
              "governing,tw_extrapolated");
    // Five points in steps of 1.125 cms up to 1.25 times 4.5 cms.
    const FileRun solved = RunProjectFile(file);
    // The expected curve is computed in this process from the same project and then formatted with
    // the program's own field functions. The test thus checks the order of the columns and that no
    // digits are lost, not the hydraulics.
    const PerformanceCurve curve = ComputePerformanceCurve(solved.project, 5);
    const CurveCapacity capacity = CapacityAtHeadwater(solved.project, curve, 66);
    ASSERT_EQ(capacity.kind, CapacityKind::Reached);
    for (const CurvePoint& point : curve.points) {
        std::getline(lines, line);
        // The level and the capacity belong to the curve as a whole and are repeated in every row,
        // so that each row can be read by itself.
        EXPECT_EQ(line, file + "," + CurveCsvFields(point) + ",66," +
                            FullPrecisionText(capacity.q) + "," + CurveGoverningFields(point) +
                            "," + CurveTwExtrapolatedField(point));
    }
    // After the five points there must be no further line.
    EXPECT_FALSE(std::getline(lines, line));

    // A level the curve never reaches is no failure: the status stays 0 and the reason goes to
    // standard error. The 5.625 cms named there is the curve's last point, 1.25 x 4.5.
    const CalcRun unreached = RunCalc("--curve 5 --allowable-hw 100 '" + file + "'");
    EXPECT_EQ(unreached.status, 0);
    EXPECT_EQ(unreached.err, "brookpass-calc: " + file +
                                 ": The headwater stays below 100.000 m up to Q = 5.625 cms.\n");
    // Status 2 marks a wrong command line, unlike 1 for a file that failed. Refused are a curve of
    // one point, a level with letters after the number, a level without a curve, and a curve
    // together with JSON.
    EXPECT_EQ(RunCalc("--curve 1 '" + file + "'").status, 2);
    EXPECT_EQ(RunCalc("--curve 5 --allowable-hw 6six '" + file + "'").status, 2);
    EXPECT_EQ(RunCalc("--allowable-hw 66 '" + file + "'").status, 2);
    EXPECT_EQ(RunCalc("--curve 5 --json '" + file + "'").status, 2);
}

TEST_F(BatchRunTest, FailuresAreReportedPerFileAndInTheStatus) {
    const std::string good = ExampleFiles().front();
    const std::string corrupt = Put("corrupt.bpf", "\"d\",9\r\n");
    // A valid file whose culvert length breaks a rule.
    const std::string refused =
        Put("refused.bpf", "\"d\",1\r\n100,99,0,.013,.5,1\r\n1\r\n2,1\r\n1,99.5\r\n1,1\r\n");
    const std::string missing = (folder / "missing.bpf").string();

    const CalcRun json = RunCalc("--json" + Quoted({good, corrupt, refused, missing}));
    // One failed file is enough for status 1, but the others are still run and each keeps its
    // entry, in the order given.
    EXPECT_EQ(json.status, 1);
    const auto files = nlohmann::json::parse(json.out)["files"];
    EXPECT_TRUE(files[0]["ok"].get<bool>());
    // The kind tells the two failures apart: "file" when the project could not be read, "input"
    // when it was read but its values break a rule.
    EXPECT_EQ(files[1]["kind"], "file");
    EXPECT_EQ(files[1]["error"], "Error reading from the selected file");
    EXPECT_EQ(files[2]["kind"], "input");
    EXPECT_EQ(files[2]["error"], "Culvert length must be greater than 0.");
    EXPECT_EQ(files[3]["kind"], "file");

    const CalcRun errors = RunCalc(Quoted({refused}));
    EXPECT_EQ(errors.status, 1);
    EXPECT_EQ(errors.err,
              "brookpass-calc: " + refused + ": Culvert length must be greater than 0.\n");
}

// An inlet configuration the reader cannot use is said on standard error;
// the file solves as one without it.
TEST_F(BatchRunTest, AnUnusableInletLineIsReportedAndTheFileSolves) {
    // Binary mode keeps the carriage returns, so the copy differs from the example only by the
    // line added to it.
    std::ifstream in(std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf", std::ios::binary);
    const std::string example((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const std::string file = Put("unknown.bpf", example + "\"inlet\",\"box-wingwall-9\"\r\n");
    const std::string warning =
        "line 9: unknown inlet configuration \"box-wingwall-9\"; the inlet check is off";
    const CalcRun json = RunCalc("--json '" + file + "'");
    EXPECT_EQ(json.status, 0);
    // With JSON the warning is found in the file's entry and standard error stays empty. The text
    // output has no place for it, so there it goes to standard error, marked "warning:".
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(nlohmann::json::parse(json.out)["files"][0]["warnings"],
              nlohmann::json::array({warning}));
    const CalcRun text = RunCalc("'" + file + "'");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "brookpass-calc: " + file + ": warning: " + warning + "\n");
}

// --inlet gives files without a configuration one; a file of another shape
// keeps none and says so; --list-inlets names every key with its shape.
TEST_F(BatchRunTest, InletOptionsListAndSetTheConfiguration) {
    const CalcRun list = RunCalc("--list-inlets");
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("box-wingwall-90-15"), std::string::npos);
    // The line feed before and the blank after make sure that the key starts its line and is not
    // just part of a longer one.
    EXPECT_NE(list.out.find("\nround-cmp-mitered "), std::string::npos);
    EXPECT_EQ(list.out.find("User Defined"), std::string::npos);
    for (const InletConfig& config : InletCatalogue()) {
        EXPECT_NE(list.out.find(std::string(config.key) + " "), std::string::npos) << config.key;
    }
    // A key that is not in the catalogue is a wrong command line, status 2. A known key that does
    // not fit a file's shape, as below, only switches the check off for that file and leaves the
    // status at 0.
    EXPECT_EQ(RunCalc("--inlet box-x '" + ExampleFiles().front() + "'").status, 2);

    const std::string box = std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf";
    const std::string round = std::string(BROOKPASS_EXAMPLES) + "/round-steep-jump.bpf";
    // The box takes the key without a word, so the one message on standard error is for the round
    // pipe.
    const CalcRun errors = RunCalc("--inlet box-wingwall-0 --json '" + box + "' '" + round + "'");
    EXPECT_EQ(errors.status, 0);
    EXPECT_EQ(errors.err, "brookpass-calc: " + round +
                              ": inlet configuration \"box-wingwall-0\" does not fit a Round "
                              "culvert; the inlet check is off\n");
    const std::string arch = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    // A second shape is tried because the message changes its article: "a Round culvert" but "an
    // Arch culvert".
    EXPECT_EQ(RunCalc("--inlet box-wingwall-0 --json '" + arch + "'").err,
              "brookpass-calc: " + arch +
                  ": inlet configuration \"box-wingwall-0\" does not fit an Arch culvert; the "
                  "inlet check is off\n");
    EXPECT_EQ(RunProjectFile(box, "box-wingwall-0").project.InletConfig, "box-wingwall-0");
    EXPECT_EQ(RunProjectFile(round, "box-wingwall-0").project.InletConfig, "");
}

// The check in JSON and CSV: the example's 1 m x 1.2 m box at 10 % passes
// 4.5 cms submerged with 90 and 15 degree flares: intensity 1.811 x 4.5 /
// (1.2 x 1^0.5) = 6.7913, HW/D = 0.04 x 6.7913^2 + 0.80 - 0.5 x 0.1 = 2.5948.
TEST_F(BatchRunTest, TheInletCheckInJsonAndCsv) {
    const std::string box = std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf";
    const std::string args = " --inlet box-wingwall-90-15 '" + box + "'";
    const nlohmann::json file = nlohmann::json::parse(RunCalc("--json" + args).out)["files"][0];
    EXPECT_EQ(file["inlet_config"], "box-wingwall-90-15");
    // The third discharge is the 4.5 cms worked out above. The barrel is 1 m high, so HW/D is also
    // the depth in metres above the inlet invert at 64 m.
    const auto& last = file["discharges"][2];
    EXPECT_NEAR(last["inlet_check_hw_el"].get<double>(), 64 + 2.5948, 0.0001);
    const std::string csv = RunCalc("--csv" + args).out;
    const std::string lastRow = csv.substr(csv.rfind('\n', csv.size() - 2) + 1);
    // The check governs there: HW/D 2.5948 against the orifice rating's 0.5 +
    // (4.5 / (0.595865 x 1.2) / 19.612^0.5)^2 = 2.5195.
    EXPECT_EQ(last["governing"], "inlet_check");
    EXPECT_EQ(last["governing_hw_el"], last["inlet_check_hw_el"]);
    // dump() writes the numbers as the JSON library would, so the CSV has to show the same digits.
    // Equal values written in another form would fail here.
    const std::string cells = ",box-wingwall-90-15," + last["inlet_check_hw_el"].dump() + "," +
                              last["inlet_rating_hw_el"].dump() + "," +
                              last["governing_hw_el"].dump() + ",inlet_check\n";
    EXPECT_EQ(lastRow.substr(lastRow.size() - cells.size()), cells);

    // The curve gains the check's column; its last point, 5.625 cms, is an
    // intensity of 8.48906: HW = 64 + 1 x (0.04 x 8.48906^2 + 0.75) m. A
    // file the key does not fit leaves the column empty.
    const std::string round = std::string(BROOKPASS_EXAMPLES) + "/round-steep-jump.bpf";
    // The round pipe is given in the same batch to show that the check's column is there for every
    // file as soon as one of them has a check.
    const std::string curve = RunCalc("--curve 4 --allowable-hw 66 --inlet box-wingwall-90-15 '" +
                                      box + "' '" + round + "'")
                                  .out;
    EXPECT_EQ(curve.substr(0, curve.find('\n')),
              "file,q,tw_head_el,hw_el,flow_desc,control,allowable_hw,capacity_q,"
              "inlet_check_hw_el,governing_hw_el,governing,tw_extrapolated");
    // The first line that starts with the round pipe's name marks the end of the box's rows, and
    // the search backwards from there finds the start of the last one.
    const std::size_t boxEnd = curve.find("\n" + round);
    ASSERT_NE(boxEnd, std::string::npos) << curve;
    const std::size_t boxLastStart = curve.rfind('\n', boxEnd - 1) + 1;
    const std::string boxLast = curve.substr(boxLastStart, boxEnd - boxLastStart);
    // The check's column, then the governing headwater and its source: at
    // 5.625 cms the orifice rating, 64 + 0.5 + (5.625 / (0.595865 x 1.2) /
    // 19.612^0.5)^2 = 67.6555 m, lies above the check.
    EXPECT_TRUE(boxLast.ends_with(",inlet_rating,1")) << boxLast;
    // Columns are taken off from the right, one at a time: first tw_extrapolated, then governing,
    // which leaves governing_hw_el last, and after that inlet_check_hw_el. A row ending in
    // "67.63,67.66,inlet_rating,1" thus gives 67.66 and then 67.63.
    const std::string marked = boxLast.substr(0, boxLast.rfind(','));
    const std::string governing = marked.substr(0, marked.rfind(','));
    EXPECT_NEAR(std::stod(governing.substr(governing.rfind(',') + 1)), 67.6555, 0.0001) << boxLast;
    const std::string check = governing.substr(0, governing.rfind(','));
    EXPECT_NEAR(std::stod(check.substr(check.rfind(',') + 1)), 67.632567, 1e-6) << boxLast;
    // The round pipe's check is empty, its governing headwater given.
    const std::string roundLast = curve.substr(curve.rfind('\n', curve.size() - 2) + 1);
    // Two commas in a row are the empty check column.
    const std::size_t fields = roundLast.find(",,");
    EXPECT_NE(fields, std::string::npos) << roundLast;
}

// Repairs the reader made are listed per file; --strict refuses such files.
TEST_F(BatchRunTest, RepairedFilesAreReportedAndRefusedWhenStrict) {
    // The tail ends without a line end on purpose. The first file uses it as it is; the second
    // adds the line end, so that its only fault is the letter O in "1O1".
    const std::string tail = "1.2\r\n2,1\r\n1,101.2\r\n1,1";
    const std::string cutShort = Put("cut.bpf", "\"d\",1\r\n101,100,30,.013,.5,1\r\n" + tail);
    const std::string misread =
        Put("misread.bpf", "\"d\",1\r\n1O1,100,30,.013,.5,1\r\n" + tail + "\r\n");
    const std::string cutWarning =
        "line 6: the last line has no line end, the file may have been cut short";
    const std::string misreadWarning = "line 2: \"1O1\" is not a number, read as 0";

    const CalcRun json = RunCalc("--json" + Quoted({cutShort, misread}));
    // The two repairs end differently. The file without its last line end still solves, while the
    // invert read as 0 breaks an input rule and fails its file, and with it the status.
    EXPECT_EQ(json.status, 1) << "an U/S invert read as 0 breaks a rule";
    auto files = nlohmann::json::parse(json.out)["files"];
    EXPECT_TRUE(files[0]["ok"].get<bool>());
    EXPECT_EQ(files[0]["warnings"], nlohmann::json::array({cutWarning}));
    EXPECT_EQ(files[1]["kind"], "input");
    // The warning is listed even though the file failed, and it explains where the refused value
    // came from.
    EXPECT_EQ(files[1]["warnings"], nlohmann::json::array({misreadWarning}));

    // With --strict the repair itself becomes the error. Both files then fail as "file", including
    // the one that solved above, and the second no longer gets as far as the input rules.
    const CalcRun strict = RunCalc("--json --strict" + Quoted({cutShort, misread}));
    EXPECT_EQ(strict.status, 1);
    files = nlohmann::json::parse(strict.out)["files"];
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(files[i]["kind"], "file");
        EXPECT_EQ(files[i]["error"], (i == 0 ? cutWarning : misreadWarning));
    }

    const CalcRun text = RunCalc(Quoted({cutShort}));
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "brookpass-calc: " + cutShort + ": warning: " + cutWarning + "\n");
    const CalcRun csv = RunCalc("--csv --strict" + Quoted({cutShort}));
    EXPECT_EQ(csv.status, 1);
    // The refusal is worded like the warning above but without "warning:", since here it is the
    // reason for the failure.
    EXPECT_EQ(csv.err, "brookpass-calc: " + cutShort + ": " + cutWarning + "\n");
}

// Every point of a curve is held in memory while its file is written, and
// an allowable headwater given empty is no level.
TEST_F(BatchRunTest, CurveLimitsAndAnEmptyAllowableHeadwaterAreUsageErrors) {
    const std::string file = Quoted({ExampleFiles().front()});
    EXPECT_EQ(RunCalc("--curve 100001" + file).status, 2);
    // The quotes pass an empty argument, and in the next line a single blank. Reading either as 0
    // would ask for the capacity at a level nobody gave.
    EXPECT_EQ(RunCalc("--curve 100000 --allowable-hw ''" + file).status, 2);
    EXPECT_EQ(RunCalc("--curve 3 --allowable-hw ' '" + file).status, 2);
}

TEST_F(BatchRunTest, TheBuiltInExample) {
    const CalcRun example = RunCalc("--example");
    EXPECT_EQ(example.status, 0);
    // No file is named on the command line, so the text must come from the project built into the
    // program.
    EXPECT_NE(example.out.find("Round culvert"), std::string::npos);
}

// A list that is no list of names (/dev/zero, a binary file) is an error
// naming its line, never the end of the list.
TEST_F(BatchRunTest, AListOfNamesThatIsNoneFails) {
    const std::string file = ExampleFiles().front();
    // This device gives NUL bytes without end and never a line feed. A reader that waited for the
    // end of the line would not come back.
    const CalcRun zero = RunCalc("--json --files-from /dev/zero");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "brookpass-calc: /dev/zero: line 1: holds a NUL byte\n");
    // The NUL is added as a string of one character because a plain literal would end at it. It
    // stands in the middle of the second name, with an x after it.
    const std::string nul = file + "\n" + file + std::string(1, '\0') + "x\n";
    const CalcRun withNul = RunCalc("--json --files-from -", nul);
    EXPECT_EQ(withNul.status, 1);
    EXPECT_EQ(withNul.err, "brookpass-calc: -: line 2: holds a NUL byte\n");
    EXPECT_EQ(nlohmann::json::parse(withNul.out)["files"].size(), 1u);
    const CalcRun tooLong =
        RunCalc("--json --files-from -", file + "\n\n" + std::string(5000, 'a') + "\n" + file);
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.err, "brookpass-calc: -: line 3: longer than any file name (4096 bytes)\n");
    EXPECT_EQ(nlohmann::json::parse(tooLong.out)["files"].size(), 1u);
    // Carriage returns are taken off the names, the empty line is skipped, and the last name
    // counts although no line end follows it.
    const CalcRun crlf = RunCalc("--json --files-from -", file + "\r\n\r\n" + file);
    EXPECT_EQ(crlf.status, 0) << crlf.err;
    EXPECT_EQ(nlohmann::json::parse(crlf.out)["files"].size(), 2u);
}

// File names and what the reader quotes from a file are shown with their
// control characters escaped, never sent raw to a terminal.
TEST_F(BatchRunTest, ControlCharactersAreShownEscaped) {
    // The literal is split because a hex escape takes in every hex digit after it: "\x9B31m" in
    // one piece would read as \x9B31. The last three bytes before ".bpf" are a dash in UTF-8,
    // which is printable and must come through unchanged.
    const std::string name =
        "a\x1B]0;owned\x07\xC2\x9B"
        "31m\xE2\x80\x94.bpf";
    const std::string path = (folder / name).string();  // that no file has
    const CalcRun run = RunCalc(Quoted({path}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "brookpass-calc: " + folder.string() +
                           "/a\\x1B]0;owned\\x07\\xC2\\x9B"
                           "31m\xE2\x80\x94.bpf: " +
                           "No such file or directory\n");
    // The second argument keeps line feeds, for text of several lines. Without it they are escaped
    // too, so that a name cannot start a line of its own. A lone byte 9B is escaped just as the
    // two-byte form above is.
    EXPECT_EQ(TerminalText("line\nfeed\x7F\x9B", true), "line\nfeed\\x7F\\x9B");
    EXPECT_EQ(TerminalText("line\nfeed"), "line\\x0Afeed");
}

// A save killed while it wrote the file in place leaves a file the reader
// refuses; the new text kept beside it is named.
TEST_F(BatchRunTest, ALeftoverCopyOfAnUnfinishedSaveIsNamed) {
    const std::string path = Put("box.bpf", FileText(ExampleFiles().front()));
    fs::create_hard_link(path, folder / "other.bpf");  // so that it is written in place
    // The save runs in a child process because it has to die halfway. SIGKILL cannot be caught, so
    // nothing in the child gets a chance to tidy up.
    const pid_t child = fork();
    if (child == 0) {
        SaveOptions options;
        // The hook is called after a step of the write in place, so the first call ends the child
        // with the file partly dealt with.
        options.afterInPlaceStep = [](InPlaceStep) { raise(SIGKILL); };
        SaveFileWhole(path, FileText(ExampleFiles().back()), options);
        // This is reached only if the hook was never called. _exit leaves without running the test
        // program's own exit handlers a second time in the child.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by signal shows that the save really was cut off; a save that ran to its end would
    // have left through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string copy = LeftoverSaveCopy(path);
    ASSERT_FALSE(copy.empty());
    const CalcRun run = RunCalc(Quoted({path}));
    EXPECT_EQ(run.status, 1);
    // The leftover copy is named first and the reading error second, so the reader of the message
    // knows where the newer text is. The program does not use the copy by itself, and the file
    // still fails.
    EXPECT_EQ(run.err, "brookpass-calc: " + path + ": an unfinished save left newer text in " +
                           copy + "\nbrookpass-calc: " + path +
                           ": Error reading from the selected file\n");
}

}  // namespace
}  // namespace brookpass
