// Whole runs against stored results: the example projects and a fixed set of
// random culverts (reaching every flow description and every fallback of the
// engine, a share of them with an inlet configuration) solved by
// brookpass-calc, every number of the JSON compared bit for bit with
// tests/data/golden/, every field of the random culverts' CSV and the
// examples' summary and performance curve, and the random culverts' curve
// with the inlet check, byte for byte. Keys and CSV columns the program has
// gained since the results were stored are allowed; a stored one that is
// missing or differs is not. scripts/regenerate-golden stores them
// anew after a reviewed change, with the options used here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "files/ProjectFile.h"
#include "hydraulics/InletCheck.h"
#include "support/CommandOutput.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The files of a folder with the extension, relative to the source folder and
// in byte order, as the regeneration script's glob lists them.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(BROOKPASS_SOURCE_DIR) / folder)) {
        if (entry.path().extension() == ".bpf") {
            files.push_back(folder + "/" + entry.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What brookpass-calc prints with the options for the files, run in the
// source folder so that the files are named as the stored results name them.
std::string SolvedOutput(const std::string& options, const std::vector<std::string>& files) {
    std::string command = std::string("cd '") + BROOKPASS_SOURCE_DIR + "' && '" + BROOKPASS_CALC +
                          "' " + options + " 2>/dev/null";
    for (const std::string& file : files) {
        command += " '" + file + "'";
    }
    return testing::CommandOutput(command);
}

std::string StoredText(const std::string& name) {
    std::ifstream in(fs::path(BROOKPASS_SOURCE_DIR) / "tests/data/golden" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every value of `stored` found in `actual` at the same place; numbers equal
// to the last bit. Differences are collected with their paths.
void Compare(const json& stored, const json& actual, const std::string& path,
             std::vector<std::string>& differences) {
    const auto differ = [&](const std::string& what) { differences.push_back(path + ": " + what); };
    if (stored.is_object()) {
        if (!actual.is_object()) {
            return differ("not an object");
        }
        for (const auto& [key, value] : stored.items()) {
            if (!actual.contains(key)) {
                differ("missing \"" + key + "\"");
                continue;
            }
            Compare(value, actual.at(key), path + "." + key, differences);
        }
    } else if (stored.is_array()) {
        if (!actual.is_array() || actual.size() != stored.size()) {
            return differ("array of " + std::to_string(stored.size()) + " became " + actual.dump());
        }
        for (std::size_t i = 0; i < stored.size(); ++i) {
            Compare(stored[i], actual[i], path + "[" + std::to_string(i) + "]", differences);
        }
    } else if (stored.is_number()) {
        if (!actual.is_number() || !SameBits(stored.get<double>(), actual.get<double>())) {
            differ(stored.dump() + " became " + actual.dump());
        }
    } else if (stored != actual) {
        differ(stored.dump() + " became " + actual.dump());
    }
}

void ExpectGolden(const std::string& folder, const std::string& stored) {
    const std::vector<std::string> files = FilesIn(folder);
    const json expected = json::parse(StoredText(stored));
    ASSERT_EQ(expected.at("files").size(), files.size())
        << "the stored results and " << folder << " name different projects";
    const json actual = json::parse(SolvedOutput("--json", files));
    std::vector<std::string> differences;
    Compare(expected, actual, "", differences);
    for (std::size_t i = 0; i < differences.size() && i < 50; ++i) {
        ADD_FAILURE() << differences[i];
    }
    EXPECT_TRUE(differences.empty()) << differences.size() << " values differ from " << stored;
}

// A text output equal to the stored one byte for byte; a difference is shown
// at its first line.
void ExpectGoldenText(const std::string& options, const std::string& folder,
                      const std::string& stored) {
    const std::string expected = StoredText(stored);
    ASSERT_FALSE(expected.empty()) << stored;
    const std::string actual = SolvedOutput(options, FilesIn(folder));
    if (actual == expected) {
        return;
    }
    std::istringstream a(actual), e(expected);
    std::string aLine, eLine;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(e, eLine));
        const bool moreActual = static_cast<bool>(std::getline(a, aLine));
        if (!more && !moreActual) {
            ADD_FAILURE() << stored << ": the line ends differ";
            return;
        }
        if (more != moreActual || aLine != eLine) {
            ADD_FAILURE() << stored << ", line " << line << ": \"" << eLine << "\" became \""
                          << aLine << "\"";
            return;
        }
    }
}

// The records of a CSV text, each a list of its fields' texts as written
// (quotes and all), so that a field compares byte for byte.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;  // a doubled quote inside a field closes and opens again
        }
        if (!quoted && (c == ',' || c == '\n')) {
            record.push_back(field);
            field.clear();
            if (c == '\n') {
                records.push_back(record);
                record.clear();
            }
            continue;
        }
        field += c;
    }
    if (!field.empty() || !record.empty()) {
        record.push_back(field);
        records.push_back(record);
    }
    return records;
}

