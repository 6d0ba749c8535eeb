// The batch runner end to end: the real program on the example projects.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/Batch.h"
#include "output/ClipboardText.h"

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
              "critical_depth,flow_desc");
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
