// A soak over random culverts: many generated projects run as the batch
// runner runs them, every solved result checked against the physical bounds,
// and the outcomes counted.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "model/Project.h"

namespace brookpass {

// The first case seen of a kind, to make it again: RandomProject(seed, index).
struct SoakCase {
    std::uint64_t index = 0;
    std::string detail;
    long count = 0;
};

struct SoakSummary {
    long projects = 0;
    long solvedProjects = 0;
    std::map<std::string, long> flowDescriptions;  // solved discharges by description
    std::map<std::string, SoakCase> failures;      // projects by what stopped the run
    std::map<std::string, SoakCase> violations;    // checks broken by a solved run
    std::uint64_t resultsHash = 0;  // every result's bits, to prove a change left them alone
    double slowestSeconds = 0;      // one project's run
    std::uint64_t slowestIndex = 0;
};

// Runs projects first..first+count-1 of the series `seed`.
SoakSummary RunSoak(std::uint64_t seed, std::uint64_t first, std::uint64_t count);

// What failed, without the discharge that failed: "Input Error: ..." for a
// validation message, else the calculation failure's reason.
std::string FailureKind(const Project& project, const std::string& title,
                        const std::string& message);

}  // namespace brookpass
