#include "cli/Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/PerformanceCurve.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "files/WholeFile.h"
#include "hydraulics/InletCheck.h"
#include "model/Fields.h"
#include "model/Messages.h"
#include "model/Quantity.h"
#include "output/ClipboardText.h"
#include "output/CsvText.h"
#include "output/PerformancePlot.h"
#include "output/ResultsCsv.h"
#include "output/ShownUnits.h"
#include "output/Summary.h"
#include "run/Calculate.h"

namespace brookpass {
namespace {

// Characters of the shape column of the inlet list: the longest shape name
// that has configurations, "Ellipse", and two blanks.
constexpr std::size_t ShapeColumnWidth = 9;

const char* FailureKind(FileFailure failure) {
    switch (failure) {
        case FileFailure::File:
            return msg::CalcFailureFile;
        case FileFailure::Input:
            return msg::CalcFailureInput;
        case FileFailure::Calculation:
            return msg::CalcFailureCalculation;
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

// A discharge's warnings in one field, WarningSeparator between them.
void WriteWarningsField(CsvWriter& csv, const std::vector<std::string>& warnings) {
    if (warnings.size() == 1) {
        csv.Text(warnings.front());
        return;
    }
    std::string joined;
    for (const std::string& warning : warnings) {
        joined += (joined.empty() ? "" : WarningSeparator) + warning;
    }
    csv.Text(joined);
}

// The key of the file's inlet configuration; empty without one that fits.
std::string InletConfigKey(const Project& project) {
    return HasInletCheck(project) ? project.InletConfig : std::string();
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

// The summary of a solved file, with the barrel its run prepared; its
// warnings' sentences in `units`.
std::vector<DischargeSummary> RunSummary(const FileRun& run, UnitSystem units) {
    return run.barrel ? SummarizeRun(run.project, run.results, *run.barrel, units)
                      : SummarizeRun(run.project, run.results, units);
}

}  // namespace

void RunReadProject(FileRun& run) {
    const CommandOutcome outcome = RunProject(run.project, run.results, run.barrel);
    if (!outcome.ok()) {
        run.failure =
            outcome.kind == OutcomeKind::Input ? FileFailure::Input : FileFailure::Calculation;
        run.error = outcome.message;
    }
}

FileRun RunProjectFile(const std::string& path, const std::string& inletConfig, bool strict,
                       std::optional<double> maxOutletVelocity) {
    FileRun run;
    run.file = path;
    ResetProject(run.project);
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
    if (!run.project.MaxOutletVelocity) {
        run.project.MaxOutletVelocity = maxOutletVelocity;
    }
    RunReadProject(run);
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

std::string ResultsText(const FileRun& run, UnitSystem units) {
    return WithLineFeeds(ResultsClipboardText(run.project, run.results, units));
}

namespace {

// The stations array as the entry wrote it last: every discharge of a file
// has the same stations, whose text is then copied rather than made again.
struct WrittenStations {
    int q = 0;  // the discharge it was written for; 0 for none yet
    std::size_t from = 0;
    std::size_t length = 0;
};

// One discharge as the JSON writes it.
struct JsonDischarge {
    const FileRun& run;
    const DischargeSummary& summary;
    int q;
    WrittenStations& stations;
};

// A member of a discharge's JSON object: its key and how its value is written.
struct DischargeMember {
    std::string_view key;
    void (*write)(JsonText& json, const JsonDischarge& d);
    std::string keyText = {};  // the key as JSON text with its colon, "q":
};

// The members in the order of their keys, as a JSON document keeps them,
// each with its key's text made once.
std::vector<DischargeMember> InKeyOrder(std::vector<DischargeMember> members) {
    std::sort(members.begin(), members.end(),
              [](const DischargeMember& a, const DischargeMember& b) { return a.key < b.key; });
    for (DischargeMember& member : members) {
        member.keyText = JsonText::KeyText(member.key);
    }
    return members;
}

template <RealArray<MaxStations> BarrelProfile::*Points>
void ProfileArray(JsonText& json, const JsonDischarge& d) {
    const BarrelProfile& profile = d.run.results[d.q].profile;
    json.BeginArray();
    for (int i = 1; i <= profile.count; ++i) {
        json.Number((profile.*Points)[i]);
    }
    json.EndArray();
}

// The same numbers, bit for bit, have the same text.
bool SameStations(const BarrelProfile& a, const BarrelProfile& b) {
    return a.count == b.count &&
           std::memcmp(a.x.data(), b.x.data(), sizeof a.x[0] * a.x.size()) == 0;
}

void StationsArray(JsonText& json, const JsonDischarge& d) {
    WrittenStations& last = d.stations;
    const BarrelProfile& profile = d.run.results[d.q].profile;
    if (last.q > 0 && SameStations(profile, d.run.results[last.q].profile)) {
        json.RepeatValue(last.from, last.length);
        return;
    }
    // A member's value follows its key: nothing stands before the array.
    const std::size_t from = json.Position();
    ProfileArray<&BarrelProfile::x>(json, d);
    last = {d.q, from, json.Position() - from};
}

template <std::size_t K>
void WrittenQuantity(JsonText& json, const JsonDischarge& d) {
    json.Number(QuantityValue(d.run.project, d.run.results, WrittenQuantities[K], d.q));
}

template <std::size_t... K>
void AddQuantities(std::vector<DischargeMember>& members, std::index_sequence<K...>) {
    (members.push_back({DescriptorOf(WrittenQuantities[K]).key, WrittenQuantity<K>}), ...);
}

void OptionalNumber(JsonText& json, const std::optional<double>& value) {
    if (value) {
        json.Number(*value);
    } else {
        json.Null();
    }
}

// The members in the order of their keys, as a JSON document keeps them: the
// result quantities' keys from their descriptors, beside the profile, the
// flow description and the summary's fields.
std::vector<DischargeMember> DischargeMembers() {
    std::vector<DischargeMember> members = {
        {"q",
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.run.project.Discharge[d.q]); }},
        {"flow_desc",
         [](JsonText& json, const JsonDischarge& d) {
             json.String(d.run.results[d.q].flowDescription());
         }},
        {"governing",
         [](JsonText& json, const JsonDischarge& d) {
             json.String(HeadwaterSourceKey(d.summary.governing.source));
         }},
        {"governing_hw_el",
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.governing.hwEl); }},
        {"inlet_rating_hw_el",
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.summary.governing.inletRatingHWEl);
         }},
        {"inlet_check_hw_el",
         [](JsonText& json, const JsonDischarge& d) {
             OptionalNumber(json, d.summary.inletCheckHWEl);
         }},
        {"stations", StationsArray},
        {"tw_level_el",
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.twLevelEl); }},
        {"depths", ProfileArray<&BarrelProfile::y>},
        {"velocities", ProfileArray<&BarrelProfile::v>},
        {SummaryKeys[0],
         [](JsonText& json, const JsonDischarge& d) {
             json.String(ControlText(d.summary.control));
         }},
        {SummaryKeys[1],
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.hwDepth); }},
        {SummaryKeys[2],
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.hwOverD); }},
        {SummaryKeys[3],
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.outletDepth); }},
        {SummaryKeys[4],
         [](JsonText& json, const JsonDischarge& d) { json.Number(d.summary.outletVelocity); }},
        {SummaryKeys[5],
         [](JsonText& json, const JsonDischarge& d) {
             OptionalNumber(json, d.summary.outletFroude);
         }},
        {SummaryKeys[6],
         [](JsonText& json, const JsonDischarge& d) { json.Strings(d.summary.warnings); }},
    };
    AddQuantities(members, std::make_index_sequence<WrittenQuantities.size()>());
    return InKeyOrder(std::move(members));
}

