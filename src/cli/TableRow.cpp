// A row of a culvert table read straight into a project, column by column
// through the field table and the form readers, and run.
#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "cli/Output.h"
#include "cli/Table.h"
#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "forms/FormReaders.h"
#include "forms/RoadwayForm.h"
#include "model/Messages.h"
#include "model/Units.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

// The words a table uses for the options of the forms, in the order of the
// options: their index is the form's.
constexpr std::array<const char*, 3> RoughKindWords = {"n", "f", "k"};
constexpr std::array<const char*, 2> TailwaterMethodWords = {"calculated", "specified"};
constexpr std::array<const char*, 3> ChannelShapeWords = {"rectangular", "trapezoidal",
                                                          "user defined"};
constexpr char PairSeparator = ';';
constexpr char DepthWidthSeparator = ':';

// The index of the option the text names, letter case aside; -1 for none.
template <std::size_t N>
int OptionIndex(const std::string& text, const std::array<const char*, N>& words) {
    const std::string word = LoweredField(TrimmedField(text));
    for (std::size_t i = 0; i < N; ++i) {
        if (word == LoweredField(words[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A roughness kind left empty is Manning's n, as in a new project.
template <std::size_t N>
int OptionIndexOrFirst(const std::string& text, const std::array<const char*, N>& words) {
    return TrimmedField(text).empty() ? 0 : OptionIndex(text, words);
}

int ShapeIndex(const std::string& text) {
    const std::string word = LoweredField(TrimmedField(text));
    for (Int16 code = ShapeRound; code <= ShapeUser; ++code) {
        if (word == LoweredField(ShapeNameOf(code))) {
            return code - ShapeRound;
        }
    }
    return -1;
}

// "0:0; 0.5:1.2; 2:3" as the rows of the user-defined section form: one
// pair a row, the depth left of the colon and the width right of it. False
// when there are more pairs than the form has rows.
bool FillSectionForm(const std::string& text, UserSectionFormText& form) {
    std::string_view rest = text;
    int row = 0;
    while (!TrimmedField(rest).empty()) {
        const std::size_t end = rest.find(PairSeparator);
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (++row > MaxPairs) {
            return false;
        }
        const std::size_t colon = pair.find(DepthWidthSeparator);
        form.Depth[row] = std::string(pair.substr(0, colon));
        form.TopWidthTexts[row] =
            colon == std::string_view::npos ? std::string() : std::string(pair.substr(colon + 1));
    }
    return true;
}

// The pairs of one section, read as the section form's OK reads them.
CommandOutcome ReadPairs(const std::string& text, UserDataTargets target, Project& project) {
    UserSectionFormText form;
    if (!FillSectionForm(text, form)) {
        return InputFailure(msg::TooManyPairsError);
    }
    return ReadUserSection(form, target, project);
}

// The road of a crossing, as the Roadway dialog's OK reads it: none where
// the row names no surface; the profile "0:101.5; 30:101.2; 60:101.6" as the
// dialog's rows, station left of the colon and elevation right of it.
CommandOutcome ReadRoad(const FieldTexts& texts, Project& project) {
    RoadwayFormText form;
    form.Overtopping = !TrimmedField(texts(InputField::RoadSurface)).empty();
    form.Surface = RoadSurfaceIndex(texts(InputField::RoadSurface));
    form.TopWidthText = texts(InputField::RoadWidth);
    form.CdText = texts(InputField::RoadCd);
    UserSectionFormText points;
    if (!FillSectionForm(texts(InputField::RoadProfile), points)) {
        return InputFailure(msg::RuleCrestPairs);
    }
    for (int i = 1; i <= MaxCrestPoints; ++i) {
        form.StationTexts[static_cast<std::size_t>(i - 1)] = points.Depth[i];
        form.ElevationTexts[static_cast<std::size_t>(i - 1)] = points.TopWidthTexts[i];
    }
    return ReadRoadwayForm(form, project);
}

// The discharges and the downstream boundary, as the boundary conditions
// form's OK reads them; the channel's pairs are read first, as the form's
// Edit button lets the user enter them before OK.
CommandOutcome ReadBoundary(const FieldTexts& texts, Project& project) {
    const int method = OptionIndex(texts(InputField::TwMethod), TailwaterMethodWords) + 1;
    if (method == TWSpecified) {
        project.TWMethod = TWSpecified;
        return ReadSpecifiedHeadFields(texts, project);
    }
    if (method != TWCalculated) {
        return InputFailure(msg::TailwaterMethodSelectError);
    }
    const int shape = OptionIndex(texts(InputField::ChannelShape), ChannelShapeWords) + 1;
    if (shape < ChnRectangular) {
        return InputFailure(msg::ChannelShapeSelectError);
    }
    if (shape == ChnUser) {
        const CommandOutcome pairs =
            ReadPairs(texts(InputField::ChannelPairs), TargetChannel, project);
        if (!pairs.ok()) {
            return pairs;
        }
    }
    project.TWMethod = TWCalculated;
    return ReadChannelFieldTexts(
        texts, static_cast<ChnShapes>(shape),
        OptionIndexOrFirst(texts(InputField::ChannelRoughnessKind), RoughKindWords), project);
}

// The row read straight into the project, in the order the desktop
// program's user enters the same values: the culvert's pairs, the boundary
// conditions, then the culvert geometry, read as the calculation run reads
// it. The first entry that is not a number stops the reading with the
// form's message for it.
CommandOutcome ReadTableRow(const TableColumns& columns, const std::vector<std::string>& fields,
                            Project& project) {
    const FieldTexts texts = [&](InputField field) -> const std::string& {
        return columns.Field(fields, field);
    };
    if (const CommandOutcome road = ReadRoad(texts, project); !road.ok()) {
        return road;
    }
    const int shape = ShapeIndex(texts(InputField::Shape));
    if (shape + 1 == ShapeUser) {
        const CommandOutcome pairs =
            ReadPairs(texts(InputField::CulvertPairs), TargetCulvert, project);
        if (!pairs.ok()) {
            return pairs;
        }
    }
    const CommandOutcome boundary = ReadBoundary(texts, project);
    if (!boundary.ok()) {
        return boundary;
    }
    return ReadCulvertFields(texts, shape,
                             OptionIndexOrFirst(texts(InputField::RoughnessKind), RoughKindWords),
                             project);
}

}  // namespace

FileRun RunTableRow(const TableColumns& columns, const std::string& table, const TableRow& row,
                    const std::string& projectFolder, bool overwrite, UnitSystem units) {
    FileRun run;
    run.file = table;
    run.row = row.number;
    ResetProject(run.project);
    run.project.ProjectDesc = columns.Field(row.fields, InputField::Description);
    if (row.fields.size() != columns.count()) {
        run.failure = FileFailure::File;
        run.error = msg::RowFieldCount(row.fields.size(), columns.count());
        return run;
    }
    const CommandOutcome read = ReadTableRow(columns, row.fields, run.project);
    if (!read.ok()) {
        run.failure = FileFailure::Input;
        run.error = read.message;
        return run;
    }
    // The form readers read numbers as they stand; the project holds SI.
    run.project.Units = units;
    ProjectToSI(run.project, units);
    if (!projectFolder.empty()) {
        const fs::path path =
            fs::path(projectFolder) / ProjectFileNameOf(row.number, run.project.ProjectDesc);
        // A file already there (a slice of the table written before, a file
        // corrected by hand) is kept unless asked for, and no link is ever
        // followed out of the folder.
        SaveOptions options;
        options.replace = overwrite;
        options.followLinks = false;
        options.removeLeftovers = false;  // once for the folder, before the run
        const SaveOutcome saved =
            SaveFileWhole(path.string(), ProjectFileText(run.project), options);
        if (!saved) {
            run.failure = FileFailure::File;
            run.error = path.string() + ": " + saved.reason;
            if (saved.reason == SystemErrorText(EEXIST)) {
                run.error += msg::ProjectFileExistsHint;
            }
            return run;
        }
        run.projectFile = path.string();
    }
    RunReadProject(run);
    return run;
}

}  // namespace brookpass
