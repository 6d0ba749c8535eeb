#include "files/ProjectFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "files/CodePage.h"
#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "forms/RoadwayForm.h"
#include "model/InletCatalogue.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr const char* LineEnd = "\r\n";
constexpr const char* RightDoubleQuote = "\xE2\x80\x9D";  // U+201D, byte 148 in code page 1252
constexpr double Int16Min = -32768;
constexpr double Int16Max = 32767;

// ---- Writing ----

class LineWriter {
  public:
    // An SI file's reals have 15 significant digits, as the file has always
    // held. A US file's are in feet and cfs: each the shortest decimal whose
    // exact conversion is the project's SI double, so that the feet a user
    // typed are stored as typed and every SI value reads back whole.
    explicit LineWriter(UnitSystem units) : units_(units) {}

    // A double quote cannot stand inside the quoted item: it becomes the
    // right double quotation mark, which keeps 36" meaning inches. A line
    // break becomes a blank, keeping the line structure intact.
    LineWriter& Text(const std::string& value) {
        std::string stored;
        for (char c : value) {
            if (c == '"') {
                stored += RightDoubleQuote;
            } else if (c == '\r' || c == '\n') {
                stored += ' ';
            } else {
                stored += c;
            }
        }
        return Item("\"" + DescriptionFileBytes(stored) + "\"");
    }
    LineWriter& Integer(Int16 value) { return Item(std::to_string(value)); }
    LineWriter& Real(double si, UnitKind kind) {
        return Item(units_ == UnitSystem::SI ? CompactNumberText(si) : UnitsNumberText(si, kind));
    }
    void EndLine() {
        text_ += LineEnd;
        first_ = true;
    }
    const std::string& Result() const { return text_; }

  private:
    LineWriter& Item(const std::string& item) {
        if (!first_) {
            text_ += ',';
        }
        text_ += item;
        first_ = false;
        return *this;
    }

    // The value in the file's units in the file's form, CompactNumberText's
    // where its 15 digits are the shortest decimal (every number typed),
    // else the shortest decimal's digits with no zero before the point.
    std::string UnitsNumberText(double si, UnitKind kind) const {
        if (!std::isfinite(si)) {
            return CompactNumberText(si);
        }
        std::string text = DecimalFromSI(si, kind, units_);
        const std::optional<double> value = ReadNumberText(text);
        if (value) {
            std::string compact = CompactNumberText(*value);
            if (DecimalToSI(compact, kind, units_) == si) {
                return compact;
            }
        }
        for (const std::string_view zero : {"0.", "-0."}) {
            if (text.starts_with(zero)) {
                text.erase(zero.size() - 2, 1);
            }
        }
        return text;
    }

    std::string text_;
    bool first_ = true;
    UnitSystem units_;
};

// Pairs 1..count, one line each; a count beyond the arrays writes only them.
void WritePairs(LineWriter& w, Int16 count, const RealArray<MaxPairs>& depths,
                const RealArray<MaxPairs>& widths) {
    for (int i = 1; i <= count && i <= MaxPairs; ++i) {
        w.Real(depths[i], UnitKind::DepthWidth).Real(widths[i], UnitKind::DepthWidth).EndLine();
    }
}

// ---- Reading ----

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
// An item quoted in a warning is cut to this many bytes.
constexpr std::size_t QuotedItemBytes = 24;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Line ends in the text: CR LF, CR alone and LF alone each end a line.
int LineEndsIn(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++count;
        }
    }
    return count;
}

// The line of a last line that holds an item but no line end (the file may
// have been cut short), or 0.
int UnendedLastLine(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t");
    if (last == std::string_view::npos || IsLineEnd(text[last])) {
        return 0;
    }
    return 1 + LineEndsIn(text.substr(0, last));
}

// One item of the stream and where it stands.
struct Item {
    std::string text;
    int line = 0;             // the file's line it begins on, from 1
    int lastLine = 0;         // the line it ends on: a quoted text may run over several
    bool startsLine = false;  // no item stands before it on its line
    bool quoted = false;      // a text item that begins with a double quote
    bool dropped = false;     // characters after the closing quote were dropped
};

