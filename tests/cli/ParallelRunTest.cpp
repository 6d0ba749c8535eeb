// Batches solved on several threads: the same bytes as on one, in argument
// order, from arguments or a list, and results that show before the list
// has ended.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/CalcProcess.h"
#include "files/ProjectFile.h"
#include "support/RandomProjects.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr int RandomFiles = 1000;
constexpr std::uint64_t RandomSeed = 14;

class ParallelRunTest : public ::testing::Test {
  protected:
    // The examples, a corrupt file, a refused project, a missing file and
    // a thousand random culverts, written once for every test here.
    static void SetUpTestSuite() {
        folder =
            fs::temp_directory_path() / ("brookpass-parallel-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
        files.clear();
        for (const auto& entry : fs::directory_iterator(BROOKPASS_EXAMPLES)) {
            if (entry.path().extension() == ".bpf") {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
        files.push_back(Put("corrupt.bpf", "\"d\",9\r\n"));
        files.push_back(
            Put("refused.bpf", "\"d\",1\r\n100,99,0,.013,.5,1\r\n1\r\n2,1\r\n1,99.5\r\n1,1\r\n"));
        files.push_back((folder / "missing.bpf").string());
        for (int i = 1; i <= RandomFiles; ++i) {
            const std::string path = (folder / ("random-" + std::to_string(i) + ".bpf")).string();
            ASSERT_TRUE(WriteProjectFile(RandomProject(RandomSeed, i), path));
            files.push_back(path);
        }
        std::string names;
        for (const std::string& file : files) {
            names += file + "\n";
        }
        list = Put("list.txt", names);
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static std::string Put(const std::string& name, const std::string& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static fs::path folder;
    static std::vector<std::string> files;
    static std::string list;
};

fs::path ParallelRunTest::folder;
std::vector<std::string> ParallelRunTest::files;
std::string ParallelRunTest::list;

TEST_F(ParallelRunTest, EveryThreadCountWritesTheSameBytes) {
    for (const std::string mode :
         {"", "--json", "--csv", "--summary", "--curve 4 --allowable-hw 100"}) {
        SCOPED_TRACE(mode);
        const CalcRun one = RunCalc(mode + " -j 1 --files-from '" + list + "'");
        EXPECT_EQ(one.status, 1);  // the corrupt, refused and missing files
        EXPECT_FALSE(one.out.empty());
        for (const char* jobs : {"2", "4"}) {
            const CalcRun many = RunCalc(mode + " -j " + jobs + " --files-from '" + list + "'");
            EXPECT_EQ(many.status, one.status);
            EXPECT_TRUE(many.out == one.out) << jobs << " threads wrote other bytes";
            EXPECT_EQ(many.err, one.err);
        }
    }
}

TEST_F(ParallelRunTest, JsonIsOneDocumentInArgumentOrder) {
    const CalcRun fromList = RunCalc("--json -j 3 --files-from '" + list + "'");
    const nlohmann::json doc = nlohmann::json::parse(fromList.out);
    ASSERT_EQ(doc["files"].size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(doc["files"][i]["file"], files[i]);
    }
    // The same names as arguments, or as a list on standard input.
    EXPECT_TRUE(RunCalc("--json -j 3" + Quoted(files)).out == fromList.out);
    EXPECT_TRUE(RunCalc("--json -j 3 --files-from -", FileText(list)).out == fromList.out);
}

// A name read from a pipe is solved and its results written before the next
// name is waited for, in every mode and with any number of threads.
TEST_F(ParallelRunTest, ResultsAppearBeforeTheListEnds) {
    for (const char* mode : {"--json", "--summary", "--csv", ""}) {
        for (const char* jobs : {"1", "2"}) {
            SCOPED_TRACE(std::string(mode) + " -j " + jobs);
            int toCalc[2], fromCalc[2];
            ASSERT_EQ(pipe(toCalc), 0);
            ASSERT_EQ(pipe(fromCalc), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                dup2(toCalc[0], STDIN_FILENO);
                dup2(fromCalc[1], STDOUT_FILENO);
                for (int fd : {toCalc[0], toCalc[1], fromCalc[0], fromCalc[1]}) {
                    close(fd);
                }
                if (*mode != '\0') {
                    execl(BROOKPASS_CALC, BROOKPASS_CALC, mode, "-j", jobs, "--files-from", "-",
                          nullptr);
                } else {
                    execl(BROOKPASS_CALC, BROOKPASS_CALC, "-j", jobs, "--files-from", "-", nullptr);
                }
                _exit(127);
            }
            close(toCalc[0]);
            close(fromCalc[1]);
            const auto send = [&](const std::string& name) {
                const std::string line = name + "\n";
                return write(toCalc[1], line.data(), line.size()) ==
                       static_cast<ssize_t>(line.size());
            };
            ASSERT_TRUE(send(files[0]));
            // The list is still open: the first file's results must come anyway.
            pollfd ready{fromCalc[0], POLLIN, 0};
            EXPECT_EQ(poll(&ready, 1, 30000), 1);
            ASSERT_TRUE(send(files[1]));
            ASSERT_TRUE(send(files[2]));
            close(toCalc[1]);
            std::string out;
            char buffer[4096];
            ssize_t n;
            while ((n = read(fromCalc[0], buffer, sizeof buffer)) > 0) {
                out.append(buffer, static_cast<std::size_t>(n));
            }
            close(fromCalc[0]);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
            if (std::string(mode) == "--json") {
                EXPECT_EQ(nlohmann::json::parse(out)["files"].size(), 3u);
            } else if (std::string(mode) != "--csv") {
                EXPECT_EQ(out.find("==> " + files[0] + " <==\n"), 0u) << "a list is headed";
            }
        }
    }
}

}  // namespace
}  // namespace brookpass
