#include "cli/Table.h"

#include <csv.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "cli/Output.h"
#include "files/ProjectFile.h"
#include "files/SafeSave.h"
#include "forms/FormReaders.h"
#include "forms/RoadwayForm.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, TableColumnCount> ColumnNames = {
    "description",
    "shape",
    "us_invert_el",
    "ds_invert_el",
    "length",
    "roughness",
    "roughness_kind",
    "entrance_loss",
    "exit_loss",
    "rise",
    "span",
    "top_radius",
    "culvert_pairs",
    "tw_method",
    "q1",
    "q2",
    "q3",
    "q4",
    "q5",
    "tw1",
    "tw2",
    "tw3",
    "tw4",
    "tw5",
    "channel_shape",
    "channel_bed_el",
    "channel_slope",
    "channel_roughness",
    "channel_roughness_kind",
    "channel_bed_width",
    "channel_side_slope",
    "channel_pairs",
    "barrels",
    "road_surface",
    "road_width",
    "road_cd",
    "road_profile",
};

// The words a table uses for the options of the forms, in the order of the
// options: their index is the form's.
constexpr std::array<const char*, 3> RoughKindWords = {"n", "f", "k"};
constexpr std::array<const char*, 2> TailwaterMethodWords = {"calculated", "specified"};
constexpr std::array<const char*, 3> ChannelShapeWords = {"rectangular", "trapezoidal",
                                                          "user defined"};
constexpr char PairSeparator = ';';
constexpr char DepthWidthSeparator = ':';