// The file as one stream of items separated by commas or line ends, read as
// if the line an item stands on did not matter; empty lines are skipped.
// Each item says where it stood, so that its reader can tell where the file
// departs from the layout.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    // The next item: a quoted text without its quotes, or the raw characters
    // of an unquoted item; nothing at the end of the file.
    std::optional<Item> Next(bool numberItem) {
        if (!SkipToItem()) {
            return std::nullopt;
        }
        Item item;
        item.line = line_;
        item.startsLine = lineStart_;
        if (AtSeparator()) {
            // an empty item between separators
        } else if (!numberItem && text_[pos_] == '"') {
            item.quoted = true;
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            item.text = text_.substr(pos_ + 1, end - pos_ - 1);
            line_ += LineEndsIn(item.text);
            pos_ = end == text_.size() ? end : end + 1;
            // Anything between the closing quote and the separator is dropped.
            const std::size_t rest = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                ++pos_;
            }
            item.dropped = !TrimBlanks(text_.substr(rest, pos_ - rest)).empty();
        } else {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) &&
                   !(numberItem && IsBlank(text_[pos_]))) {
                ++pos_;
            }
            item.text = TrimBlanks(text_.substr(start, pos_ - start));
        }
        item.lastLine = line_;
        EndItem();
        return item;
    }

    // The line of the first character left that is neither a blank nor a
    // line end; 0 when only those are left.
    int RestLine() const {
        int line = line_;
        for (std::size_t i = pos_; i < text_.size(); ++i) {
            if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') {
                continue;  // counted at its LF
            }
            if (IsLineEnd(text_[i])) {
                ++line;
            } else if (!IsBlank(text_[i])) {
                return line;
            }
        }
        return 0;
    }

  private:
    bool AtSeparator() const { return text_[pos_] == ',' || IsLineEnd(text_[pos_]); }

    // Skips blanks, and empty lines when at the start of a line; false at
    // the end of the file.
    bool SkipToItem() {
        while (pos_ < text_.size()) {
            if (IsBlank(text_[pos_])) {
                ++pos_;
            } else if (lineStart_ && IsLineEnd(text_[pos_])) {
                SkipLineEnd();
            } else {
                return true;
            }
        }
        return false;
    }

    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            ++pos_;
        }
        ++pos_;
        ++line_;
        lineStart_ = true;
    }

    // Consumes the separator after an item: blanks, then a comma or a line
    // end. A number item ended by a blank may be followed directly by the
    // next item, the blank being its separator.
    void EndItem() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
        lineStart_ = false;
        if (pos_ >= text_.size()) {
            return;
        }
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (IsLineEnd(text_[pos_])) {
            SkipLineEnd();
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
};

// An item's text as a warning quotes it, long ones cut short.
std::string QuotedItem(std::string_view text) {
    const bool cut = text.size() > QuotedItemBytes;
    return DescriptionFromFileBytes(text.substr(0, QuotedItemBytes)) + (cut ? "..." : "");
}

// The units a file's numbers stand in, known before they are read: the
// units line follows the numbers, so a file that may hold one is read once
// for it first. The kinds of the roughness values come from the same
// reading, their line standing after them too.
struct FileUnits {
    UnitSystem system = UnitSystem::SI;
    UnitKind culvertRough = UnitKind::None;
    UnitKind channelRough = UnitKind::None;
};

// Reads the fields in the order the writer wrote them. NewLine marks where
// the writer began a line: an item found elsewhere is read all the same, and
// the departure is recorded.
class FieldReader {
  public:
    FieldReader(std::string_view text, FileWarnings& warnings, FileUnits units = {})
        : items_(text), warnings_(warnings), units_(units) {}

    const FileUnits& Units() const { return units_; }

    // The next item begins a line of the layout; always true, to stand in a
    // chain of reads.
    bool NewLine() {
        lineExpected_ = true;
        return true;
    }

    bool Text(std::string& field) {
        const std::optional<Item> item = Take(false);
        if (!item) {
            return false;
        }
        if (!item->quoted) {
            Warn(item->line, msg::FileWarnUnquoted);
        }
        if (item->lastLine != item->line) {
            Warn(item->line, msg::FileWarnTextLines);
        }
        if (item->dropped) {
            Warn(item->lastLine, msg::FileWarnAfterQuote);
        }
        field = DescriptionFromFileBytes(item->text);
        return true;
    }

    // A word of the layout, quoted or not, taken as it stands.
    bool Word(std::string& field) {
        const std::optional<Item> item = Take(false);
        if (!item) {
            return false;
        }
        field = item->text;
        return true;
    }

