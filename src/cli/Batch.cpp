#include "cli/Batch.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/PerformanceCurve.h"
#include "cli/Output.h"
#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "files/WholeFile.h"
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

// The headline results of discharge q, named as the JSON form names them.
struct DischargeRow {
    double q, twHeadEl, hwEl, freeboard, headLoss, velUs, velDs, normalDepth, criticalDepth;
    std::string flowDesc;
};

// The summary's fields of a discharge beside the headline results: JSON keys
// and CSV columns in this order.
constexpr const char* SummaryKeys[] = {"control",      "hw_depth",        "hw_over_d",
                                       "outlet_depth", "outlet_velocity", "outlet_froude",
                                       "warnings"};
constexpr const char* WarningSeparator = "; ";

DischargeRow RowOf(const FileRun& run, int q) {
    const auto value = [&](Quantity quantity) {
        return QuantityValue(run.project, run.results, quantity, q);
    };
    return {run.project.Discharge[q],    value(Quantity::TWHeadEl),
            value(Quantity::HWEl),       value(Quantity::Freeboard),
            value(Quantity::HeadLoss),   value(Quantity::VelocityUs),
            value(Quantity::VelocityDs), value(Quantity::NormDepth),
            value(Quantity::CritDepth),  run.results[q].flowDescription()};
}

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

// Standard input is read by one thread at a time, so that a second "-"
// finds it at its end rather than sharing its bytes with the first.
std::mutex standardInputMutex;

WholeFile ReadProjectBytes(const std::string& path) {
    if (path == StandardInputName) {
        const std::lock_guard<std::mutex> lock(standardInputMutex);
        return ReadWholeDescriptor(STDIN_FILENO, MaxProjectFileBytes);
    }
    return ReadWholeFile(path, MaxProjectFileBytes);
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
    const WholeFile file = ReadProjectBytes(path);
    const bool read = file.ok && ReadProjectText(file.bytes, run.project, warnings);
    if (path != "-") {
        if (const std::string copy = LeftoverSaveCopy(path); !copy.empty()) {
            run.leftoverNote = msg::LeftoverSaveCopyNote(copy);
        }
    }
    for (const FileWarning& warning : warnings) {
        run.warnings.push_back(FileWarningText(warning));
    }
    if (!read || (strict && !warnings.empty())) {
        run.failure = FileFailure::File;
        // Strict, the repairs are the error, after the read error if there is one.
        std::vector<std::string> lines;
        if (!read) {
            lines.push_back(file.ok ? msg::FileReadError : file.reason);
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
        const DischargeRow row = RowOf(run, q);
        const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        json stations = json::array(), depths = json::array(), velocities = json::array();
        for (int i = 1; i <= r[q].profile.count; ++i) {
            stations.push_back(r[q].profile.x[i]);
            depths.push_back(r[q].profile.y[i]);
            velocities.push_back(r[q].profile.v[i]);
        }
        discharges.push_back(
            {{"q", row.q},
             {"tw_head_el", row.twHeadEl},
             {"hw_el", row.hwEl},
             {"freeboard", row.freeboard},
             {"head_loss", row.headLoss},
             {"vel_us", row.velUs},
             {"vel_ds", row.velDs},
             {"normal_depth", row.normalDepth},
             {"critical_depth", row.criticalDepth},
             {"flow_desc", row.flowDesc},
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
             {SummaryKeys[6], s.warnings}});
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
    std::string text = std::string(tableRows ? "row,description," : "file,") + DischargeCsvHeader;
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
    std::string source = TerminalText(run.file) + ": ";
    if (run.tableRow()) {
        source += "row " + std::to_string(run.row) + ": ";
    }
    std::string text;
    const std::string error = TerminalText(WithLineFeeds(run.error), true);
    for (std::size_t start = 0; start <= error.size();) {
        const std::size_t end = std::min(error.find('\n', start), error.size());
        text += ErrorMessage(source + error.substr(start, end - start));
        start = end + 1;
    }
    return text;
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
