#include "files/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "files/CodePage.h"
#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "model/NumberText.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr const char* LineEnd = "\r\n";
constexpr double Int16Min = -32768;
constexpr double Int16Max = 32767;
// A project file is a few hundred bytes; anything this large is not one.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;
// Names tried for the temporary file before the save gives up.
constexpr int TempNameTries = 100;

// ---- Writing ----

class LineWriter {
  public:
    LineWriter& Text(const std::string& value) {
        std::string stored = Cp1252FromUtf8(value);
        for (char& c : stored) {
            if (c == '"') {
                c = '\'';
            } else if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        return Item("\"" + stored + "\"");
    }
    LineWriter& Integer(Int16 value) { return Item(std::to_string(value)); }
    LineWriter& Real(double value) { return Item(CompactNumberText(value)); }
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

    std::string text_;
    bool first_ = true;
};

// Pairs 1..count, one line each; a count beyond the arrays writes only them.
void WritePairs(LineWriter& w, Int16 count, const RealArray<MaxPairs>& depths,
                const RealArray<MaxPairs>& widths) {
    for (int i = 1; i <= count && i <= MaxPairs; ++i) {
        w.Real(depths[i]).Real(widths[i]).EndLine();
    }
}

// ---- Reading ----

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The file as one stream of items separated by commas or line ends; which
// line an item stands on does not matter, and empty lines are skipped.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    // The next item's text: a quoted text without its quotes, or the raw
    // characters of an unquoted item; nothing at the end of the file.
    std::optional<std::string> Next(bool numberItem) {
        if (!SkipToItem()) {
            return std::nullopt;
        }
        itemLine_ = line_;
        if (AtSeparator()) {
            EndItem();
            return std::string();  // an empty item between separators
        }
        std::string item;
        if (!numberItem && text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            item = text_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end == text_.size() ? end : end + 1;
            // Anything between the closing quote and the separator is dropped.
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                ++pos_;
            }
        } else {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) &&
                   !(numberItem && IsBlank(text_[pos_]))) {
                ++pos_;
            }
            item = TrimBlanks(text_.substr(start, pos_ - start));
        }
        EndItem();
        return item;
    }

    // The line, counted from 1, of the item read last.
    int ItemLine() const { return itemLine_; }

    // Whether only blanks and line ends are left.
    bool AtEnd() const {
        for (std::size_t i = pos_; i < text_.size(); ++i) {
            if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) {
                return false;
            }
        }
        return true;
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
        lineStart_ = true;
        ++line_;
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
    bool lineStart_ = true;
    int line_ = 1;
    int itemLine_ = 0;
};

class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : items_(text) {}

    bool Text(std::string& field) {
        const std::optional<std::string> item = items_.Next(false);
        if (!item) {
            return false;
        }
        field = Utf8FromCp1252(*item);
        return true;
    }

    // A number item that is not wholly a finite number reads as 0.
    bool Real(double& field) {
        const std::optional<std::string> item = items_.Next(true);
        if (!item) {
            return false;
        }
        field = ReadNumberText(*item).value_or(0);
        return true;
    }

    // The number rounded half away from zero; it must fit 16 bits.
    bool Integer(Int16& field) {
        double value = 0;
        if (!Real(value)) {
            return false;
        }
        value = std::round(value);
        if (value < Int16Min || value > Int16Max) {
            return false;
        }
        field = static_cast<Int16>(value);
        return true;
    }

    // An integer that must lie in lo..hi: a code or a count.
    bool Integer(Int16& field, int lo, int hi) {
        return Integer(field) && field >= lo && field <= hi;
    }

    bool Pairs(Int16& count, RealArray<MaxPairs>& depths, RealArray<MaxPairs>& widths) {
        if (!Integer(count, 0, MaxPairs)) {
            return false;
        }
        for (int i = 1; i <= count; ++i) {
            if (!Real(depths[i]) || !Real(widths[i])) {
                return false;
            }
        }
        return true;
    }

    bool AtEnd() const { return items_.AtEnd(); }
    int ItemLine() const { return items_.ItemLine(); }

  private:
    ItemReader items_;
};

bool ReadShapeBlock(FieldReader& r, Project& p) {
    switch (p.ShapeCode) {
        case ShapeRound:
            return r.Real(p.Rise);
        case ShapeEllipse:
            return r.Real(p.Rise) && r.Real(p.Span) && r.Real(p.TopRadius);
        case ShapeArch:
        case ShapeBox:
            return r.Real(p.Rise) && r.Real(p.Span);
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
    if (!r.Integer(p.TWMethod, TWCalculated, TWSpecified) || !r.Integer(p.NumQ, 0, MaxDischarges)) {
        return false;
    }
    if (p.TWMethod == TWSpecified) {
        for (int i = 1; i <= p.NumQ; ++i) {
            if (!r.Real(p.Discharge[i]) || !r.Real(p.TWHeadEl[i])) {
                return false;
            }
        }
        return true;
    }
    for (int i = 1; i <= p.NumQ; ++i) {
        if (!r.Real(p.Discharge[i])) {
            return false;
        }
    }
    if (!r.Integer(p.ChnShape, ChnRectangular, ChnUser) || !r.Real(p.ChnBedEl) ||
        !r.Real(p.ChnSlope) || !r.Real(p.ChnRough)) {
        return false;
    }
    switch (p.ChnShape) {
        case ChnRectangular:
            return r.Real(p.ChnBedWidth);
        case ChnTrapezoidal:
            return r.Real(p.ChnBedWidth) && r.Real(p.ChnSideSlope);
        default:
            return r.Pairs(p.UserChnCount, p.UserChnDepth, p.UserChnTopWidth);
    }
}

// The optional last line: the word "inlet" and the key of the inlet
// configuration. A key the catalogue does not hold, or one that does not fit
// the culvert's shape, leaves the check off and is reported. Anything else
// after the roughness kinds is left unread, as before the line existed.
void ReadInletLine(FieldReader& r, Project& p, std::vector<std::string>* warnings) {
    std::string word;
    std::string key;
    if (r.AtEnd() || !r.Text(word) || word != msg::InletLineWord || !r.Text(key)) {
        return;
    }
    if (InletConfigFor(key, p.ShapeCode) != nullptr) {
        p.InletConfig = key;
        return;
    }
    if (warnings != nullptr) {
        warnings->push_back(msg::FileLineNote(r.ItemLine(), InletConfigProblem(key, p)));
    }
}

// Reads the whole file, or nothing when it cannot be read or is far too
// large to be a project file.
std::optional<std::string> FileBytes(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > MaxFileBytes || ec) {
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

// Writes the bytes to a new file and flushes them to the disk; false, with
// the file removed again, when any step fails.
bool WriteNewFile(const fs::path& path, const std::string& bytes) {
    // "x": fail rather than open a file that already exists.
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file == nullptr) {
        return false;
    }
    bool ok =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#if defined(__unix__) || defined(__APPLE__)
    ok = ok && fsync(fileno(file)) == 0;
#endif
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    return ok;
}

}  // namespace

