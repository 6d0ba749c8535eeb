#include "support/Soak.h"

#include <chrono>
#include <cstring>

#include "model/Messages.h"
#include "run/Calculate.h"
#include "support/RandomProjects.h"
#include "support/RunChecks.h"

namespace brookpass {
namespace {

// FNV-1a over the bytes of the results.
class ResultsHash {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * Prime;
        }
    }
    void Add(double value) { Add(&value, sizeof value); }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
    std::uint64_t Value() const { return hash_; }

  private:
    static constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void HashResults(const Project& p, const RunResults& r, ResultsHash& hash) {
    for (int q = 1; q <= p.NumQ; ++q) {
        hash.Add(r[q].flowDescription());
        hash.Add(p.TWHeadEl[q]);
        for (double v : {r[q].hwEl, r[q].freeboard, r[q].headLoss, r[q].normalDepth,
                         r[q].criticalDepth, static_cast<double>(r[q].profile.count)}) {
            hash.Add(v);
        }
        const int count = r[q].profile.count;
        for (int i = 1; i <= count && i <= MaxStations; ++i) {
            hash.Add(r[q].profile.x[i]);
            hash.Add(r[q].profile.y[i]);
            hash.Add(r[q].profile.v[i]);
        }
    }
}

void Tally(std::map<std::string, SoakCase>& cases, const std::string& kind, std::uint64_t index,
           const std::string& detail) {
    SoakCase& c = cases[kind];
    if (c.count++ == 0) {
        c.index = index;
        c.detail = detail;
    }
}

}  // namespace

std::string FailureKind(const Project& project, const std::string& title,
                        const std::string& message) {
    if (title == msg::InputErrorTitle) {
        return title + ": " + message;
    }
    for (int q = 1; q <= project.NumQ; ++q) {
        const std::string sentence = msg::DischargeFailure(q, project.Discharge[q], "");
        if (message.rfind(sentence, 0) == 0) {
            return message.substr(sentence.size());
        }
    }
    return message;
}

SoakSummary RunSoak(std::uint64_t seed, std::uint64_t first, std::uint64_t count) {
    using Clock = std::chrono::steady_clock;
    SoakSummary summary;
    ResultsHash hash;
    for (std::uint64_t index = first; index < first + count; ++index) {
        Project project = RandomProject(seed, index);
        RunResults results;
        const Clock::time_point start = Clock::now();
        const CommandOutcome outcome = RunProject(project, results);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds > summary.slowestSeconds) {
            summary.slowestSeconds = seconds;
            summary.slowestIndex = index;
        }
        ++summary.projects;
        if (!outcome.ok()) {
            Tally(summary.failures, FailureKind(project, outcome.title, outcome.message), index,
                  outcome.message);
            hash.Add(outcome.message);
            continue;
        }
        ++summary.solvedProjects;
        for (int q = 1; q <= project.NumQ; ++q) {
            ++summary.flowDescriptions[results[q].flowDescription()];
        }
        std::vector<Violation> found = FiniteViolations(project, results);
        if (found.empty()) {
            found = BoundViolations(project, results);
        }
        for (const Violation& v : found) {
            Tally(summary.violations, v.kind, index, v.detail);
        }
        HashResults(project, results, hash);
    }
    summary.resultsHash = hash.Value();
    return summary;
}

}  // namespace brookpass