    // Whether the next item is the word; nothing is read.
    bool NextIs(std::string_view word) const {
        ItemReader ahead = items_;
        const std::optional<Item> item = ahead.Next(false);
        return item && item->text == word;
    }

    // A number item that is not wholly a finite number reads as 0; one in
    // the file's units is converted to SI from its text.
    bool Real(double& field, UnitKind kind) {
        const std::optional<Item> item = Number(field);
        if (item) {
            field = InSI(item->text, field, kind);
        }
        return item.has_value();
    }

    // The value read from the text, in SI: converted from the decimal text
    // itself, so that no rounding comes between the digits and the SI double.
    double InSI(std::string_view text, double value, UnitKind kind) const {
        if (units_.system == UnitSystem::SI || !std::isfinite(value)) {
            return value;
        }
        return DecimalToSI(text, kind, units_.system).value_or(ToSI(value, kind, units_.system));
    }

    // The number rounded half away from zero; it must fit 16 bits.
    bool Integer(Int16& field) {
        double value = 0;
        const std::optional<Item> item = Number(value);
        if (!item) {
            return false;
        }
        const double rounded = std::round(value);
        if (rounded != value) {
            Warn(item->line,
                 msg::FileWarnNotWhole(QuotedItem(item->text), CompactNumberText(rounded)));
        }
        if (rounded < Int16Min || rounded > Int16Max) {
            return false;
        }
        field = static_cast<Int16>(rounded);
        return true;
    }

    // An integer that must lie in lo..hi: a code or a count.
    bool Integer(Int16& field, int lo, int hi) {
        return Integer(field) && field >= lo && field <= hi;
    }

    // The count, then that many pairs, a line each.
    bool Pairs(Int16& count, RealArray<MaxPairs>& depths, RealArray<MaxPairs>& widths) {
        if (!Integer(count, 0, MaxPairs)) {
            return false;
        }
        for (int i = 1; i <= count; ++i) {
            if (!(NewLine() && Real(depths[i], UnitKind::DepthWidth) &&
                  Real(widths[i], UnitKind::DepthWidth))) {
                return false;
            }
        }
        return true;
    }

    bool AtEnd() const { return items_.RestLine() == 0; }
    // The line of the first item left over, 0 when none is.
    int RestLine() const { return items_.RestLine(); }
    // The line the last item read ends on.
    int LastLine() const { return lastLine_; }
    // The line after the last item read.
    int LineAfterLast() const { return lastLine_ + 1; }

    void Warn(int line, std::string text) { warnings_.push_back({line, std::move(text)}); }

  private:
    // The next item, with a warning when it does not stand where the layout
    // puts it: one per line, since a missing or extra item shifts the rest.
    std::optional<Item> Take(bool numberItem) {
        std::optional<Item> item = items_.Next(numberItem);
        if (!item) {
            return item;
        }
        if (lineExpected_ && !item->startsLine) {
            WarnLayout(item->line, msg::FileWarnExtraItems);
        } else if (!lineExpected_ && item->startsLine) {
            WarnLayout(lastLine_, msg::FileWarnMissingItems);
        }
        lineExpected_ = false;
        lastLine_ = item->lastLine;
        return item;
    }

    std::optional<Item> Number(double& field) {
        std::optional<Item> item = Take(true);
        if (!item) {
            return item;
        }
        const std::optional<double> value = ReadNumberText(item->text);
        if (!value) {
            Warn(item->line, msg::FileWarnNotNumber(QuotedItem(item->text)));
        }
        field = value.value_or(0);
        return item;
    }

    void WarnLayout(int line, const char* text) {
        if (line != layoutWarnedLine_) {
            Warn(line, text);
            layoutWarnedLine_ = line;
        }
    }

    ItemReader items_;
    FileWarnings& warnings_;
    FileUnits units_;
    bool lineExpected_ = true;  // the first item begins the file's first line
    int lastLine_ = 0;
    int layoutWarnedLine_ = 0;
};

bool ReadShapeBlock(FieldReader& r, Project& p) {
    if (!r.NewLine()) {
        return false;
    }
    switch (p.ShapeCode) {
        case ShapeRound:
            return r.Real(p.Rise, UnitKind::DepthWidth);
        case ShapeEllipse:
            return r.Real(p.Rise, UnitKind::DepthWidth) && r.Real(p.Span, UnitKind::DepthWidth) &&
                   r.Real(p.TopRadius, UnitKind::DepthWidth);
        case ShapeArch:
        case ShapeBox:
            return r.Real(p.Rise, UnitKind::DepthWidth) && r.Real(p.Span, UnitKind::DepthWidth);
        default:
            // The rise of a User Defined culvert is the depth of its last pair.
            if (!r.Pairs(p.UserCulvCount, p.UserCulvDepth, p.UserCulvTopWidth) ||
                p.UserCulvCount < 1) {
                return false;
            }
            p.Rise = p.UserCulvDepth[p.UserCulvCount];
            return true;
    }
}

