#include "cli/Batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/PerformanceCurve.h"
#include "files/ProjectFile.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "model/Quantity.h"
#include "output/ClipboardText.h"
#include "output/CsvText.h"
#include "output/PerformancePlot.h"
#include "output/ResultsCsv.h"
#include "output/Summary.h"
#include "run/Calculate.h"

namespace brookpass {
namespace {

// Characters of the shape column of the inlet list: the longest shape name
// that has configurations, "Ellipse", and two blanks.
constexpr std::size_t ShapeColumnWidth = 9;

using nlohmann::json;

const char* FailureKind(FileFailure failure) {
    switch (failure) {
        case FileFailure::File:
            return "file";
        case FileFailure::Input:
            return "input";
        case FileFailure::Calculation:
            return "calculation";
        default:
            return "";
    }
}

// The summary's fields of a discharge beside the headline results: JSON keys
// and CSV columns in this order.
constexpr const char* SummaryKeys[] = {"control",      "hw_depth",        "hw_over_d",
                                       "outlet_depth", "outlet_velocity", "outlet_froude",
                                       "warnings"};
constexpr const char* WarningSeparator = "; ";

// The key of the file's inlet configuration; empty without one that fits.
std::string InletConfigKey(const Project& project) {
    return HasInletCheck(project) ? project.InletConfig : std::string();
}

// File names and descriptions need not be UTF-8; an invalid byte must not
// stop the output.
std::string Dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Texts made for the clipboard or a message box break lines with carriage
// returns; on a terminal and in a file each is a line feed.
std::string WithLineFeeds(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace

void RunReadProject(FileRun& run, ViewState& view) {
    const CommandOutcome outcome = RunProject(run.project, run.results, view);
    if (!outcome.ok()) {
        run.failure =
            outcome.kind == OutcomeKind::Input ? FileFailure::Input : FileFailure::Calculation;
        run.error = outcome.message;
    }
}

FileRun RunProjectFile(const std::string& path, const std::string& inletConfig, bool strict) {
    FileRun run;
    run.file = path;
    ViewState view;
    ResetProject(run.project, view);
    FileWarnings warnings;
    const bool read = ReadProjectFile(path, run.project, view, warnings);
    for (const FileWarning& warning : warnings) {
        run.warnings.push_back(FileWarningText(warning));
    }
    if (!read || (strict && !warnings.empty())) {
        run.failure = FileFailure::File;
        // Strict, the repairs are the error, after the read error if there is one.
        std::vector<std::string> lines;
        if (!read) {
            lines.push_back(msg::FileReadError);
        }
        if (strict) {
            lines.insert(lines.end(), run.warnings.begin(), run.warnings.end());
        }
        for (const std::string& line : lines) {
            run.error += (run.error.empty() ? "" : "\n") + line;
        }
        return run;
    }
    if (run.project.InletConfig.empty() && !inletConfig.empty()) {
        const std::string problem = InletConfigProblem(inletConfig, run.project);
        if (problem.empty()) {
            run.project.InletConfig = inletConfig;
        } else {
            run.inletNote = problem;
        }
    }
    RunReadProject(run, view);
    return run;
}

std::string InletCatalogueText() {
    std::size_t keyWidth = 0;
    for (const InletConfig& config : InletCatalogue()) {
        keyWidth = std::max(keyWidth, config.key.size());
    }
    std::string text;
    for (const InletConfig& config : InletCatalogue()) {
        std::string line(config.key);
        line.resize(keyWidth + 2, ' ');
        line += msg::ShapeNames[config.shapeCode];
        line.resize(keyWidth + 2 + ShapeColumnWidth, ' ');
        text += line + std::string(config.words) + "\n";
    }
    return text;
}

std::string ResultsText(const FileRun& run) {
    return WithLineFeeds(ResultsClipboardText(run.project, run.results));
}

std::string JsonEntry(const FileRun& run) {
    json entry = {{"ok", run.ok()}};
    if (run.tableRow()) {
        entry["row"] = run.row;
        entry["description"] = run.project.ProjectDesc;
        if (!run.projectFile.empty()) {
            entry["project_file"] = run.projectFile;
        }
    } else {
        entry["file"] = run.file;
        entry["warnings"] = run.warnings;
    }
    if (!run.ok()) {
        entry["kind"] = FailureKind(run.failure);
        entry["error"] = run.error;
        return Dumped(entry);
    }
    json discharges = json::array();
    const RunResults& r = run.results;
    const std::vector<DischargeSummary> summary = SummarizeRun(run.project, r);
    for (int q = 1; q <= run.project.NumQ; ++q) {
        const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        const BarrelProfile& profile = r[q].profile;
        json stations = json::array(), depths = json::array(), velocities = json::array();
        for (int i = 1; i <= profile.count; ++i) {
            stations.push_back(profile.x[i]);
            depths.push_back(profile.y[i]);
            velocities.push_back(profile.v[i]);
        }
        json discharge = {
            {"q", run.project.Discharge[q]},
            {"flow_desc", r[q].flowDescription()},
            {"inlet_check_hw_el", s.inletCheckHWEl ? json(*s.inletCheckHWEl) : json(nullptr)},
            {"stations", std::move(stations)},
            {"depths", std::move(depths)},
            {"velocities", std::move(velocities)},
            {SummaryKeys[0], ControlText(s.control)},
            {SummaryKeys[1], s.hwDepth},
            {SummaryKeys[2], s.hwOverD},
            {SummaryKeys[3], s.outletDepth},
            {SummaryKeys[4], s.outletVelocity},
            {SummaryKeys[5], s.outletFroude ? json(*s.outletFroude) : json()},
            {SummaryKeys[6], s.warnings}};
        for (const Quantity quantity : WrittenQuantities) {
            discharge[DescriptorOf(quantity).key] = QuantityValue(run.project, r, quantity, q);
        }
        discharges.push_back(std::move(discharge));
    }
    entry["discharges"] = std::move(discharges);
    const std::string inletKey = InletConfigKey(run.project);
    entry["inlet_config"] = inletKey.empty() ? json(nullptr) : json(inletKey);
    return Dumped(entry);
}

std::string JsonOpening(bool tableRows) {
    return tableRows ? "{\"rows\":[" : "{\"files\":[";
}

std::string CsvHeader(bool tableRows) {
    std::string text = std::string(tableRows ? "row,description," : "file,") + DischargeCsvHeader();
    for (const char* key : SummaryKeys) {
        text += std::string(",") + key;
    }
    return text + ",inlet_config,inlet_check_hw_el\n";
}

std::string CsvRows(const FileRun& run) {
    if (!run.ok()) {
        return {};
    }
    const std::string source =
        run.tableRow() ? std::to_string(run.row) + "," + CsvField(run.project.ProjectDesc)
                       : CsvField(run.file);
    const std::vector<DischargeSummary> summary = SummarizeRun(run.project, run.results);
    std::string text;
    for (int q = 1; q <= run.project.NumQ; ++q) {
        const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        text += source + "," + DischargeCsvFields(run.project, run.results, q);
        text += std::string(",") + ControlText(s.control);
        for (double value : {s.hwDepth, s.hwOverD, s.outletDepth, s.outletVelocity}) {
            text += "," + FullPrecisionText(value);
        }
        text += "," + (s.outletFroude ? FullPrecisionText(*s.outletFroude) : std::string());
        std::string warnings;
        for (const std::string& warning : s.warnings) {
            warnings += (warnings.empty() ? "" : WarningSeparator) + warning;
        }
        text += "," + CsvField(warnings) + "," + CsvField(InletConfigKey(run.project)) + ",";
        if (s.inletCheckHWEl) {
            text += FullPrecisionText(*s.inletCheckHWEl);
        }
        text += "\n";
    }
    return text;
}

std::string FailureLine(const FileRun& run) {
    std::string text = run.file + ": ";
    if (run.tableRow()) {
        text += "row " + std::to_string(run.row) + ": ";
    }
    return WithLineFeeds(text + run.error) + "\n";
}

std::string SummaryText(const FileRun& run) {
    return WithLineFeeds(SummaryClipboardText(SummarizeRun(run.project, run.results)));
}

std::string CurveCsvHeader(bool withCapacity, bool withInletCheck) {
    return std::string("file,") + msg::CurveCsvHeader +
           (withCapacity ? ",allowable_hw,capacity_q" : "") +
           (withInletCheck ? std::string(",") + msg::CurveCsvInletCheckColumn : "") + "\n";
}

CurveRows CurveCsvRows(const FileRun& run, int points, std::optional<double> allowableHw,
                       bool withInletCheck) {
    CurveRows rows;
    const PerformanceCurve curve = ComputePerformanceCurve(run.project, points);
    std::string capacityFields;
    if (allowableHw) {
        const AllowableLevel allowable = AllowableAt(run.project, curve, *allowableHw);
        capacityFields = "," + FullPrecisionText(allowable.hwEl) + ",";
        if (allowable.capacity.kind == CapacityKind::Reached) {
            capacityFields += FullPrecisionText(allowable.capacity.q);
        } else {
            rows.note = CapacityText(allowable);
        }
    }
    for (const CurvePoint& point : curve.points) {
        rows.csv += CsvField(run.file) + "," + CurveCsvFields(point) + capacityFields;
        if (withInletCheck) {
            rows.csv += "," + CurveInletCheckField(point);
        }
        rows.csv += "\n";
    }
    return rows;
}

std::string ResultsJson(const std::vector<FileRun>& runs) {
    std::string text = JsonOpening(false);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += JsonEntry(runs[i]);
    }
    return text + JsonClosing;
}

std::string ResultsCsv(const std::vector<FileRun>& runs) {
    std::string text = CsvHeader(false);
    for (const FileRun& run : runs) {
        text += CsvRows(run);
    }
    return text;
}

}  // namespace brookpass
