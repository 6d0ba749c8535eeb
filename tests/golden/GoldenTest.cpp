// Whole runs against stored results: the example projects and a fixed set of
// random culverts (reaching every flow description and every fallback of the
// engine) solved by brookpass-calc, every number compared bit for bit with
// tests/data/golden/. Keys the program has gained since the results were
// stored are allowed; a stored key that is missing or differs is not.
// scripts/regenerate-golden stores them anew after a reviewed change.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

std::string SolvedJson(const std::vector<std::string>& files) {
    std::string command =
        std::string("cd '") + BROOKPASS_SOURCE_DIR + "' && '" + BROOKPASS_CALC + "' --json";
    for (const std::string& file : files) {
        command += " '" + file + "'";
    }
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
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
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
    const json expected = StoredJson(stored);
    ASSERT_EQ(expected.at("files").size(), files.size())
        << "the stored results and " << folder << " name different projects";
    const json actual = json::parse(SolvedJson(files));
    std::vector<std::string> differences;
    Compare(expected, actual, "", differences);
    for (std::size_t i = 0; i < differences.size() && i < 50; ++i) {
        ADD_FAILURE() << differences[i];
    }
    EXPECT_TRUE(differences.empty()) << differences.size() << " values differ from " << stored;
}

TEST(GoldenRunTest, ExampleProjectsGiveTheStoredResults) {
    ExpectGolden("examples", "examples.json");
}

TEST(GoldenRunTest, RandomCulvertsGiveTheStoredResults) {
    ExpectGolden("tests/data/golden/random", "random.json");
}

}  // namespace
}  // namespace brookpass
