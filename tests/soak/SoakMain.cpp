// brookpass-soak: runs any number of random culverts and prints how many
// reached each flow description and each failure, and every broken check
// with its first case; or writes the random projects as project files or as
// one culvert table.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/ProjectFile.h"
#include "support/RandomProjects.h"
#include "support/Soak.h"
#include "support/TableRows.h"

namespace {

using namespace brookpass;

constexpr int ExitClean = 0;
constexpr int ExitViolations = 1;
constexpr int ExitUsage = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: brookpass-soak COUNT [--seed S] [--write FOLDER] [--table FILE] "
                 "[--cases FOLDER]\n"
                 "  runs COUNT random projects of series S (default 1) and prints the counts;\n"
                 "  --write only writes them as project files into FOLDER;\n"
                 "  --table only writes them as the rows of one culvert table, FILE;\n"
                 "  --cases also writes the first project of each failure and broken check\n");
    return ExitUsage;
}

bool WriteProject(const std::filesystem::path& folder, std::uint64_t seed, std::uint64_t index) {
    char name[64];
    std::snprintf(name, sizeof name, "random-%" PRIu64 "-%06" PRIu64 ".bpf", seed, index);
    return WriteProjectFile(RandomProject(seed, index), (folder / name).string()).ok;
}

void PrintCases(const char* heading, const std::map<std::string, SoakCase>& cases,
                std::uint64_t seed, const std::string& casesFolder) {
    std::printf("%s\n", heading);
    if (cases.empty()) {
        std::printf("  none\n");
    }
    for (const auto& [kind, c] : cases) {
        std::printf("  %8ld  %s\n            first: project %" PRIu64 ": %s\n", c.count,
                    kind.c_str(), c.index, c.detail.c_str());
        if (!casesFolder.empty()) {
            WriteProject(casesFolder, seed, c.index);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    char* end = nullptr;
    const std::uint64_t count = std::strtoull(argv[1], &end, 10);
    if (*end != '\0' || count == 0) {
        return Usage();
    }
    std::uint64_t seed = 1;
    std::string writeFolder, casesFolder, tableFile;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--write") {
            writeFolder = argv[i + 1];
        } else if (option == "--table") {
            tableFile = argv[i + 1];
        } else if (option == "--cases") {
            casesFolder = argv[i + 1];
        } else {
            return Usage();
        }
    }
    if (argc % 2 != 0) {
        return Usage();
    }
    for (const std::string& folder : {writeFolder, casesFolder}) {
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
        }
    }
    if (!tableFile.empty()) {
        std::ofstream table(tableFile, std::ios::binary);
        table << CulvertTableHeader();
        for (std::uint64_t index = 1; index <= count; ++index) {
            table << CulvertTableRow(RandomProject(seed, index));
        }
        table.close();
        if (!table) {
            std::fprintf(stderr, "cannot write %s\n", tableFile.c_str());
            return ExitUsage;
        }
        return ExitClean;
    }
    if (!writeFolder.empty()) {
        for (std::uint64_t index = 1; index <= count; ++index) {
            if (!WriteProject(writeFolder, seed, index)) {
                std::fprintf(stderr, "cannot write into %s\n", writeFolder.c_str());
                return ExitUsage;
            }
        }
        return ExitClean;
    }

    const SoakSummary s = RunSoak(seed, 1, count);
    std::printf("%ld random projects of series %" PRIu64 ": %ld solved, %ld stopped\n", s.projects,
                seed, s.solvedProjects, s.projects - s.solvedProjects);
    std::printf("Solved discharges by flow description\n");
    for (const auto& [desc, n] : s.flowDescriptions) {
        std::printf("  %8ld  %s\n", n, desc.c_str());
    }
    PrintCases("Projects stopped, by reason", s.failures, seed, casesFolder);
    PrintCases("Solved runs breaking a check", s.violations, seed, casesFolder);
    std::printf("Slowest project: %" PRIu64 ", %.3f ms\n", s.slowestIndex, s.slowestSeconds * 1e3);
    std::printf("Results hash: %016" PRIx64 "\n", s.resultsHash);
    return s.violations.empty() ? ExitClean : ExitViolations;
}
