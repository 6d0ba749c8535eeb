// Every golden project converted to US customary units, saved and solved:
// its results are the stored SI results to within 1e-9 of their size, both
// as brookpass-calc writes them in SI and, converted back, as it writes them
// in US customary units. The file in between is the US file a user would
// save, so the round trip through it is part of the check.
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

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double RelativeTolerance = 1e-9;
// Where a stored SI input has no double in feet whose product with 0.3048 is
// exactly it (the doubles of a binade in feet are fewer than those of their
// product's binade: 1.5 m, 10.3 m and 30 m are such inputs), the file gives
// an input one unit in the last place away, and the engine's iterations,
// converged to 1 mm (hydraulics/Constants.h NewtonTolerance), may settle
// elsewhere within their tolerance.
constexpr double InexactInputTolerance = 0.002;

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    pclose(pipe);
    return out;
}

json StoredJson(const std::string& name) {
    std::ifstream in(fs::path(BROOKPASS_SOURCE_DIR) / "tests/data/golden" / name);
    return json::parse(in);
}

// The tolerance of each file's entry, in the order of the files: 0 where the
// US file reads back to the very SI project.
std::vector<double> Tolerances;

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
    };
    const auto found = kinds.find(key);
    return found == kinds.end() ? UnitKind::None : found->second;
}

// Every stored value found in `actual`, its numbers (in `units`) converted to
// SI and within the tolerance; texts equal.
void Compare(const json& stored, const json& actual, UnitSystem units, UnitKind kind,
             double absolute, const std::string& path, std::vector<std::string>& differences) {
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
            Compare(value, actual.at(key), units, KindOfKey(key), absolute, path + "." + key,
                    differences);
        }
    } else if (stored.is_array()) {
        if (!actual.is_array() || actual.size() != stored.size()) {
            return differ("array of " + std::to_string(stored.size()) + " became " + actual.dump());
        }
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // The files' entries: each with its own tolerance.
            const double within = path.ends_with(".files") ? Tolerances[i] : absolute;
            Compare(stored[i], actual[i], units, kind, within, path + "[" + std::to_string(i) + "]",
                    differences);
        }
    } else if (stored.is_number()) {
        const double expected = stored.get<double>();
        const double si = actual.is_number() ? ToSI(actual.get<double>(), kind, units) : NAN;
        if (!(std::abs(si - expected) <=
              std::max(RelativeTolerance * std::abs(expected), absolute))) {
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
        Tolerances.clear();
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
            const bool exact = back == project;
            Tolerances.push_back(exact ? 0 : InexactInputTolerance);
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
        const json actual = json::parse(Output(command + " 2>/dev/null"));
        ASSERT_EQ(actual.at("files").size(), expected.at("files").size());
        std::vector<std::string> differences;
        Compare(expected, actual, units, UnitKind::None, 0, options, differences);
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

TEST_F(GoldenUnitsTest, RandomCulvertsInFeetGiveTheStoredResults) {
    const std::vector<std::string> files = UsFiles("tests/data/golden/random");
    ExpectStored(files, "", UnitSystem::SI, "random.json");
    ExpectStored(files, "--units us", UnitSystem::US, "random.json");
}

}  // namespace
}  // namespace brookpass
