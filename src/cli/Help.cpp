/*
 * Builds the program's help, usage and version texts as strings and leaves printing to the caller.
 * The options stand in one static table of groups; HelpText walks it in order, wrapping each
 * heading from the left edge and passing each option to OptionLine, which lays out the names and
 * has Wrapped fill the description column. The usage lines open the help and can also be had
 * alone. Nothing here changes after the table is first built, so the calls need no order.
 */
#include "cli/Help.h"

#include <string_view>
#include <vector>

#include "cli/Output.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

// One option as --help lists it: its names, the word for its value, what it
// does. The man page lists the same options, which a test checks.
struct OptionText {
    std::string_view shortName;  // "-j", or empty
    std::string_view longName;   // "--jobs"
    std::string_view value;      // "N", or empty for a flag
    // Plain text without line breaks: Wrapped splits at spaces alone, so a newline would be
    // counted as part of a word and upset the column count.
    std::string_view text;
};

struct OptionGroup {
    std::string_view heading;
    std::vector<OptionText> options;
};

// Where the descriptions start, as in the GNU programs' help.
constexpr std::size_t DescriptionColumn = 28;

// Built on the first call and kept for the life of the program, so the reference stays valid; the
// views in it point at string literals, which last as long. The help shows groups and options in
// the order they have here, so a new option goes where it is to appear.
const std::vector<OptionGroup>& OptionGroups() {
    static const std::vector<OptionGroup> groups = {
        {"Output (one of them; the default is the results as text, as Copy gives them):",
         {{"", "--json", "", "one JSON document for all files"},
          {"", "--csv", "", "a header row, then one CSV row per discharge"},
          {"", "--summary", "",
           "what governs each discharge and the warnings, one block "
           "per file"},
          {"", "--curve", "N",
           "the headwater-discharge curve of N points (2 to 100000) of each file, as "
           "CSV"},
          {"", "--allowable-hw", "EL",
           "with --curve: add the first discharge at which the headwater reaches the "
           "elevation EL (m, or ft with --units us); with --size: the highest headwater "
           "allowed (m)"}}},
        {"Units:",
         {{"", "--units", "SYSTEM",
           "si or us: every output in SI (m, cms, m/s) or US customary units (ft, cfs, "
           "ft/s), and the table's columns and the values given read in them; without it "
           "the results as text and --summary are in each project's own units, and JSON, "
           "CSV and --curve in SI; with us, CSV names each column's unit, \"q_cfs\"; not "
           "with --size or --example"}}},
        {"Sizing (prints the candidates as CSV, or as text with --summary):",
         {{"", "--size", "CATALOGUE",
           "try every size of the project's shape in the CSV catalogue of standard sizes "
           "with the file's other inputs, and recommend the smallest that meets the "
           "criteria; one project file, and --allowable-hw EL, the highest headwater "
           "allowed (m)"},
          {"", "--max-barrels", "N",
           "with --size: try 1 to N barrels side by side (1 to 9; default 1)"},
          {"", "--max-velocity", "V", "with --size: the outlet velocity at most V (m/s)"},
          {"", "--max-hw-over-d", "R", "with --size: the headwater depth over the rise at most R"},
          {"", "--no-overtopping", "",
           "with --size: no flow over the project's road at any discharge (where its road "
           "can be overtopped)"}}},
        {"Batch:",
         {{"-j", "--jobs", "N",
           "solve on N threads (1 to 1024); the default is every core the process may "
           "use"},
          {"", "--files-from", "LIST",
           "also solve the project files named in LIST, one a line (- for standard "
           "input)"},
          {"", "--table", "TABLE",
           "solve the culverts of a CSV table, one a row (- for standard input); prints "
           "CSV, or JSON with --json"},
          {"", "--write-projects", "DIR",
           "with --table: write each row as a project file into DIR; a file already "
           "there is kept and its row fails"},
          {"", "--overwrite", "", "with --write-projects: replace the project files already there"},
          {"", "--strict", "",
           "fail to read a file the reader had to repair: a number item that is not a "
           "number, items off their lines, a cut-off last line, text after the end"}}},
        {"Warnings:",
         {{"", "--max-outlet-velocity", "V",
           "warn where a discharge's outlet velocity exceeds V (m/s, or ft/s with --units "
           "us), in files that store none"}}},
        {"Inlet check:",
         {{"", "--inlet", "KEY",
           "check inlet control with this inlet configuration in files that name none"},
          {"", "--list-inlets", "",
           "list the inlet configurations (key, shape and "
           "description) and exit"}}},
        {"Other:",
         {{"", "--example", "", "solve the built-in example culvert for every shape"},
          {"-h", "--help", "", "display this help and exit"},
          {"-V", "--version", "", "output version information and exit"}}},
    };
    return groups;
}

