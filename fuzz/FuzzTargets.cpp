/*
 * Each check feeds raw bytes to a reader and returns an empty string when its rules hold, or a
 * message naming the first one broken. Input the reader refuses passes, since only accepted input
 * has to behave. The project and number checks read a second time and compare; the run and table
 * checks also solve what was read and inspect the output texts. The checks keep no state of their
 * own between calls.
 */
#include "FuzzTargets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "cli/Batch.h"
#include "cli/Table.h"
#include "files/ProjectFile.h"
#include "forms/NumberReading.h"
#include "output/ClipboardText.h"
#include "run/Calculate.h"
#include "support/RunChecks.h"

namespace brookpass::fuzz {
namespace {

constexpr int CheckedCurvePoints = 5;

// Resetting before each read gives both readings of a round trip the same starting values, so a
// difference comes from the text.
Project FreshProject() {
    Project project;
    ResetProject(project);
    return project;
}

}  // namespace

std::string CheckProjectFileBytes(std::string_view bytes) {
    Project first = FreshProject();
    if (!ReadProjectText(bytes, first)) {
        return {};
    }
    const std::string firstText = ProjectFileText(first);
    Project second = FreshProject();
    FileWarnings warnings;
    if (!ReadProjectText(firstText, second, warnings)) {
        return "a written project cannot be read back:\n" + firstText;
    }
    // Tested before the texts are compared, because a repaired value could still settle into
    // matching text.
    if (!warnings.empty()) {
        return "a written project reads back with a repair (" + FileWarningText(warnings[0]) +
               "):\n" + firstText;
    }
    const std::string secondText = ProjectFileText(second);
    // Compares the two written texts, not the input, which may be laid out differently. A field
    // the writer leaves out goes unnoticed here.
    if (secondText != firstText) {
        return "a written project reads back differently:\n" + firstText + "\nthen\n" + secondText;
    }
    return {};
}

std::string CheckNumberText(std::string_view text) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value) {
        return {};
    }
    if (!std::isfinite(*value)) {
        return "a number text reads as a value that is not finite";
    }
    // For example, "1.5" is read again as " \t1.5\t ". Exact equality works because the digits are
    // unchanged and NaN, which never equals itself, has already been ruled out.
    const std::string padded = " \t" + std::string(text) + "\t ";
    const std::optional<double> again = ReadNumberText(padded);
    if (!again || *again != *value) {
        return "blanks around a number change its value";
    }
    return {};
}

std::string CheckProjectRun(std::string_view bytes) {
    FileRun run;
    run.project = FreshProject();
    if (!ReadProjectText(bytes, run.project)) {
        return {};
    }
    const CommandOutcome outcome = RunProject(run.project, run.results);
    // A run may fail on readable input, provided it says why.
    if (!outcome.ok()) {
        if (outcome.message.empty()) {
            return "a failed run has no message";
        }
        return {};
    }
    for (const Violation& v : FiniteViolations(run.project, run.results)) {
        return v.kind + ": " + v.detail;
    }
    // Every output text of a solved run must be made without fault.
    const std::string json = ResultsJson({run});
    const std::string text = ResultsText(run);
    const std::string summary = SummaryText(run);
    if (json.empty() || text.empty() || summary.empty()) {
        return "a solved run gives no output text";
    }
    // A short performance curve, with the capacity at the first discharge's
    // headwater and the inlet check where the file names an inlet: gaps are
    // allowed, numbers that are not finite are not.
    const std::string curve = CurveCsvRows(run, CheckedCurvePoints, run.results[1].hwEl, true).rows;
    // Each text is copied because it is lowercased in place. The search matches inside words too,
    // so "info" in a heading would be reported.
    for (std::string out : {summary, curve}) {
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (out.find("nan") != std::string::npos || out.find("inf") != std::string::npos) {
            return "a summary or curve shows a number that is not finite:\n" + out;
        }
    }
    return {};
}

std::string CheckCulvertTable(std::string_view bytes) {
    CulvertTable table("table", std::string(bytes));
    while (std::optional<TableRow> row = table.Next()) {
        const FileRun run = RunTableRow(table.columns(), table.path(), *row, "");
        if (!run.ok()) {
            if (run.error.empty()) {
                return "a failed row has no message";
            }
            // A failed row does not end the check; later rows are still tried.
            continue;
        }
        for (const Violation& v : FiniteViolations(run.project, run.results)) {
            return v.kind + ": " + v.detail;
        }
        if (JsonEntry(run).empty() || CsvRows(run).rows.empty()) {
            return "a solved row gives no output text";
        }
        // Here the project comes from table columns, so the writer meets values that did not pass
        // through the project reader first.
        const std::string written = ProjectFileText(run.project);
        Project reread = FreshProject();
        if (!ReadProjectText(written, reread) || ProjectFileText(reread) != written) {
            return "a row's project does not read back as written:\n" + written;
        }
    }
    return {};
}

}  // namespace brookpass::fuzz
