// Every golden project converted to US customary units, saved and solved:
// the US file reads back as the very SI project, so brookpass-calc writes
// the stored SI results to the last digit, and its US customary results,
// converted back, are the stored ones to within 1e-9 of their size. The
// file in between is the US file a user would save, so the round trip
// through it is part of the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "files/ProjectFile.h"
#include "model/Units.h"
#include "support/CommandOutput.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Of the US results converted back: what the writers' digits and the
// conversion each way may move.
constexpr double RelativeTolerance = 1e-9;

json StoredJson(const std::string& name) {
    std::ifstream in(fs::path(BROOKPASS_SOURCE_DIR) / "tests/data/golden" / name);
    return json::parse(in);
}

// The kind of each number the JSON entry writes, by its key.
UnitKind KindOfKey(const std::string& key) {
    static const std::map<std::string, UnitKind> kinds = {
        {"q", UnitKind::Discharge},
        {"hw_el", UnitKind::Elevation},
        {"tw_head_el", UnitKind::Elevation},
        {"tw_level_el", UnitKind::Elevation},
        {"governing_hw_el", UnitKind::Elevation},
        {"inlet_rating_hw_el", UnitKind::Elevation},
        {"inlet_check_hw_el", UnitKind::Elevation},
        {"freeboard", UnitKind::Length},
        {"head_loss", UnitKind::Length},
        {"normal_depth", UnitKind::Length},
        {"critical_depth", UnitKind::Length},
        {"stations", UnitKind::Length},
        {"depths", UnitKind::Length},
        {"hw_depth", UnitKind::Length},
        {"outlet_depth", UnitKind::Length},
        {"vel_us", UnitKind::Velocity},
        {"vel_ds", UnitKind::Velocity},
        {"velocities", UnitKind::Velocity},
        {"outlet_velocity", UnitKind::Velocity},
        {"culvert_q", UnitKind::Discharge},
        {"barrel_q", UnitKind::Discharge},
        {"road_q", UnitKind::Discharge},
        {"road_depth", UnitKind::Length},
        {"road_length", UnitKind::Length},
    };
    const auto found = kinds.find(key);
    return found == kinds.end() ? UnitKind::None : found->second;
}

// Every stored value found in `actual`, its numbers (in `units`) converted to
// SI and within the relative tolerance; texts equal.
void Compare(const json& stored, const json& actual, UnitSystem units, UnitKind kind,
             double relative, const std::string& path, std::vector<std::string>& differences) {
    const auto differ = [&](const std::string& what) { differences.push_back(path + ": " + what); };
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            // The file names differ; the warnings of US output are sentences
            // in feet, their numbers rounded: they are compared in SI only.
            if (key == "file" || (key == "warnings" && units != UnitSystem::SI)) {
                continue;
            }
            if (!actual.is_object() || !actual.contains(key)) {
                differ("missing \"" + key + "\"");
                continue;
            }
            Compare(value, actual.at(key), units, KindOfKey(key), relative, path + "." + key,
                    differences);
        }
    } else if (stored.is_array()) {
        if (!actual.is_array() || actual.size() != stored.size()) {
            return differ("array of " + std::to_string(stored.size()) + " became " + actual.dump());
        }
        for (std::size_t i = 0; i < stored.size(); ++i) {
            Compare(stored[i], actual[i], units, kind, relative,
                    path + "[" + std::to_string(i) + "]", differences);
        }
    } else if (stored.is_number()) {
        const double expected = stored.get<double>();
        const double si = actual.is_number() ? ToSI(actual.get<double>(), kind, units) : NAN;
        if (!(std::abs(si - expected) <= relative * std::abs(expected))) {
            std::ostringstream text;
            text.precision(17);
            text << expected << " became " << si;
            differ(text.str());
        }
    } else if (stored != actual) {
        differ(stored.dump() + " became " + actual.dump());
    }
}

class GoldenUnitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("brookpass-golden-units-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The folder's projects saved as US customary files, in byte order.
    std::vector<std::string> UsFiles(const std::string& source) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(BROOKPASS_SOURCE_DIR) / source)) {
            if (entry.path().extension() == ".bpf") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::string> written;
        for (const fs::path& file : files) {
            Project project;
            ResetProject(project);
            EXPECT_TRUE(ReadProjectFile(file.string(), project)) << file;
            project.Units = UnitSystem::US;
            const std::string path = (folder / file.filename()).string();
            EXPECT_TRUE(WriteProjectFile(project, path)) << path;
            written.push_back(path);
            Project back;
            ResetProject(back);
            EXPECT_TRUE(ReadProjectFile(path, back)) << path;
            EXPECT_TRUE(back == project) << path << " does not read back as the SI project";
        }
        return written;
    }

    // Solves the files with the options and compares with the stored results.
    void ExpectStored(const std::vector<std::string>& files, const std::string& options,
                      UnitSystem units, const std::string& stored) {
        std::string command = std::string("'") + BROOKPASS_CALC + "' --json " + options;
        for (const std::string& file : files) {
            command += " '" + file + "'";
        }
        const json expected = StoredJson(stored);
        const json actual = json::parse(testing::CommandOutput(command + " 2>/dev/null"));
        ASSERT_EQ(actual.at("files").size(), expected.at("files").size());
        std::vector<std::string> differences;
        const double relative = units == UnitSystem::SI ? 0 : RelativeTolerance;
        Compare(expected, actual, units, UnitKind::None, relative, options, differences);
        for (std::size_t i = 0; i < differences.size() && i < 30; ++i) {
            ADD_FAILURE() << differences[i];
        }
        EXPECT_TRUE(differences.empty()) << differences.size() << " values differ from " << stored;
        for (const json& entry : actual.at("files")) {
            EXPECT_EQ(entry.at("units"), UnitSystemKey(units)) << entry.at("file");
        }
    }

    fs::path folder;
};

TEST_F(GoldenUnitsTest, ExampleProjectsInFeetGiveTheStoredResults) {
    const std::vector<std::string> files = UsFiles("examples");
    ExpectStored(files, "", UnitSystem::SI, "examples.json");
    ExpectStored(files, "--units us", UnitSystem::US, "examples.json");
}

// The crossing's split between the barrels and the road, and the flow over
// the road, in cfs and feet.
TEST_F(GoldenUnitsTest, CrossingsInFeetGiveTheStoredResults) {
    const std::vector<std::string> files = UsFiles("examples/crossings");
    ExpectStored(files, "", UnitSystem::SI, "crossings.json");
    ExpectStored(files, "--units us", UnitSystem::US, "crossings.json");
}

TEST_F(GoldenUnitsTest, RandomCulvertsInFeetGiveTheStoredResults) {
    const std::vector<std::string> files = UsFiles("tests/data/golden/random");
    ExpectStored(files, "", UnitSystem::SI, "random.json");
    ExpectStored(files, "--units us", UnitSystem::US, "random.json");
}

}  // namespace
}  // namespace brookpass