// A piece of the file handed to the parser at a time.
constexpr std::size_t ReadBytes = 1 << 16;
// No entry of a culvert's needs more than a line; far more is a quote left
// open, or no table at all.
constexpr std::size_t MaxFieldBytes = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Of a project file's name, the part taken from the description.
constexpr std::size_t NameDescriptionBytes = 60;
constexpr int NameRowDigits = 6;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The index of the option the text names, letter case aside; -1 for none.
template <std::size_t N>
int OptionIndex(const std::string& text, const std::array<const char*, N>& words) {
    const std::string word = Lowered(Trimmed(text));
    for (std::size_t i = 0; i < N; ++i) {
        if (word == Lowered(words[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A roughness kind left empty is Manning's n, as in a new project.
template <std::size_t N>
int OptionIndexOrFirst(const std::string& text, const std::array<const char*, N>& words) {
    return Trimmed(text).empty() ? 0 : OptionIndex(text, words);
}

int ShapeIndex(const std::string& text) {
    const std::string word = Lowered(Trimmed(text));
    for (Int16 code = ShapeRound; code <= ShapeUser; ++code) {
        if (word == Lowered(ShapeNameOf(code))) {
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
    while (!Trimmed(rest).empty()) {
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
CommandOutcome ReadRoad(const TableColumns& columns, const std::vector<std::string>& fields,
                        Project& project) {
    const auto field = [&](TableColumn column) -> const std::string& {
        return columns.Field(fields, column);
    };
    RoadwayFormText form;
    form.Overtopping = !Trimmed(field(TableColumn::RoadSurface)).empty();
    form.Surface = RoadSurfaceIndex(field(TableColumn::RoadSurface));
    form.TopWidthText = field(TableColumn::RoadWidth);
    form.CdText = field(TableColumn::RoadCd);
    UserSectionFormText points;
    if (!FillSectionForm(field(TableColumn::RoadProfile), points)) {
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
CommandOutcome ReadBoundary(const TableColumns& columns, const std::vector<std::string>& fields,
                            Project& project) {
    const auto field = [&](TableColumn column) -> const std::string& {
        return columns.Field(fields, column);
    };
    BoundaryFormText form;
    for (int i = 0; i < MaxDischarges; ++i) {
        form.DischargeTexts[i] =
            field(static_cast<TableColumn>(static_cast<int>(TableColumn::Q1) + i));
        form.TailwaterTexts[i] =
            field(static_cast<TableColumn>(static_cast<int>(TableColumn::Tw1) + i));
    }
    const int method = OptionIndex(field(TableColumn::TwMethod), TailwaterMethodWords) + 1;
    if (method == TWSpecified) {
        project.TWMethod = TWSpecified;
        return ReadSpecifiedHeads(form, project);
    }
    if (method != TWCalculated) {
        return InputFailure(msg::TailwaterMethodSelectError);
    }
    const int shape = OptionIndex(field(TableColumn::ChannelShape), ChannelShapeWords) + 1;
    if (shape < ChnRectangular) {
        return InputFailure(msg::ChannelShapeSelectError);
    }
    if (shape == ChnUser) {
        const CommandOutcome pairs =
            ReadPairs(field(TableColumn::ChannelPairs), TargetChannel, project);
        if (!pairs.ok()) {
            return pairs;
        }
    }
    form.Trapezoidal = shape == ChnTrapezoidal;
    form.UserDefined = shape == ChnUser;
    form.BedWidthText = field(TableColumn::ChannelBedWidth);
    form.SideSlopeText = field(TableColumn::ChannelSideSlope);
    form.ChannelSlopeText = field(TableColumn::ChannelSlope);
    form.ChannelRoughnessText = field(TableColumn::ChannelRoughness);
    form.BedElText = field(TableColumn::ChannelBedEl);
    form.ChannelRoughKindIndex =
        OptionIndexOrFirst(field(TableColumn::ChannelRoughnessKind), RoughKindWords);
    project.TWMethod = TWCalculated;
    return ReadChannelFields(form, project);
}

// The row as the desktop program's user would enter it: the culvert's pairs,
// the boundary conditions form, then the culvert geometry form, read as the
// calculation run reads it. The first entry that is not a number stops the
// reading with the form's message.
CommandOutcome ReadTableRow(const TableColumns& columns, const std::vector<std::string>& fields,
                            Project& project) {
    const auto field = [&](TableColumn column) -> const std::string& {
        return columns.Field(fields, column);
    };
    CulvertFormText form;
    form.DescriptionText = field(TableColumn::Description);
    form.UsInvertText = field(TableColumn::UsInvertEl);
    form.DsInvertText = field(TableColumn::DsInvertEl);
    form.LengthText = field(TableColumn::Length);
    form.RoughnessText = field(TableColumn::Roughness);
    form.EntranceLossText = field(TableColumn::EntranceLoss);
    form.ExitLossText = field(TableColumn::ExitLoss);
    form.Shape = ShapeIndex(field(TableColumn::Shape));
    form.RiseText = field(TableColumn::Rise);
    form.SpanText = field(TableColumn::Span);
    form.TopRadiusText = field(TableColumn::TopRadius);
    form.RoughKindIndex = OptionIndexOrFirst(field(TableColumn::RoughnessKind), RoughKindWords);
    form.BarrelsText = field(TableColumn::Barrels);
    if (const CommandOutcome road = ReadRoad(columns, fields, project); !road.ok()) {
        return road;
    }
    if (form.Shape + 1 == ShapeUser) {
        const CommandOutcome pairs =
            ReadPairs(field(TableColumn::CulvertPairs), TargetCulvert, project);
        if (!pairs.ok()) {
            return pairs;
        }
    }
    const CommandOutcome boundary = ReadBoundary(columns, fields, project);
    if (!boundary.ok()) {
        return boundary;
    }
    return ReadCulvertForm(form, project);
}

// The length of the UTF-8 character starting at pos, 0 when the bytes there
// are not one a file name may hold: not UTF-8 at all, an overlong form, a
// surrogate, beyond U+10FFFF (RFC 3629, section 4), or a C1 control
// character (U+0080 to U+009F), which a terminal may take for a command.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    // The range the byte after the lead must lie in.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xC2) {
        length = 2;
        low = 0xA0;
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = pos + 2; i < pos + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

void OnField(void* text, std::size_t length, void* table) {
    static_cast<CulvertTable*>(table)->AddField(static_cast<const char*>(text), length);
}

void OnRowEnd(int end, void* table) {
    static_cast<CulvertTable*>(table)->EndRow(end);
}

}  // namespace

const char* TableColumnName(TableColumn column) {
    return ColumnNames[static_cast<std::size_t>(column)];
}

std::optional<std::string> TableColumns::ReadHeader(const std::vector<std::string>& names) {
    position_.fill(Absent);
    unused_.clear();
    count_ = names.size();
    bool any = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = Lowered(Trimmed(names[i]));
        const auto known = std::find_if(ColumnNames.begin(), ColumnNames.end(),
                                        [&](const char* column) { return name == column; });
        if (known == ColumnNames.end()) {
            if (!name.empty()) {
                unused_.push_back(names[i]);
            }
            continue;
        }
        int& position = position_[static_cast<std::size_t>(known - ColumnNames.begin())];
        if (position != Absent) {
            return msg::TableColumnTwice(name);
        }
        position = static_cast<int>(i);
        any = true;
    }
    if (!any) {
        return std::string(msg::TableNoColumns);
    }
    return std::nullopt;
}

const std::string& TableColumns::Field(const std::vector<std::string>& fields,
                                       TableColumn column) const {
    const int position = position_[static_cast<std::size_t>(column)];
    if (position == Absent || static_cast<std::size_t>(position) >= fields.size()) {
        return none_;
    }
    return fields[static_cast<std::size_t>(position)];
}

CulvertTable::CulvertTable(const std::string& path) : path_(path) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
    } else {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            error_ = SystemErrorText(EISDIR);
            return;
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            error_ = SystemErrorText(errno);
            return;
        }
        ownsFd_ = true;
    }
    struct stat status;
    inputMayWait_ = fstat(fd_, &status) == 0 && !S_ISREG(status.st_mode);
    buffer_.resize(ReadBytes);
    Start();
}

CulvertTable::CulvertTable(const std::string& name, std::string text)
    : path_(name), text_(std::move(text)), fromText_(true) {
    Start();
}

void CulvertTable::Start() {
    parser_ = new csv_parser;
    // Every line end is reported, so that empty lines count as rows the way a
    // spreadsheet numbers them.
    if (csv_init(parser_, CSV_REPALL_NL) != 0) {
        delete parser_;
        parser_ = nullptr;
        error_ = SystemErrorText(ENOMEM);
        return;
    }
    while (!headerRead_ && !atEnd_) {
        ReadOn();
    }
    if (!headerRead_ && error_.empty()) {
        error_ = msg::TableNoHeader;
    }
}

CulvertTable::~CulvertTable() {
    if (parser_ != nullptr) {
        csv_free(parser_);
        delete parser_;
    }
    if (ownsFd_) {
        ::close(fd_);
    }
}

std::optional<TableRow> CulvertTable::Next() {
    while (rows_.empty() && !atEnd_) {
        ReadOn();
    }
    if (rows_.empty()) {
        return std::nullopt;
    }
    TableRow row = std::move(rows_.front());
    rows_.pop_front();
    return row;
}

void CulvertTable::ReadOn() {
    if (parser_ == nullptr) {
        atEnd_ = true;
        return;
    }
    std::string_view bytes;
    if (fromText_) {
        bytes = std::string_view(text_).substr(textRead_, ReadBytes);
        textRead_ += bytes.size();
    } else {
        // read(2) hands on what a pipe holds without waiting for a whole piece.
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.data(), buffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            error_ = SystemErrorText(errno);
            atEnd_ = true;
            return;
        }
        bytes = std::string_view(buffer_.data(), static_cast<std::size_t>(n));
    }
    if (bytes.empty()) {
        csv_fini(parser_, OnField, OnRowEnd, this);
        atEnd_ = true;
        return;
    }
    if (!started_) {
        // A spreadsheet's UTF-8 export may begin with a byte-order mark.
        started_ = true;
        if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            bytes.remove_prefix(ByteOrderMark.size());
        }
    }
    if (csv_parse(parser_, bytes.data(), bytes.size(), OnField, OnRowEnd, this) != bytes.size()) {
        error_ = csv_strerror(csv_error(parser_));
        atEnd_ = true;
    } else if (parser_->entry_pos > MaxFieldBytes) {
        // A quote never closed would otherwise take the rest of the input
        // into memory as one field.
        error_ = msg::TableFieldTooLong(rowsCounted_ + 1);
        atEnd_ = true;
    }
}

void CulvertTable::AddField(const char* text, std::size_t length) {
    if (length > MaxFieldBytes && error_.empty()) {
        error_ = msg::TableFieldTooLong(rowsCounted_ + 1);
        atEnd_ = true;
    }
    fields_.emplace_back(text, length);
}

void CulvertTable::EndRow(int end) {
    // A row ended by a carriage return reports the line feed after it as an
    // empty row of its own: it is the same line end.
    if (fields_.empty() && end == '\n' && lastEnd_ == '\r') {
        lastEnd_ = 0;
        return;
    }
    lastEnd_ = end;
    ++rowsCounted_;
    const bool empty = std::all_of(fields_.begin(), fields_.end(),
                                   [](const std::string& field) { return Trimmed(field).empty(); });
    if (empty || !error_.empty()) {
        fields_.clear();
        return;
    }
    if (!headerRead_) {
        headerRead_ = true;
        if (std::optional<std::string> error = columns_.ReadHeader(fields_)) {
            error_ = std::move(*error);
            atEnd_ = true;
        }
        fields_.clear();
        return;
    }
    rows_.push_back({rowsCounted_, std::move(fields_)});
    fields_.clear();
}

FileRun RunTableRow(const TableColumns& columns, const std::string& table, const TableRow& row,
                    const std::string& projectFolder, bool overwrite) {
    FileRun run;
    run.file = table;
    run.row = row.number;
    ResetProject(run.project);
    run.project.ProjectDesc = columns.Field(row.fields, TableColumn::Description);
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

std::string ProjectFileNameOf(std::int64_t row, const std::string& description) {
    std::string number = std::to_string(row);
    if (number.size() < NameRowDigits) {
        number.insert(0, NameRowDigits - number.size(), '0');
    }
    // Letters, digits, "-", "_", "." and whole UTF-8 characters stay; every
    // run of anything else (blanks, separators, quotes) becomes one "-".
    std::string words;
    for (std::size_t i = 0; i < description.size();) {
        const std::size_t length = Utf8CharLength(description, i);
        const std::size_t take = length > 0 ? length : 1;
        if (length == 0 && !IsNameCharacter(description[i])) {
            if (!words.empty() && words.back() != '-') {
                words += '-';
            }
        } else if (words.size() + take <= NameDescriptionBytes) {
            words.append(description, i, take);
        } else {
            break;
        }
        i += take;
    }
    while (!words.empty() && (words.back() == '-' || words.back() == '.')) {
        words.pop_back();
    }
    return number + (words.empty() ? "" : "-" + words) + ".bpf";
}

}  // namespace brookpass