bool ReadBoundaryBlock(FieldReader& r, Project& p) {
    if (!(r.NewLine() && r.Integer(p.TWMethod, TWCalculated, TWSpecified) &&
          r.Integer(p.NumQ, 0, MaxDischarges))) {
        return false;
    }
    if (p.TWMethod == TWSpecified) {
        for (int i = 1; i <= p.NumQ; ++i) {
            if (!(r.NewLine() && r.Real(p.Discharge[i], UnitKind::Discharge) &&
                  r.Real(p.TWHeadEl[i], UnitKind::Elevation))) {
                return false;
            }
        }
        return true;
    }
    for (int i = 1; i <= p.NumQ; ++i) {
        if (!(r.NewLine() && r.Real(p.Discharge[i], UnitKind::Discharge))) {
            return false;
        }
    }
    if (!(r.NewLine() && r.Integer(p.ChnShape, ChnRectangular, ChnUser) &&
          r.Real(p.ChnBedEl, UnitKind::Elevation) && r.Real(p.ChnSlope, UnitKind::None) &&
          r.Real(p.ChnRough, r.Units().channelRough) && r.NewLine())) {
        return false;
    }
    switch (p.ChnShape) {
        case ChnRectangular:
            return r.Real(p.ChnBedWidth, UnitKind::DepthWidth);
        case ChnTrapezoidal:
            return r.Real(p.ChnBedWidth, UnitKind::DepthWidth) &&
                   r.Real(p.ChnSideSlope, UnitKind::None);
        default:
            return r.Pairs(p.UserChnCount, p.UserChnDepth, p.UserChnTopWidth);
    }
}

// The inlet line: the word "inlet" and the key of the inlet configuration.
// A key the catalogue does not hold, or one that does not fit the culvert's
// shape, leaves the check off and is reported.
void ReadInletLine(FieldReader& r, Project& p) {
    std::string key;
    if (!r.Word(key)) {
        r.Warn(r.LastLine(), msg::FileWarnMissingItems);
        return;
    }
    if (InletConfigFor(key, p.ShapeCode) != nullptr) {
        p.InletConfig = key;
    } else {
        r.Warn(r.LastLine(), InletConfigProblem(key, p));
    }
}

// The allowable outlet velocity line: the word and a velocity, m/s. Anything
// but a positive finite number leaves none set and is reported.
void ReadMaxOutletVelocityLine(FieldReader& r, Project& p) {
    std::string item;
    if (!r.Word(item)) {
        r.Warn(r.LastLine(), msg::FileWarnMissingItems);
        return;
    }
    const std::optional<double> value = ReadNumberText(item);
    if (value && std::isfinite(*value) && *value > 0) {
        p.MaxOutletVelocity = r.InSI(item, *value, UnitKind::Velocity);
    } else {
        p.MaxOutletVelocity.reset();
        r.Warn(r.LastLine(), msg::FileWarnMaxOutletVelocity(QuotedItem(item)));
    }
}

// The units line: the word and "US" (or "SI"). Anything else leaves the
// numbers read as SI and is reported.
void ReadUnitsLine(FieldReader& r, Project& p) {
    std::string item;
    if (!r.Word(item)) {
        r.Warn(r.LastLine(), msg::FileWarnMissingItems);
        return;
    }
    if (const std::optional<UnitSystem> units = UnitSystemFromKey(item)) {
        p.Units = *units;
    } else {
        r.Warn(r.LastLine(), msg::FileWarnUnits(QuotedItem(item)));
    }
}

// The barrels line: the word and the number of identical barrels, a whole
// number 1..MaxBarrels; anything else is one barrel, reported.
void ReadBarrelsLine(FieldReader& r, Project& p) {
    std::string item;
    if (!r.Word(item)) {
        r.Warn(r.LastLine(), msg::FileWarnMissingItems);
        return;
    }
    const std::optional<double> value = ReadNumberText(item);
    if (value && *value == std::floor(*value) && *value >= 1 && *value <= MaxBarrels) {
        p.Barrels = static_cast<int>(*value);
    } else {
        p.Barrels = 1;
        r.Warn(r.LastLine(), msg::FileWarnBarrels(QuotedItem(item)));
    }
}

