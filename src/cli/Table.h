// A culvert inventory as a CSV table: a header row naming the columns, then
// one culvert a row. Each row is read into a project as the desktop
// program's forms read the same entries, with the same messages.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Batch.h"
#include "model/Fields.h"

struct csv_parser;

namespace brookpass {

// The table's columns are the project's inputs, in the order the README
// lists them; the field table (model/Fields.h) names each one's column.
using TableColumn = InputField;
constexpr int TableColumnCount = InputFieldCount;

// The name of a column in the header ("us_invert_el").
const char* TableColumnName(TableColumn column);

// A field's text as the table's reader compares it: blanks and tabs at its
// ends dropped, letters lowered.
std::string_view TrimmedField(std::string_view text);
std::string LoweredField(std::string_view text);

// Where each column stands in the rows, as the header gives it.
class TableColumns {
  public:
    TableColumns() { position_.fill(Absent); }
    // Reads the header's names; on a failure the reason, otherwise nothing.
    std::optional<std::string> ReadHeader(const std::vector<std::string>& names);
    // The column's text in the row; empty when the header has no such column.
    const std::string& Field(const std::vector<std::string>& fields, TableColumn column) const;
    std::size_t count() const { return count_; }
    // Names in the header that are none of the table's columns: kept in the
    // rows, never read.
    const std::vector<std::string>& unused() const { return unused_; }

  private:
    static constexpr int Absent = -1;
    std::array<int, TableColumnCount> position_;
    std::size_t count_ = 0;
    std::vector<std::string> unused_;
    std::string none_;  // the text of an absent column
};

struct TableRow {
    std::int64_t number = 0;  // counted as a spreadsheet shows it: the header is row 1
    std::vector<std::string> fields;
};

// The rows of a table file, read with its header when opened and then one
// row at a time, as they are needed. Empty rows are skipped.
class CulvertTable {
  public:
    // "-" reads standard input.
    explicit CulvertTable(const std::string& path);
    // A table's text held in memory, called `name` in messages.
    CulvertTable(const std::string& name, std::string text);
    ~CulvertTable();
    CulvertTable(const CulvertTable&) = delete;
    CulvertTable& operator=(const CulvertTable&) = delete;

    const std::string& path() const { return path_; }
    const TableColumns& columns() const { return columns_; }
    // Why the table cannot be read (or read on) as a table; empty while it can.
    const std::string& error() const { return error_; }
    std::optional<TableRow> Next();
    // Whether reading on may wait for whoever writes the table (a pipe).
    bool InputMayWait() const { return inputMayWait_; }

    // The parser's callbacks: a field read, a row ended by `end`.
    void AddField(const char* text, std::size_t length);
    void EndRow(int end);

  private:
    // Sets the parser up and reads the header.
    void Start();
    // Feeds the parser one more piece of the file.
    void ReadOn();

    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = false;
    std::string text_;  // a table held in memory, read from textRead_ on
    bool fromText_ = false;
    std::size_t textRead_ = 0;
    bool inputMayWait_ = false;
    csv_parser* parser_ = nullptr;
    bool atEnd_ = false;
    TableColumns columns_;
    bool headerRead_ = false;
    std::vector<std::string> fields_;  // of the row being read
    std::deque<TableRow> rows_;        // read, not yet handed out
    std::vector<char> buffer_;
    bool started_ = false;  // a first piece has been read
    std::int64_t rowsCounted_ = 0;
    int lastEnd_ = 0;  // the character that ended the last row
    std::string error_;
};

// TableRow.cpp: a row into a project, and its run.

// Reads the row into a project, writes it as a project file into the folder
// (unless the folder is empty) and runs it. A row that cannot be read fails
// with the message the desktop program shows for the same entry. A file of
// the project's name is replaced only with `overwrite`; a link there is
// never followed. A project that cannot be written fails the row, with the
// path and the system's reason. The row's numbers are in `units`: a US row
// is a US project, and is written as one.
FileRun RunTableRow(const TableColumns& columns, const std::string& table, const TableRow& row,
                    const std::string& projectFolder, bool overwrite = false,
                    UnitSystem units = UnitSystem::SI);

// ProjectFileName.cpp: the name of a row's project file.

// "000012-Main-Street-crossing.bpf": the row number and as much of the
// description as makes a safe file name (no path separator, no leading dot,
// valid UTF-8 without control characters, at most a few dozen characters).
// The row number makes the names of one table's rows differ.
std::string ProjectFileNameOf(std::int64_t row, const std::string& description);

}  // namespace brookpass