std::string ProjectFileText(const Project& p) {
    LineWriter w;
    w.Text(p.ProjectDesc).Integer(p.ShapeCode).EndLine();
    w.Real(p.UsInvertEl).Real(p.DsInvertEl).Real(p.CulvLength).Real(p.CulvRough);
    w.Real(p.EntLossCoeff).Real(p.ExitLossCoeff).EndLine();
    switch (p.ShapeCode) {
        case ShapeRound:
            w.Real(p.Rise).EndLine();
            break;
        case ShapeEllipse:
            w.Real(p.Rise).Real(p.Span).Real(p.TopRadius).EndLine();
            break;
        case ShapeArch:
        case ShapeBox:
            w.Real(p.Rise).Real(p.Span).EndLine();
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
            w.Real(p.Discharge[i]).EndLine();
        }
        w.Integer(p.ChnShape).Real(p.ChnBedEl).Real(p.ChnSlope).Real(p.ChnRough).EndLine();
        switch (p.ChnShape) {
            case ChnRectangular:
                w.Real(p.ChnBedWidth).EndLine();
                break;
            case ChnTrapezoidal:
                w.Real(p.ChnBedWidth).Real(p.ChnSideSlope).EndLine();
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
            w.Real(p.Discharge[i]).Real(p.TWHeadEl[i]).EndLine();
        }
    }
    w.Integer(p.CulvRoughType).Integer(p.ChnRoughType).EndLine();
    // Only a configuration that fits the shape is kept; without one the file
    // is exactly what it was before the line existed.
    if (InletConfigFor(p.InletConfig, p.ShapeCode) != nullptr) {
        w.Text(msg::InletLineWord).Text(p.InletConfig).EndLine();
    }
    return w.Result();
}

bool ReadProjectText(std::string_view text, Project& p, std::vector<std::string>* warnings) {
    FieldReader r(text);
    if (!r.Text(p.ProjectDesc) || !r.Integer(p.ShapeCode, ShapeRound, ShapeUser)) {
        return false;
    }
    p.ShapeName = ShapeNameOf(p.ShapeCode);
    if (!r.Real(p.UsInvertEl) || !r.Real(p.DsInvertEl) || !r.Real(p.CulvLength) ||
        !r.Real(p.CulvRough) || !r.Real(p.EntLossCoeff) || !r.Real(p.ExitLossCoeff) ||
        !ReadShapeBlock(r, p) || !ReadBoundaryBlock(r, p)) {
        return false;
    }
    // Files of the earliest form end here: both roughness values are Manning n.
    if (r.AtEnd()) {
        p.CulvRoughType = RoughManning;
        p.ChnRoughType = RoughManning;
        return true;
    }
    if (!r.Integer(p.CulvRoughType, RoughManning, RoughHeight) ||
        !r.Integer(p.ChnRoughType, RoughManning, RoughHeight)) {
        return false;
    }
    ReadInletLine(r, p, warnings);
    return true;
}

bool WriteProjectFile(const Project& project, const std::string& path) {
    std::error_code ec;
    fs::path target = path;
    // Replace what a link points to, not the link itself.
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) {
        target = resolved;
    }
    const fs::path folder = target.parent_path();
    const std::string bytes = ProjectFileText(project);
    for (int attempt = 0; attempt < TempNameTries; ++attempt) {
        const fs::path temp =
            folder / ("." + target.filename().string() + ".saving" + std::to_string(attempt));
        if (fs::exists(temp, ec)) {
            continue;
        }
        if (!WriteNewFile(temp, bytes)) {
            if (fs::exists(temp, ec)) {
                continue;  // taken between the check and the open
            }
            return false;
        }
        // The saved file keeps the permissions of the one it replaces.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::exists(old)) {
            fs::permissions(temp, old.permissions(), ec);
        }
        fs::rename(temp, target, ec);
        if (ec) {
            fs::remove(temp, ec);
            return false;
        }
        return true;
    }
    return false;
}

bool ReadProjectFile(const std::string& path, Project& project, ViewState& view,
                     std::vector<std::string>* warnings) {
    view.InputErrCount = 0;
    const std::optional<std::string> bytes = FileBytes(path);
    if (!bytes || !ReadProjectText(*bytes, project, warnings)) {
        view.InputErrCount = 1;
        return false;
    }
    return true;
}

}  // namespace brookpass