std::optional<RoadSurface> RoadSurfaceOf(std::string_view word) {
    if (word == msg::RoadSurfacePaved) {
        return RoadSurface::Paved;
    }
    if (word == msg::RoadSurfaceGravel) {
        return RoadSurface::Gravel;
    }
    if (word == msg::RoadSurfaceUser) {
        return RoadSurface::User;
    }
    return std::nullopt;
}

// The roadway block: the word, the surface, the top width Lr (m), the user's
// coefficient (m^0.5/s), the number of crest points, then a line for each
// point, station and elevation (m). The road is set, its overtopping on, only
// when the whole block could be read; a count beyond the crest's room leaves
// its lines to the warning about text after the last item.
void ReadRoadwayBlock(FieldReader& r, Project& p) {
    std::string surfaceWord;
    Roadway road;
    road.Overtopping = true;
    Int16 count = 0;
    if (!(r.Word(surfaceWord) && r.Real(road.TopWidth, UnitKind::Length) &&
          r.Real(road.UserCd, UnitKind::RoadCoefficient) && r.Integer(count))) {
        r.Warn(r.LastLine(), msg::FileWarnMissingItems);
        return;
    }
    const int countLine = r.LastLine();
    if (count < 0 || count > MaxCrestPoints) {
        r.Warn(countLine, msg::FileWarnCrestCount(std::to_string(count)));
        return;
    }
    for (int i = 0; i < count; ++i) {
        CrestPoint point;
        if (!(r.NewLine() && r.Real(point.Station, UnitKind::Length) &&
              r.Real(point.Elevation, UnitKind::Elevation))) {
            r.Warn(r.LastLine(), msg::FileWarnMissingItems);
            return;
        }
        road.Crest.push_back(point);
    }
    const std::optional<RoadSurface> surface = RoadSurfaceOf(surfaceWord);
    if (!surface) {
        r.Warn(countLine, msg::FileWarnRoadSurface(QuotedItem(surfaceWord)));
        return;
    }
    if (count < MinCrestPoints) {
        r.Warn(countLine, msg::FileWarnCrestCount(std::to_string(count)));
        return;
    }
    road.Surface = *surface;
    if (road.Surface != RoadSurface::User) {
        road.UserCd = 0;
    }
    p.Road = std::move(road);
}

// The optional keyed lines after the roughness kinds, in any order: a word
// naming what the line holds, then its value. A line that begins with no
// known word is left to the warning about text after the last item. The
// blocks of a crossing are read at most once: a second one is read past
// and reported.
void ReadKeyedLines(FieldReader& r, Project& p) {
    struct KeyedLine {
        const char* word;
        void (*read)(FieldReader&, Project&);
        bool once;
    };
    static constexpr KeyedLine Keyed[] = {
        {msg::UnitsLineWord, ReadUnitsLine, false},
        {msg::BarrelsLineWord, ReadBarrelsLine, true},
        {msg::RoadwayLineWord, ReadRoadwayBlock, true},
        {msg::InletLineWord, ReadInletLine, false},
        {msg::MaxOutletVelocityLineWord, ReadMaxOutletVelocityLine, false},
    };
    std::array<bool, std::size(Keyed)> seen{};
    for (bool found = true; found;) {
        found = false;
        for (std::size_t k = 0; k < std::size(Keyed); ++k) {
            const KeyedLine& line = Keyed[k];
            std::string word;
            if (r.NextIs(line.word) && r.NewLine() && r.Word(word)) {
                if (line.once && seen[k]) {
                    const int at = r.LastLine();
                    Project ignored = p;
                    line.read(r, ignored);
                    r.Warn(at, msg::FileWarnRepeatedBlock(line.word));
                } else {
                    line.read(r, p);
                }
                seen[k] = true;
                found = true;
            }
        }
    }
}

