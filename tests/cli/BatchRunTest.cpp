// The batch runner end to end: the real program on the example projects.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Batch.h"
#include "output/ClipboardText.h"
#include "output/CsvText.h"
#include "output/PerformancePlot.h"
#include "output/Summary.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string out;
};

// Runs brookpass-calc with the arguments; standard error is dropped unless
// asked for in place of standard output.
Output RunCalc(const std::string& args, bool errorsOnly = false) {
    const std::string command = std::string("'") + BROOKPASS_CALC + "' " + args +
                                (errorsOnly ? " 2>&1 >/dev/null" : " 2>/dev/null");
    Output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(BROOKPASS_EXAMPLES)) {
        if (entry.path().extension() == ".bpf") {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Quoted(const std::vector<std::string>& files) {
    std::string args;
    for (const std::string& f : files) {
        args += " '" + f + "'";
    }
    return args;
}

class BatchRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("brookpass-cli-test-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Put(const std::string& name, const std::string& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder;
};

TEST_F(BatchRunTest, VersionNamesTheProgramAndItsVersion) {
    const Output run = RunCalc("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "brookpass-calc " BROOKPASS_VERSION "\n");
}

TEST_F(BatchRunTest, JsonSolvesEveryExample) {
    const std::vector<std::string> files = ExampleFiles();
    ASSERT_GE(files.size(), 6u);
    const Output run = RunCalc("--json" + Quoted(files));
    EXPECT_EQ(run.status, 0);
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    ASSERT_EQ(doc["files"].size(), files.size());
    for (const auto& entry : doc["files"]) {
        EXPECT_TRUE(entry["ok"].get<bool>()) << entry.dump();
        ASSERT_FALSE(entry["discharges"].empty());
        for (const auto& q : entry["discharges"]) {
            for (const char* key : {"q", "tw_head_el", "hw_el", "freeboard", "head_loss", "vel_us",
                                    "vel_ds", "normal_depth", "critical_depth"}) {
                ASSERT_TRUE(q[key].is_number()) << key;
                EXPECT_TRUE(std::isfinite(q[key].get<double>())) << key;
            }
            EXPECT_FALSE(q["flow_desc"].get<std::string>().empty());
            const auto& stations = q["stations"];
            ASSERT_EQ(q["depths"].size(), stations.size());
            ASSERT_EQ(q["velocities"].size(), stations.size());
            EXPECT_EQ(stations.front().get<double>(), 0);
            EXPECT_EQ(q["vel_ds"], q["velocities"].front());
            EXPECT_EQ(q["vel_us"], q["velocities"].back());
            // The summary's fields beside them.
            const std::string desc = q["flow_desc"];
            const bool inlet = desc.ends_with(" Inlet Control");
            EXPECT_EQ(q["control"], inlet ? "inlet" : "outlet");
            EXPECT_EQ(q["outlet_depth"], q["depths"].front());
            EXPECT_EQ(q["outlet_velocity"], q["vel_ds"]);
            EXPECT_GT(q["hw_depth"].get<double>(), 0);
            EXPECT_NEAR(q["hw_depth"].get<double>() / q["hw_over_d"].get<double>(),
                        q["hw_depth"].get<double>() + q["freeboard"].get<double>(), 1e-9);
            EXPECT_TRUE(q["outlet_froude"].is_null() || q["outlet_froude"].get<double>() > 0);
            ASSERT_TRUE(q["warnings"].is_array());
        }
    }
}

TEST_F(BatchRunTest, JsonKeepsFullPrecision) {
    const std::string file = ExampleFiles().front();
    const FileRun inProcess = RunProjectFile(file);
    ASSERT_TRUE(inProcess.ok());
    const nlohmann::json doc = nlohmann::json::parse(RunCalc("--json '" + file + "'").out);
    const auto& first = doc["files"][0]["discharges"][0];
    EXPECT_EQ(first["hw_el"].get<double>(), inProcess.results.ResHWEl[1]);
    EXPECT_EQ(first["depths"][1].get<double>(), inProcess.results.ResProfY[2][1]);
}

TEST_F(BatchRunTest, TextIsTheClipboardTextWithLineFeeds) {
    const std::vector<std::string> files = ExampleFiles();
    const Output one = RunCalc("'" + files[0] + "'");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out.find('\r'), std::string::npos);
    EXPECT_EQ(one.out.substr(0, 4), "Q = ");
    EXPECT_NE(one.out.find("\n\nQ (cms)\t"), std::string::npos);
    // Back to carriage returns it is the clipboard text of the same run.
    const FileRun run = RunProjectFile(files[0]);
    std::string clipboard = one.out;
    std::replace(clipboard.begin(), clipboard.end(), '\n', '\r');
    EXPECT_EQ(clipboard, ResultsClipboardText(run.project, run.results));

    const Output two = RunCalc(Quoted({files[0], files[1]}));
    EXPECT_EQ(two.out, "==> " + files[0] + " <==\n" + one.out + "==> " + files[1] + " <==\n" +
                           RunCalc("'" + files[1] + "'").out);
}

TEST_F(BatchRunTest, CsvHasAHeaderAndOneRowPerDischarge) {
    const std::vector<std::string> files = ExampleFiles();
    const Output run = RunCalc("--csv" + Quoted(files));
    EXPECT_EQ(run.status, 0);
    std::size_t discharges = 0;
    for (const std::string& f : files) {
        discharges += static_cast<std::size_t>(RunProjectFile(f).project.NumQ);
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')),
              discharges + 1);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "file,q,tw_head_el,hw_el,freeboard,head_loss,vel_us,vel_ds,normal_depth,"
              "critical_depth,flow_desc,control,hw_depth,hw_over_d,outlet_depth,outlet_velocity,"
              "outlet_froude,warnings");
    // The arch's third discharge runs full at the outlet under a tailwater
    // above the soffit: no Froude number, three warnings in one field.
    const std::string arch = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    const Output one = RunCalc("--csv '" + arch + "'");
    const std::string last = one.out.substr(one.out.rfind('\n', one.out.size() - 2) + 1);
    EXPECT_NE(last.find(",Full Flow,outlet,"), std::string::npos) << last;
    EXPECT_NE(last.find(",1.5,1.623709135486498,,\"Discharge 3 (5 cms): the discharge exceeds the "
                        "barrel's full-flow capacity, so the normal depth is held at the rise.; "
                        "Discharge 3 (5 cms): the tailwater, 22.000 m, lies above the inlet "
                        "soffit, 21.900 m.; Discharge 3 (5 cms): the headwater stands 0.382 m "
                        "above the inlet soffit.\"\n"),
              std::string::npos)
        << last;
}

TEST_F(BatchRunTest, SummaryIsItsClipboardTextWithLineFeeds) {
    const std::vector<std::string> files = ExampleFiles();
    const Output one = RunCalc("--summary '" + files[0] + "'");
    EXPECT_EQ(one.status, 0);
    const FileRun run = RunProjectFile(files[0]);
    std::string clipboard = one.out;
    std::replace(clipboard.begin(), clipboard.end(), '\n', '\r');
    EXPECT_EQ(clipboard, SummaryClipboardText(SummarizeRun(run.project, run.results)));
    const Output two = RunCalc("--summary" + Quoted({files[0], files[1]}));
    EXPECT_EQ(two.out.rfind("==> " + files[0] + " <==\n" + one.out + "==> " + files[1], 0), 0u);
}

TEST_F(BatchRunTest, CurveOfEachFileWithTheCapacityAtAnAllowableHeadwater) {
    const std::string file = std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf";
    const Output run = RunCalc("--curve 5 --allowable-hw 66 '" + file + "'");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "file,q,tw_head_el,hw_el,flow_desc,control,allowable_hw,capacity_q");
    // Five points in steps of 1.125 cms up to 1.25 times 4.5 cms.
    const FileRun solved = RunProjectFile(file);
    const PerformanceCurve curve = ComputePerformanceCurve(solved.project, 5);
    const CurveCapacity capacity = CapacityAtHeadwater(solved.project, curve, 66);
    ASSERT_EQ(capacity.kind, CapacityKind::Reached);
    for (const CurvePoint& point : curve.points) {
        std::getline(lines, line);
        EXPECT_EQ(line,
                  file + "," + CurveCsvFields(point) + ",66," + FullPrecisionText(capacity.q));
    }
    EXPECT_FALSE(std::getline(lines, line));

    const Output unreached = RunCalc("--curve 5 --allowable-hw 100 '" + file + "'", true);
    EXPECT_EQ(unreached.status, 0);
    EXPECT_EQ(unreached.out, file + ": The headwater stays below 100.000 m up to Q = 5.625 cms.\n");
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

    const Output json = RunCalc("--json" + Quoted({good, corrupt, refused, missing}));
    EXPECT_EQ(json.status, 1);
    const auto files = nlohmann::json::parse(json.out)["files"];
    EXPECT_TRUE(files[0]["ok"].get<bool>());
    EXPECT_EQ(files[1]["kind"], "file");
    EXPECT_EQ(files[1]["error"], "Error reading from the selected file");
    EXPECT_EQ(files[2]["kind"], "input");
    EXPECT_EQ(files[2]["error"], "Culvert length must be greater than 0.");
    EXPECT_EQ(files[3]["kind"], "file");

    const Output errors = RunCalc(Quoted({refused}), true);
    EXPECT_EQ(errors.status, 1);
    EXPECT_EQ(errors.out, refused + ": Culvert length must be greater than 0.\n");
}

TEST_F(BatchRunTest, UsageAndHelp) {
    EXPECT_EQ(RunCalc("--bogus").status, 2);
    EXPECT_EQ(RunCalc("--json --csv '" + ExampleFiles().front() + "'").status, 2);
    EXPECT_EQ(RunCalc("--json").status, 2);
    const Output help = RunCalc("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--json"), std::string::npos);
    const Output example = RunCalc("--example");
    EXPECT_EQ(example.status, 0);
    EXPECT_NE(example.out.find("Round culvert"), std::string::npos);
}

}  // namespace
}  // namespace brookpass