// A crossing's discharge also tells its split between the barrels and the
// road (0 over the road where there is none); other projects' entries stay
// as they were.
std::vector<DischargeMember> CrossingMembers() {
    std::vector<DischargeMember> members = DischargeMembers();
    const std::vector<DischargeMember> crossing = {
        {CrossingKeys[0],
         [](JsonText& json, const JsonDischarge& d) {
             json.Integer(d.run.results.crossings[d.q].barrels);
         }},
        {CrossingKeys[1],
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.run.results.crossings[d.q].culvertQ);
         }},
        {CrossingKeys[2],
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.run.results.crossings[d.q].barrelQ);
         }},
        {CrossingKeys[3],
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.run.results.crossings[d.q].roadQ);
         }},
        {CrossingKeys[4],
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.run.results.crossings[d.q].roadDepth);
         }},
        {CrossingKeys[5],
         [](JsonText& json, const JsonDischarge& d) {
             json.Number(d.run.results.crossings[d.q].roadLength);
         }},
    };
    members.insert(members.end(), crossing.begin(), crossing.end());
    return InKeyOrder(std::move(members));
}

}  // namespace

void ShowInUnits(FileRun& run, UnitSystem units) {
    ShowInUnits(run.project, units);
    ShowInUnits(run.results, units);
}

std::string JsonEntry(const FileRun& run, UnitSystem units, bool nameUnits) {
    return JsonEntry(run, run.ok() ? RunSummary(run, units) : std::vector<DischargeSummary>(),
                     units, nameUnits);
}