// Lines 1 to 8 of the layout, then what follows them.
bool ReadLines(FieldReader& r, Project& p) {
    if (!r.Text(p.ProjectDesc) || !r.Integer(p.ShapeCode, ShapeRound, ShapeUser)) {
        return false;
    }
    p.ShapeName = ShapeNameOf(p.ShapeCode);
    if (!(r.NewLine() && r.Real(p.UsInvertEl, UnitKind::Elevation) &&
          r.Real(p.DsInvertEl, UnitKind::Elevation) && r.Real(p.CulvLength, UnitKind::Length) &&
          r.Real(p.CulvRough, r.Units().culvertRough) && r.Real(p.EntLossCoeff, UnitKind::None) &&
          r.Real(p.ExitLossCoeff, UnitKind::None)) ||
        !ReadShapeBlock(r, p) || !ReadBoundaryBlock(r, p)) {
        return false;
    }
    // Files of the earliest form end here: both roughness values are Manning n.
    if (r.AtEnd()) {
        r.Warn(r.LineAfterLast(), msg::FileWarnNoRoughKinds);
        p.CulvRoughType = RoughManning;
        p.ChnRoughType = RoughManning;
        return true;
    }
    if (!(r.NewLine() && r.Integer(p.CulvRoughType, RoughManning, RoughHeight) &&
          r.Integer(p.ChnRoughType, RoughManning, RoughHeight))) {
        return false;
    }
    ReadKeyedLines(r, p);
    if (!r.AtEnd()) {
        r.Warn(r.RestLine(), msg::FileWarnTrailing);
    }
    return true;
}

// Reads the whole file, or nothing when it cannot be read or is far too
// large to be a project file.
std::optional<std::string> FileBytes(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > MaxProjectFileBytes || ec) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// The file's lines of the project, every number in the project's units.
std::string ProjectLines(const Project& p) {
    LineWriter w(p.Units);
    const UnitKind culvRough = RoughnessKind(p.CulvRoughType);
    const UnitKind chnRough = RoughnessKind(p.ChnRoughType);
    w.Text(p.ProjectDesc).Integer(p.ShapeCode).EndLine();
    w.Real(p.UsInvertEl, UnitKind::Elevation).Real(p.DsInvertEl, UnitKind::Elevation);
    w.Real(p.CulvLength, UnitKind::Length).Real(p.CulvRough, culvRough);
    w.Real(p.EntLossCoeff, UnitKind::None).Real(p.ExitLossCoeff, UnitKind::None).EndLine();
    switch (p.ShapeCode) {
        case ShapeRound:
            w.Real(p.Rise, UnitKind::DepthWidth).EndLine();
            break;
        case ShapeEllipse:
            w.Real(p.Rise, UnitKind::DepthWidth).Real(p.Span, UnitKind::DepthWidth);
            w.Real(p.TopRadius, UnitKind::DepthWidth).EndLine();
            break;
        case ShapeArch:
        case ShapeBox:
            w.Real(p.Rise, UnitKind::DepthWidth).Real(p.Span, UnitKind::DepthWidth).EndLine();
            break;
        case ShapeUser:
            w.Integer(p.UserCulvCount).EndLine();
            WritePairs(w, p.UserCulvCount, p.UserCulvDepth, p.UserCulvTopWidth);
            break;
        default:
            break;
    }
    w.Integer(p.TWMethod).Integer(p.NumQ).EndLine();
    const int numQ = std::min<int>(p.NumQ, MaxDischarges);
    if (p.TWMethod == TWCalculated) {
        for (int i = 1; i <= numQ; ++i) {
            w.Real(p.Discharge[i], UnitKind::Discharge).EndLine();
        }
        w.Integer(p.ChnShape).Real(p.ChnBedEl, UnitKind::Elevation);
        w.Real(p.ChnSlope, UnitKind::None).Real(p.ChnRough, chnRough).EndLine();
        switch (p.ChnShape) {
            case ChnRectangular:
                w.Real(p.ChnBedWidth, UnitKind::DepthWidth).EndLine();
                break;
            case ChnTrapezoidal:
                w.Real(p.ChnBedWidth, UnitKind::DepthWidth);
                w.Real(p.ChnSideSlope, UnitKind::None).EndLine();
                break;
            case ChnUser:
                w.Integer(p.UserChnCount).EndLine();
                WritePairs(w, p.UserChnCount, p.UserChnDepth, p.UserChnTopWidth);
                break;
            default:
                break;
        }
    } else if (p.TWMethod == TWSpecified) {
        for (int i = 1; i <= numQ; ++i) {
            w.Real(p.Discharge[i], UnitKind::Discharge);
            w.Real(p.TWHeadEl[i], UnitKind::Elevation).EndLine();
        }
    }
    w.Integer(p.CulvRoughType).Integer(p.ChnRoughType).EndLine();
    // An SI project's file is exactly what it was before the line existed.
    if (p.Units != UnitSystem::SI) {
        w.Text(msg::UnitsLineWord).Text(UnitSystemKey(p.Units)).EndLine();
    }
    // A crossing's blocks, each only where it is set, so that a project of
    // one barrel and no road keeps the file it always had.
    if (p.Barrels > 1) {
        w.Text(msg::BarrelsLineWord).Integer(static_cast<Int16>(p.Barrels)).EndLine();
    }
    if (p.Road.Overtopping) {
        const Roadway& road = p.Road;
        const auto count =
            static_cast<Int16>(std::min<std::size_t>(road.Crest.size(), MaxCrestPoints));
        w.Text(msg::RoadwayLineWord).Text(RoadSurfaceWord(road.Surface));
        w.Real(road.TopWidth, UnitKind::Length);
        w.Real(road.Surface == RoadSurface::User ? road.UserCd : 0, UnitKind::RoadCoefficient);
        w.Integer(count).EndLine();
        for (int i = 0; i < count; ++i) {
            const CrestPoint& point = road.Crest[static_cast<std::size_t>(i)];
            w.Real(point.Station, UnitKind::Length);
            w.Real(point.Elevation, UnitKind::Elevation).EndLine();
        }
    }
    // Only a configuration that fits the shape is kept; without one the file
    // is exactly what it was before the line existed.
    if (HasInletCheck(p)) {
        w.Text(msg::InletLineWord).Text(p.InletConfig).EndLine();
    }
    if (p.MaxOutletVelocity) {
        w.Text(msg::MaxOutletVelocityLineWord);
        w.Real(*p.MaxOutletVelocity, UnitKind::Velocity).EndLine();
    }
    return w.Result();
}

}  // namespace

