#include "analysis/Catalogue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "model/Messages.h"

namespace brookpass {
namespace {

enum Column { ColShape, ColRise, ColSpan, ColTopRadius, ColUnit, ColLabel, ColumnCount };
constexpr std::array<const char*, ColumnCount> ColumnNames = {"shape",      "rise", "span",
                                                              "top_radius", "unit", "label"};

struct Unit {
    const char* name;
    double metres;  // one of the unit in metres
};
constexpr std::array<Unit, 4> Units = {{
    {"mm", 0.001},
    {"m", 1.0},
    {"in", MetresPerInch},
    {"ft", MetresPerFoot},
}};

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The fields of one line, CSV quoting undone; none where a quote is left
// open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        const std::size_t start = i;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field += line[i++];
            }
            const std::size_t end = line.find(',', i);
            if (!closed || !Trimmed(line.substr(i, end - i)).empty()) {
                return std::nullopt;
            }
            i = end;
        } else {
            const std::size_t end = line.find(',', start);
            field = std::string(Trimmed(line.substr(start, end - start)));
            if (field.find('"') != std::string::npos) {
                return std::nullopt;
            }
            i = end;
        }
        fields.push_back(std::move(field));
        if (i == std::string_view::npos) {
            return fields;
        }
        ++i;  // past the comma
    }
}

std::optional<double> PlainNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

Int16 ShapeCodeOf(const std::string& name) {
    for (Int16 code = ShapeRound; code < ShapeUser; ++code) {
        if (name == msg::ShapeNames[code]) {
            return code;
        }
    }
    return 0;
}

// The size of one row, or what is wrong with it.
struct RowReading {
    CatalogueSize size;
    std::string problem;
};

RowReading ReadRow(const std::vector<std::string>& fields, const std::array<int, ColumnCount>& at) {
    RowReading row;
    auto field = [&](Column column) -> std::string {
        return at[column] < 0 ? std::string() : fields[static_cast<std::size_t>(at[column])];
    };
    CatalogueSize& size = row.size;
    size.shapeCode = ShapeCodeOf(field(ColShape));
    if (size.shapeCode == 0) {
        row.problem = "shape \"" + field(ColShape) + "\" is not Round, Ellipse, Arch or Box";
        return row;
    }
    const Unit* unit = nullptr;
    for (const Unit& u : Units) {
        if (field(ColUnit) == u.name) {
            unit = &u;
        }
    }
    if (unit == nullptr) {
        row.problem = "unit \"" + field(ColUnit) + "\" is not mm, m, in or ft";
        return row;
    }
    // A dimension of the row in metres, or the problem with it.
    auto dimension = [&](Column column, double& metres) {
        const std::optional<double> value = PlainNumber(field(column));
        if (!value || !(*value > 0)) {
            row.problem = std::string(ColumnNames[column]) + " \"" + field(column) +
                          "\" is not a number above 0";
            return false;
        }
        metres = *value * unit->metres;
        return true;
    };
    if (!dimension(ColRise, size.rise)) {
        return row;
    }
    if (size.shapeCode == ShapeRound) {
        if (!field(ColSpan).empty() && field(ColSpan) != field(ColRise)) {
            row.problem = "a Round pipe's span is its rise or empty";
            return row;
        }
        size.span = size.rise;
    } else if (!dimension(ColSpan, size.span)) {
        return row;
    }
    if (size.shapeCode == ShapeEllipse) {
        if (!dimension(ColTopRadius, size.topRadius)) {
            return row;
        }
    } else if (!field(ColTopRadius).empty()) {
        row.problem = "only an Ellipse has a top radius";
        return row;
    }
    size.label = field(ColLabel);
    if (size.label.empty()) {
        size.label = size.shapeCode == ShapeRound
                         ? field(ColRise) + " " + unit->name
                         : field(ColSpan) + " x " + field(ColRise) + " " + unit->name;
    }
    return row;
}

}  // namespace

Catalogue ReadCatalogueText(std::string_view text) {
    Catalogue catalogue;
    std::array<int, ColumnCount> at{};
    at.fill(-1);
    std::size_t columns = 0;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (Trimmed(line).empty() || Trimmed(line).front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::optional<std::vector<std::string>> fields = SplitFields(line);
        if (columns == 0) {
            if (!fields) {
                catalogue.error = where + "the header is not CSV";
                return catalogue;
            }
            for (std::size_t i = 0; i < fields->size(); ++i) {
                int known = -1;
                for (int c = 0; c < ColumnCount; ++c) {
                    if ((*fields)[i] == ColumnNames[static_cast<std::size_t>(c)]) {
                        known = c;
                    }
                }
                if (known < 0 || at[static_cast<std::size_t>(known)] >= 0) {
                    catalogue.error = where + "column \"" + (*fields)[i] +
                                      (known < 0 ? "\" is not known" : "\" is named twice");
                    return catalogue;
                }
                at[static_cast<std::size_t>(known)] = static_cast<int>(i);
            }
            for (Column required : {ColShape, ColRise, ColUnit}) {
                if (at[required] < 0) {
                    catalogue.error =
                        where + "the header has no column \"" + ColumnNames[required] + "\"";
                    return catalogue;
                }
            }
            columns = fields->size();
            continue;
        }
        if (!fields) {
            catalogue.skipped.push_back(where + "a quote is not closed where it should be");
            continue;
        }
        if (fields->size() != columns) {
            catalogue.skipped.push_back(where + std::to_string(fields->size()) +
                                        " fields, the header has " + std::to_string(columns));
            continue;
        }
        RowReading row = ReadRow(*fields, at);
        if (!row.problem.empty()) {
            catalogue.skipped.push_back(where + row.problem);
            continue;
        }
        row.size.line = lineNumber;
        catalogue.sizes.push_back(std::move(row.size));
    }
    if (columns == 0) {
        catalogue.error = "no header line";
    }
    return catalogue;
}

}  // namespace brookpass
