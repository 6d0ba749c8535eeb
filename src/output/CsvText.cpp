#include "output/CsvText.h"

#include <charconv>
#include <string_view>

namespace brookpass {

std::string CsvField(const std::string& text) {
    // A spreadsheet evaluates a field that begins like a formula (OWASP,
    // "CSV Injection"): behind an apostrophe, inside quotes, it is text.
    const bool formulaLike =
        !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
    if (!formulaLike && text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = formulaLike ? "\"'" : "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string FullPrecisionText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace brookpass
