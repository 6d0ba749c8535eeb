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
#include "model/Messages.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

// A piece of the file handed to the parser at a time.
constexpr std::size_t ReadBytes = 1 << 16;
// No entry of a culvert's needs more than a line; far more is a quote left
// open, or no table at all.
constexpr std::size_t MaxFieldBytes = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string LoweredField(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string_view TrimmedField(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {

void OnField(void* text, std::size_t length, void* table) {
    static_cast<CulvertTable*>(table)->AddField(static_cast<const char*>(text), length);
}

void OnRowEnd(int end, void* table) {
    static_cast<CulvertTable*>(table)->EndRow(end);
}

}  // namespace

const char* TableColumnName(TableColumn column) {
    return FieldRowOf(column).column;
}

std::optional<std::string> TableColumns::ReadHeader(const std::vector<std::string>& names) {
    position_.fill(Absent);
    unused_.clear();
    count_ = names.size();
    bool any = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = LoweredField(TrimmedField(names[i]));
        const FieldRow* known = FieldRowOfColumn(name);
        if (known == nullptr) {
            if (!name.empty()) {
                unused_.push_back(names[i]);
            }
            continue;
        }
        int& position = position_[static_cast<std::size_t>(known->field)];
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
    const bool empty = std::all_of(fields_.begin(), fields_.end(), [](const std::string& field) {
        return TrimmedField(field).empty();
    });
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

}  // namespace brookpass