std::string JsonEntry(const FileRun& siRun, const std::vector<DischargeSummary>& siSummary,
                      UnitSystem units, bool nameUnits) {
    // SI is written as the run holds it; another system from a copy in its
    // units.
    const UnitSystem shownUnits = siRun.ok() ? units : UnitSystem::SI;
    const Shown shownRun(siRun, shownUnits);
    const Shown shownSummary(siSummary, shownUnits);
    const FileRun& run = *shownRun;
    const std::vector<DischargeSummary>& summary = *shownSummary;
    static const std::vector<DischargeMember> plainMembers = DischargeMembers();
    static const std::vector<DischargeMember> crossingMembers = CrossingMembers();
    const std::vector<DischargeMember>& members =
        IsCrossing(run.project) ? crossingMembers : plainMembers;
    // An entry of a few discharges takes some kilobytes: room for it at once
    // rather than a string that doubles its way there.
    constexpr std::size_t EntryRoom = 8192;
    std::string text;
    text.reserve(EntryRoom);
    JsonText json(text);
    // The members in the order of their keys, as a JSON document keeps them.
    json.BeginObject();
    if (run.tableRow()) {
        json.Key(FieldRowOf(InputField::Description).jsonKey);
        json.String(run.project.ProjectDesc);
    }
    if (run.ok()) {
        json.Key("discharges");
        json.BeginArray();
        WrittenStations stations;
        for (int q = 1; q <= run.project.NumQ; ++q) {
            const JsonDischarge discharge{run, summary[static_cast<std::size_t>(q - 1)], q,
                                          stations};
            json.BeginObject();
            for (const DischargeMember& member : members) {
                json.QuotedKey(member.keyText);
                member.write(json, discharge);
            }
            json.EndObject();
        }
        json.EndArray();
    } else {
        json.Key("error");
        json.String(run.error);
    }
    if (!run.tableRow()) {
        json.Key("file");
        json.String(run.file);
    }
    if (run.ok()) {
        json.Key("inlet_config");
        const std::string inletKey = InletConfigKey(run.project);
        if (inletKey.empty()) {
            json.Null();
        } else {
            json.String(inletKey);
        }
    } else {
        json.Key("kind");
        json.String(FailureKind(run.failure));
    }
    json.Key("ok");
    json.Bool(run.ok());
    if (run.tableRow()) {
        if (!run.projectFile.empty()) {
            json.Key("project_file");
            json.String(run.projectFile);
        }
        json.Key("row");
        json.Integer(run.row);
    }
    if (nameUnits) {
        json.Key("units");
        json.String(UnitSystemKey(units));
    }
    if (!run.tableRow()) {
        json.Key("warnings");
        json.Strings(run.warnings);
    }
    json.EndObject();
    return text;
}

std::string JsonOpening(bool tableRows) {
    return tableRows ? "{\"rows\":[" : "{\"files\":[";
}

std::string CsvHeader(bool tableRows, bool crossing) {
    std::string text =
        (tableRows ? "row," + std::string(FieldRowOf(InputField::Description).jsonKey) + ","
                   : std::string("file,")) +
        DischargeCsvHeader();
    for (const char* key : SummaryKeys) {
        text += std::string(",") + key;
    }
    text += ",inlet_config,inlet_check_hw_el,inlet_rating_hw_el,governing_hw_el,governing";
    if (crossing) {
        for (const char* key : CrossingKeys) {
            text += std::string(",") + key;
        }
    }
    return text + "\n";
}

std::string ExtendedRows::WithExtra() const {
    std::string text;
    text.reserve(rows.size() + extra.size());
    std::size_t rowStart = 0;
    std::size_t extraStart = 0;
    for (const std::size_t rowEnd : rowEnds) {
        // The extra fields are numbers, never quoted: a line feed among them
        // ends a row's.
        const std::size_t extraEnd = extra.find('\n', extraStart);
        text.append(rows, rowStart, rowEnd - rowStart);
        text.append(extra, extraStart, extraEnd - extraStart);
        text += '\n';
        rowStart = rowEnd + 1;
        extraStart = extraEnd + 1;
    }
    return text;
}

ExtendedRows CsvRows(const FileRun& run, UnitSystem units) {
    return run.ok() ? CsvRows(run, RunSummary(run, units), units) : ExtendedRows();
}

