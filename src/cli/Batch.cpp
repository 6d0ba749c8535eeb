#include "cli/Batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "files/ProjectFile.h"
#include "model/Messages.h"
#include "model/Quantity.h"
#include "output/ClipboardText.h"
#include "output/ResultsCsv.h"
#include "run/Calculate.h"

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
        for (int q = 1; q <= run.project.NumQ; ++q) {
            const DischargeRow row = RowOf(run, q);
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
                                  {"velocities", std::move(velocities)}});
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
    std::string text = std::string("file,") + DischargeCsvHeader + "\n";
    for (const FileRun& run : runs) {
        if (!run.ok()) {
            continue;
        }
        for (int q = 1; q <= run.project.NumQ; ++q) {
            text +=
                CsvField(run.file) + "," + DischargeCsvFields(run.project, run.results, q) + "\n";
        }
    }
    return text;
}

}  // namespace brookpass
