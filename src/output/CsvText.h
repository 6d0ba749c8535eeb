// Texts of CSV files: fields quoted where they must be, numbers in full
// precision with a point whatever the user's locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brookpass {

// A text's CSV field, quoted when it holds a separator, a quote or a line
// break. A text that begins with "=", "+", "-", "@", a tab or a carriage
// return is quoted behind an apostrophe, so that a spreadsheet shows it and
// never evaluates it. Numbers are no texts: FullPrecisionText.
std::string CsvField(const std::string& text);

// The shortest text that reads back as the same double.
std::string FullPrecisionText(double value);

// CSV written straight into a text, field by field, in the bytes that
// joining CsvField and FullPrecisionText texts with commas gives, without a
// string made for a field or a row: a comma before every field of a row but
// the first, a line feed after each row.
class CsvWriter {
  public:
    explicit CsvWriter(std::string& out) : out_(out) {}

    // FullPrecisionText's text.
    void Number(double value);
    void Integer(long long value);
    // The number, or an empty field without one.
    void OptionalNumber(const std::optional<double>& value);
    // CsvField's text.
    void Text(std::string_view text);
    // A text of the program's own that never needs quoting (a key, a
    // control's word), as it is.
    void Word(std::string_view word);
    void Empty();
    void EndRow();

    // Where the next byte goes: with Repeat, fields written once and copied
    // into later rows (a discharge's results beside each of its profile
    // points) instead of being formatted again.
    std::size_t Position() const { return out_.size(); }
    // The fields written between `begin` and `end` (two Positions, `begin`
    // at the start of a row or behind the comma that ended a field) once
    // more, as the next fields of the row.
    void Repeat(std::size_t begin, std::size_t end);

  private:
    void Separator();

    std::string& out_;
    bool rowStart_ = true;
};

}  // namespace brookpass