// The words of the text in lines that start at `indent` and end by the
// last column; the first line goes on from `used` columns.
std::string Wrapped(std::string_view text, std::size_t indent, std::size_t used) {
    std::string lines;
    // Counted in bytes, which equal columns only while the text is ASCII.
    std::size_t column = used;
    bool lineEmpty = true;
    while (!text.empty()) {
        // The last word has no space after it: find then gives npos, and the minimum takes the
        // rest of the text.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // Drops the word and its space; after the last word there is no space, and the minimum
        // keeps the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The 1 is the space before the word. At column 75 a word of 4 ends at 80 and stays, while
        // one of 5 would end at 81 and moves down. The first word of a line is never moved, so a
        // word too long for the width runs over instead of leaving blank lines.
        if (!lineEmpty && column + 1 + word.size() > HelpColumns) {
            lines += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        lineEmpty = false;
    }
    return lines + "\n";
}

// Both beginnings are six characters wide, "  -j, " or six spaces, so the long names line up
// whether or not there is a short one.
std::string OptionLine(const OptionText& option) {
    std::string names =
        option.shortName.empty() ? "      " : "  " + std::string(option.shortName) + ", ";
    names += option.longName;
    if (!option.value.empty()) {
        names += "=" + std::string(option.value);
    }
    // A name too long for its column stands on a line of its own.
    if (names.size() + 2 > DescriptionColumn) {
        // At least two spaces must part the names from the description, so 26 characters still
        // fit: "--write-projects=DIR" with its indent is exactly 26 and shares the line,
        // "--max-outlet-velocity=V" makes 29 and does not.
        names += "\n";
        names.append(DescriptionColumn, ' ');
    } else {
        names.resize(DescriptionColumn, ' ');
    }
    // Either way the text so far ends at DescriptionColumn, which is why the same number serves as
    // the indent and as the columns used.
    return names + Wrapped(option.text, DescriptionColumn, DescriptionColumn);
}

}  // namespace

// These lines don't go through Wrapped, so a longer form must be kept within HelpColumns by hand.
std::string UsageLines() {
    const std::string program = ProgramName;
    return "Usage: " + program + " [OPTION]... FILE...\n" +            //
           "  or:  " + program + " --curve=N [OPTION]... FILE...\n" +  //
           "  or:  " + program + " [--json] [-j N] --table=TABLE [--write-projects=DIR]\n" +
           "  or:  " + program + " --size=CATALOGUE --allowable-hw=EL [OPTION]... FILE\n" +
           "  or:  " + program + " --list-inlets | --example | --help | --version\n";
}

std::string HelpText() {
    std::string text = UsageLines();
    text += "Solve culvert project files or a CSV table of culverts and print their results.\n";
    for (const OptionGroup& group : OptionGroups()) {
        // Wrapped ends its text with a newline, so the one in front leaves a blank line between
        // groups.
        text += "\n" + Wrapped(group.heading, 0, 0);
        for (const OptionText& option : group.options) {
            text += OptionLine(option);
        }
    }
    text += "\nA FILE of - is standard input; a pipe or a device is read like a file.\n";
    text += "\n" + Wrapped(
                       "Exit status: 0 when every file or row was solved and every result "
                       "written, 1 when a file or row could not be read or solved or the "
                       "output could not be written, 2 for a usage error.",
                       0, 0);
    // The macro must be a string literal, as it is joined to its neighbours at compile time.
    text += "\nReport faults to <" BROOKPASS_BUG_ADDRESS ">.\n";
    return text;
}

std::string VersionText() {
    return std::string(ProgramName) + " " BROOKPASS_VERSION "\n" + msg::VersionNotice;
}

}  // namespace brookpass