ExtendedRows CsvRows(const FileRun& siRun, const std::vector<DischargeSummary>& siSummary,
                     UnitSystem units) {
    ExtendedRows written;
    if (!siRun.ok()) {
        return written;
    }
    const Shown shownRun(siRun, units);
    const Shown shownSummary(siSummary, units);
    const FileRun& run = *shownRun;
    const std::vector<DischargeSummary>& summary = *shownSummary;
    written.needsExtra = IsCrossing(run.project);
    std::string& text = written.rows;
    const std::string inletKey = InletConfigKey(run.project);
    CsvWriter csv(text);
    CsvWriter crossing(written.extra);
    // The file (or the row and its description) is written once and copied
    // to the start of every later row.
    std::size_t sourceEnd = 0;
    for (int q = 1; q <= run.project.NumQ; ++q) {
        const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        if (q == 1) {
            if (run.tableRow()) {
                csv.Integer(run.row);
                csv.Text(run.project.ProjectDesc);
            } else {
                csv.Text(run.file);
            }
            sourceEnd = csv.Position();
        } else {
            csv.Repeat(0, sourceEnd);
        }
        WriteDischargeCsvFields(csv, run.project, run.results, q);
        csv.Word(ControlText(s.control));
        for (double value : {s.hwDepth, s.hwOverD, s.outletDepth, s.outletVelocity}) {
            csv.Number(value);
        }
        csv.OptionalNumber(s.outletFroude);
        WriteWarningsField(csv, s.warnings);
        csv.Text(inletKey);
        csv.OptionalNumber(s.inletCheckHWEl);
        csv.Number(s.governing.inletRatingHWEl);
        csv.Number(s.governing.hwEl);
        csv.Word(HeadwaterSourceKey(s.governing.source));
        // A project that is no crossing has its one barrel carrying the
        // whole discharge and no road, as the run keeps it.
        const CrossingFlow& c = run.results.crossings[q];
        crossing.Word("");  // the comma that joins them to the row
        crossing.Integer(c.barrels);
        for (double value : {c.culvertQ, c.barrelQ, c.roadQ, c.roadDepth, c.roadLength}) {
            crossing.Number(value);
        }
        crossing.EndRow();
        written.rowEnds.push_back(csv.Position());
        csv.EndRow();
    }
    return written;
}

std::string FailureLine(const FileRun& run) {
    std::string source = TerminalText(run.file) + ": ";
    if (run.tableRow()) {
        source += msg::CalcRowSource(run.row);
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

std::string SummaryText(const FileRun& run, UnitSystem units) {
    return WithLineFeeds(SummaryClipboardText(RunSummary(run, units), units));
}

std::string CurveCsvHeader(bool withCapacity, bool withInletCheck, bool withRoad) {
    return std::string("file,") + msg::CurveCsvHeader +
           (withCapacity ? ",allowable_hw,capacity_q" : "") +
           (withInletCheck ? std::string(",") + msg::CurveCsvInletCheckColumn : "") + "," +
           msg::CurveCsvGoverningColumns + "," + msg::CurveCsvTwExtrapolatedColumn +
           (withRoad ? std::string(",") + msg::CurveCsvRoadColumns : "") + "\n";
}

CurveRows CurveCsvRows(const FileRun& run, int points, std::optional<double> allowableHw,
                       bool withInletCheck, UnitSystem units) {
    CurveRows rows;
    const PerformanceCurve curve = ComputePerformanceCurve(run.project, points);
    std::string capacityFields;
    if (allowableHw) {
        const AllowableLevel siAllowable =
            AllowableAt(run.project, curve, ToSI(*allowableHw, UnitKind::Elevation, units));
        const AllowableLevel allowable = ShownAllowable(siAllowable, units);
        // The level as it was given, not as it comes back from SI.
        capacityFields = "," + FullPrecisionText(*allowableHw) + ",";
        if (allowable.capacity.kind == CapacityKind::Reached) {
            capacityFields += FullPrecisionText(allowable.capacity.q);
        }
        // The note's sentence in the units of the rows, as the level was given.
        if (allowable.capacity.kind != CapacityKind::Reached || allowable.capacity.twExtrapolated) {
            rows.note = CapacityText(siAllowable, units);
        }
    }
    for (const CurvePoint& siPoint : curve.points) {
        const CurvePoint point = ShownCurvePoint(siPoint, units);
        rows.rows += CsvField(run.file) + "," + CurveCsvFields(point) + capacityFields;
        if (withInletCheck) {
            rows.rows += "," + CurveInletCheckField(point);
        }
        rows.rows += "," + CurveGoverningFields(point) + "," + CurveTwExtrapolatedField(point);
        rows.rowEnds.push_back(rows.rows.size());
        rows.rows += "\n";
        rows.extra += "," + CurveRoadFields(point) + "\n";
    }
    rows.needsExtra = curve.lowestCrestEl.has_value();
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

}  // namespace brookpass