// A US project's numbers are stored in its own units, each converted from
// the SI double exactly (LineWriter::Real).
std::string ProjectFileText(const Project& p) {
    return ProjectLines(p);
}

std::string FileWarningText(const FileWarning& warning) {
    return msg::FileWarningLine(warning.line, warning.text);
}

bool ReadProjectText(std::string_view text, Project& p, FileWarnings& warnings) {
    const std::size_t first = warnings.size();
    // No text begins with a NUL: a save killed while it wrote the file in
    // place leaves one there, and the file holds part old, part new text.
    if (text.starts_with('\0')) {
        return false;
    }
    if (text.starts_with(Utf8ByteOrderMark)) {
        text.remove_prefix(Utf8ByteOrderMark.size());
        warnings.push_back({1, msg::FileWarnByteOrderMark});
    }
    // A file without the units line is SI, as every file before the line;
    // only a text with the line's word in it is read for its units first.
    FileUnits units;
    if (text.find(msg::UnitsLineWord) != std::string_view::npos) {
        Project scan = p;
        scan.Units = UnitSystem::SI;
        FileWarnings ignored;
        FieldReader first(text, ignored);
        ReadLines(first, scan);
        units = {scan.Units, RoughnessKind(scan.CulvRoughType), RoughnessKind(scan.ChnRoughType)};
    }
    FieldReader r(text, warnings, units);
    p.Units = UnitSystem::SI;
    const bool ok = ReadLines(r, p);
    if (const int line = UnendedLastLine(text)) {
        warnings.push_back({line, msg::FileWarnNoLineEnd});
    }
    std::stable_sort(warnings.begin() + static_cast<std::ptrdiff_t>(first), warnings.end(),
                     [](const FileWarning& a, const FileWarning& b) { return a.line < b.line; });
    return ok;
}

bool ReadProjectText(std::string_view text, Project& project) {
    FileWarnings warnings;
    return ReadProjectText(text, project, warnings);
}

SaveOutcome WriteProjectFile(const Project& project, const std::string& path) {
    return SaveFileWhole(path, ProjectFileText(project));
}

bool ReadProjectFile(const std::string& path, Project& project, FileWarnings& warnings) {
    const std::optional<std::string> bytes = FileBytes(path);
    return bytes && ReadProjectText(*bytes, project, warnings);
}

bool ReadProjectFile(const std::string& path, Project& project) {
    FileWarnings warnings;
    return ReadProjectFile(path, project, warnings);
}

}  // namespace brookpass
