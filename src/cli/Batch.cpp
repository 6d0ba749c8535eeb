#include "cli/Batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "files/ProjectFile.h"
#include "model/Messages.h"
#include "model/Quantity.h"
#include "output/ClipboardText.h"
#include "output/CsvText.h"
#include "output/PerformancePlot.h"
#include "output/ResultsCsv.h"
#include "output/Summary.h"
#include "run/Calculate.h"
#include "run/PerformanceCurve.h"

namespace brookpass {
namespace {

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
    return {run.project.Discharge[q],    value(Quantity::TWHeadEl),  value(Quantity::HWEl),
            value(Quantity::Freeboard),  value(Quantity::HeadLoss),  value(Quantity::VelocityUs),
            value(Quantity::VelocityDs), value(Quantity::NormDepth), value(Quantity::CritDepth),
            run.results.ResFlowDesc[q]};
}

}  // namespace

FileRun RunProjectFile(const std::string& path) {
    FileRun run;
    run.file = path;
    ViewState view;
    ResetProject(run.project, view);
    if (!ReadProjectFile(path, run.project, view)) {
        run.failure = FileFailure::File;
        run.error = msg::FileReadError;
        return run;
    }
    const CommandOutcome outcome = RunProject(run.project, run.results, view);
    if (!outcome.ok()) {
        run.failure =
            outcome.kind == OutcomeKind::Input ? FileFailure::Input : FileFailure::Calculation;
        run.error = outcome.message;
    }
    return run;
}

std::string ResultsText(const FileRun& run) {
    std::string text = ResultsClipboardText(run.project, run.results);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

std::string ResultsJson(const std::vector<FileRun>& runs) {
    json files = json::array();
    for (const FileRun& run : runs) {
        json entry = {{"file", run.file}, {"ok", run.ok()}};
        if (!run.ok()) {
            entry["kind"] = FailureKind(run.failure);
            entry["error"] = run.error;
            files.push_back(std::move(entry));
            continue;
        }
        json discharges = json::array();
        const RunResults& r = run.results;
        const std::vector<DischargeSummary> summary = SummarizeRun(run.project, r);
        for (int q = 1; q <= run.project.NumQ; ++q) {
            const DischargeRow row = RowOf(run, q);
            const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
            json stations = json::array(), depths = json::array(), velocities = json::array();
            for (int i = 1; i <= static_cast<int>(r.ResProfCount[q]); ++i) {
                stations.push_back(r.ProfX[i]);
                depths.push_back(r.ResProfY[i][q]);
                velocities.push_back(r.ResProfV[i][q]);
            }
            discharges.push_back({{"q", row.q},
                                  {"tw_head_el", row.twHeadEl},
                                  {"hw_el", row.hwEl},
                                  {"freeboard", row.freeboard},
                                  {"head_loss", row.headLoss},
                                  {"vel_us", row.velUs},
                                  {"vel_ds", row.velDs},
                                  {"normal_depth", row.normalDepth},
                                  {"critical_depth", row.criticalDepth},
                                  {"flow_desc", row.flowDesc},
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
        files.push_back(std::move(entry));
    }
    json document;
    document["files"] = std::move(files);
    // File names need not be UTF-8; an invalid byte must not stop the output.
    return document.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string ResultsCsv(const std::vector<FileRun>& runs) {
    std::string text = std::string("file,") + DischargeCsvHeader;
    for (const char* key : SummaryKeys) {
        text += std::string(",") + key;
    }
    text += "\n";
    for (const FileRun& run : runs) {
        if (!run.ok()) {
            continue;
        }
        const std::vector<DischargeSummary> summary = SummarizeRun(run.project, run.results);
        for (int q = 1; q <= run.project.NumQ; ++q) {
            const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
            text += CsvField(run.file) + "," + DischargeCsvFields(run.project, run.results, q);
            text += std::string(",") + ControlText(s.control);
            for (double value : {s.hwDepth, s.hwOverD, s.outletDepth, s.outletVelocity}) {
                text += "," + FullPrecisionText(value);
            }
            text += "," + (s.outletFroude ? FullPrecisionText(*s.outletFroude) : std::string());
            std::string warnings;
            for (const std::string& warning : s.warnings) {
                warnings += (warnings.empty() ? "" : WarningSeparator) + warning;
            }
            text += "," + CsvField(warnings) + "\n";
        }
    }
    return text;
}

std::string SummaryText(const FileRun& run) {
    std::string text = SummaryClipboardText(SummarizeRun(run.project, run.results));
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

std::string CurveCsvHeader(bool withCapacity) {
    return std::string("file,") + msg::CurveCsvHeader +
           (withCapacity ? ",allowable_hw,capacity_q\n" : "\n");
}

CurveRows CurveCsvRows(const FileRun& run, int points, std::optional<double> allowableHw) {
    CurveRows rows;
    const PerformanceCurve curve = ComputePerformanceCurve(run.project, points);
    std::string capacityFields;
    if (allowableHw) {
        const AllowableLevel allowable{*allowableHw,
                                       CapacityAtHeadwater(run.project, curve, *allowableHw)};
        capacityFields = "," + FullPrecisionText(allowable.hwEl) + ",";
        if (allowable.capacity.kind == CapacityKind::Reached) {
            capacityFields += FullPrecisionText(allowable.capacity.q);
        } else {
            rows.note = CapacityText(allowable);
        }
    }
    for (const CurvePoint& point : curve.points) {
        rows.csv += CsvField(run.file) + "," + CurveCsvFields(point) + capacityFields + "\n";
    }
    return rows;
}

}  // namespace brookpass
