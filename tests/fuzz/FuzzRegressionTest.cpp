// Every input kept from a fuzz finding, and every seed, through the same
// checks as the fuzz targets, under the normal and the sanitizer builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTargets.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

using Check = std::string (*)(std::string_view);

struct FuzzInputs {
    const char* target;
    Check check;
    std::vector<const char*> folders;  // below the source folder
};

void PrintTo(const FuzzInputs& inputs, std::ostream* os) {
    *os << inputs.target;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FuzzRegressionTest : public ::testing::TestWithParam<FuzzInputs> {};

TEST_P(FuzzRegressionTest, KeptInputsAreHandledSoundly) {
    int inputs = 0;
    for (const char* folder : GetParam().folders) {
        const fs::path dir = fs::path(BROOKPASS_SOURCE_DIR) / folder;
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md") {
                continue;
            }
            ++inputs;
            EXPECT_EQ(GetParam().check(FileBytes(entry.path())), "") << entry.path();
        }
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzRegressionTest,
    ::testing::Values(FuzzInputs{"project_file",
                                 fuzz::CheckProjectFileBytes,
                                 {"examples", "tests/data/fuzz/project_file"}},
                      FuzzInputs{"number_text",
                                 fuzz::CheckNumberText,
                                 {"fuzz/seeds/number_text", "tests/data/fuzz/number_text"}},
                      FuzzInputs{"project_run",
                                 fuzz::CheckProjectRun,
                                 {"examples", "tests/data/fuzz/project_run"}},
                      FuzzInputs{"culvert_table",
                                 fuzz::CheckCulvertTable,
                                 {"examples", "tests/data/fuzz/culvert_table"}}),
    [](const ::testing::TestParamInfo<FuzzInputs>& info) { return info.param.target; });

}  // namespace
}  // namespace brookpass
