#include "output/CsvText.h"

#include <charconv>
#include <cstring>

namespace brookpass {
namespace {

// A spreadsheet evaluates a field that begins like a formula (OWASP, "CSV
// Injection"): behind an apostrophe, inside quotes, it is text.
bool FormulaLike(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
}

bool NeedsQuotes(std::string_view text) {
    return FormulaLike(text) || text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += FormulaLike(text) ? "\"'" : "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// The longest shortest-round-trip text of a double, "-2.2250738585072014e-308",
// is 24 characters.
constexpr std::size_t NumberRoom = 32;

void AppendNumber(std::string& out, double value) {
    char buffer[NumberRoom];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (!NeedsQuotes(text)) {
        return text;
    }
    std::string quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

std::string FullPrecisionText(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

void CsvWriter::Separator() {
    if (!rowStart_) {
        out_ += ',';
    }
    rowStart_ = false;
}

void CsvWriter::Number(double value) {
    Separator();
    AppendNumber(out_, value);
}

void CsvWriter::Integer(long long value) {
    Separator();
    char buffer[NumberRoom];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, static_cast<std::size_t>(end - buffer));
}

void CsvWriter::OptionalNumber(const std::optional<double>& value) {
    Separator();
    if (value) {
        AppendNumber(out_, *value);
    }
}

void CsvWriter::Text(std::string_view text) {
    Separator();
    if (NeedsQuotes(text)) {
        AppendQuoted(out_, text);
    } else {
        out_ += text;
    }
}

void CsvWriter::Word(std::string_view word) {
    Separator();
    out_ += word;
}

void CsvWriter::Empty() {
    Separator();
}

void CsvWriter::EndRow() {
    out_ += '\n';
    rowStart_ = true;
}

void CsvWriter::Repeat(std::size_t begin, std::size_t end) {
    Separator();
    // The copy's source lies in the text it grows: copied after the resize,
    // from the text's new place.
    const std::size_t at = out_.size();
    out_.resize(at + (end - begin));
    std::memcpy(out_.data() + at, out_.data() + begin, end - begin);
}

}  // namespace brookpass