// A CSV output whose every stored column is found under its name with the
// same fields byte for byte, row by row; columns the program has gained
// since are allowed.
void ExpectGoldenCsv(const std::string& options, const std::string& folder,
                     const std::string& stored) {
    const auto expected = CsvRecords(StoredText(stored));
    ASSERT_FALSE(expected.empty()) << stored;
    const auto actual = CsvRecords(SolvedOutput(options, FilesIn(folder)));
    ASSERT_EQ(actual.size(), expected.size()) << stored << ": rows";
    const std::vector<std::string>& header = actual.front();
    std::vector<std::size_t> columns;
    for (const std::string& name : expected.front()) {
        const auto at = std::find(header.begin(), header.end(), name);
        ASSERT_NE(at, header.end()) << stored << ": the column " << name << " is missing";
        columns.push_back(static_cast<std::size_t>(at - header.begin()));
    }
    int differences = 0;
    for (std::size_t row = 1; row < expected.size(); ++row) {
        ASSERT_EQ(actual[row].size(), header.size()) << stored << ", row " << row;
        ASSERT_EQ(expected[row].size(), columns.size()) << stored << ", row " << row;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (actual[row][columns[k]] != expected[row][k] && ++differences <= 50) {
                ADD_FAILURE() << stored << ", row " << row << ", " << expected.front()[k] << ": "
                              << expected[row][k] << " became " << actual[row][columns[k]];
            }
        }
    }
    EXPECT_EQ(differences, 0) << stored;
}

TEST(GoldenRunTest, ExampleProjectsGiveTheStoredResults) {
    ExpectGolden("examples", "examples.json");
}

TEST(GoldenRunTest, CrossingExamplesGiveTheStoredResults) {
    ExpectGolden("examples/crossings", "crossings.json");
}

TEST(GoldenRunTest, RandomCulvertsGiveTheStoredResults) {
    ExpectGolden("tests/data/golden/random", "random.json");
}

TEST(GoldenRunTest, ExampleSummariesAndCurvesGiveTheStoredTexts) {
    ExpectGoldenText("--summary", "examples", "examples-summary.txt");
    ExpectGoldenText("--curve 20 --allowable-hw 30", "examples",
                     "examples-curve-20-allowable-30.csv");
}

// The CSV of the random culverts, the text of every field as stored.
TEST(GoldenRunTest, RandomCulvertsGiveTheStoredCsv) {
    ExpectGoldenCsv("--csv", "tests/data/golden/random", "random.csv");
}

TEST(GoldenRunTest, RandomCulvertsCurvesWithTheInletCheckGiveTheStoredText) {
    ExpectGoldenText("--curve 8 --inlet round-cmp-mitered", "tests/data/golden/random",
                     "random-curve-8-inlet.csv");
}

// The stored random culverts guard the inlet check too: a share of them name
// an inlet configuration, between them every one of the catalogue, and each
// equation form (the mitered slope correction among them) is met unsubmerged,
// in the transition and submerged.
TEST(GoldenRunTest, RandomCulvertsReachEveryInletConfigurationAndRange) {
    enum Range { Unsubmerged, Transition, Submerged };
    std::set<std::string> keys;
    std::set<std::tuple<InletForm, bool, Range>> reached;
    for (const std::string& file : FilesIn("tests/data/golden/random")) {
        Project project;
        ResetProject(project);
        ASSERT_TRUE(ReadProjectFile((fs::path(BROOKPASS_SOURCE_DIR) / file).string(), project))
            << file;
        if (!HasInletCheck(project)) {
            continue;
        }
        const InletConfig& config = *FindInletConfig(project.InletConfig);
        keys.insert(project.InletConfig);
        for (int q = 1; q <= project.NumQ; ++q) {
            const double x = InletDischargeIntensity(project, project.Discharge[q]);
            const Range range = x <= 3.5 ? Unsubmerged : x >= 4.0 ? Submerged : Transition;
            reached.insert({config.form, config.mitered, range});
        }
    }
    for (const InletConfig& config : InletCatalogue()) {
        EXPECT_TRUE(keys.count(std::string(config.key))) << config.key;
    }
    for (const auto& [form, mitered] : {std::pair{InletForm::Form1, false},
                                        {InletForm::Form1, true},
                                        {InletForm::Form2, false}}) {
        for (Range range : {Unsubmerged, Transition, Submerged}) {
            EXPECT_TRUE(reached.count({form, mitered, range}))
                << "form " << static_cast<int>(form) << (mitered ? " mitered" : "") << ", range "
                << range;
        }
    }
}

}  // namespace
}  // namespace brookpass
