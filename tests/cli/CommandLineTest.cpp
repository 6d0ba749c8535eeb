// brookpass-calc as a command-line program: --help and --version, usage
// errors, a project read from standard input, and the reason given for a
// file that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/CalcProcess.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

constexpr const char* TryHelp = "Try 'brookpass-calc --help' for more information.\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "-j --jobs n": an option's names and the word for its value, lower case.
using OptionEntry = std::string;

std::string OptionEntryOf(std::string names) {
    for (char& c : names) {
        c = (c == ',' || c == '=' || c == '"')
                ? ' '
                : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::istringstream words(names);
    std::string entry;
    for (std::string word; words >> word;) {
        entry += (entry.empty() ? "" : " ") + word;
    }
    return entry;
}

// The options --help lists: lines that start with a dash after blanks, up to
// the two blanks before the description.
std::set<OptionEntry> HelpOptions(const std::string& help) {
    std::set<OptionEntry> options;
    for (const std::string& line : Lines(help)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == 2 || first == 6) {
            if (line[first] == '-') {
                options.insert(OptionEntryOf(line.substr(first, line.find("  ", first) - first)));
            }
        }
    }
    return options;
}

// The options of the man page: the line after each .TP of its OPTIONS
// section, without the font macros and escapes.
std::set<OptionEntry> ManPageOptions(const std::string& page) {
    std::set<OptionEntry> options;
    bool inOptions = false;
    bool afterTp = false;
    for (std::string line : Lines(page)) {
        if (line.starts_with(".SH")) {
            inOptions = line == ".SH OPTIONS";
            continue;
        }
        if (!inOptions) {
            continue;
        }
        if (afterTp) {
            for (const char* escape : {"\\fB", "\\fI", "\\fR", "\\fP"}) {
                for (std::size_t at; (at = line.find(escape)) != std::string::npos;) {
                    line.erase(at, 3);
                }
            }
            for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) {
                line.erase(at, 1);
            }
            options.insert(OptionEntryOf(line.substr(line.find(' ') + 1)));
        }
        afterTp = line == ".TP";
    }
    return options;
}

TEST(CalcCommandLineTest, HelpInTheGnuShape) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const CalcRun run = RunCalc(flag);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GT(lines.size(), 20u);
        EXPECT_EQ(lines[0].rfind("Usage: brookpass-calc [OPTION]... FILE...", 0), 0u);
        EXPECT_EQ(lines[1].rfind("  or:  brookpass-calc ", 0), 0u);
        // After the usage lines, a description of one line.
        const auto description =
            std::find_if(lines.begin() + 1, lines.end(),
                         [](const std::string& line) { return !line.starts_with("  or:  "); });
        ASSERT_LT(description + 1, lines.end());
        EXPECT_EQ(description->rfind("Solve ", 0), 0u) << *description;
        EXPECT_EQ(*(description + 1), "");
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 80u) << line;
        }
        for (const char* heading :
             {"\nBatch:\n", "\nInlet check:\n", "\nExit status: 0 ", "\nReport faults to <"}) {
            EXPECT_NE(run.out.find(heading), std::string::npos) << heading;
        }
        // CLI11's own notation stays out of it.
        for (const char* notation : {"Excludes", "Needs", "INT", "TEXT", "[2 - "}) {
            EXPECT_EQ(run.out.find(notation), std::string::npos) << notation;
        }
    }
}

TEST(CalcCommandLineTest, VersionWithCopyrightAndLicence) {
    const CalcRun run = RunCalc("--version");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "brookpass-calc " BROOKPASS_VERSION);
    EXPECT_EQ(lines[1], "Copyright (C) 2026 The Brookpass Project");
    EXPECT_EQ(lines[2].rfind("License GPLv3+: GNU GPL version 3 or later", 0), 0u);
    EXPECT_EQ(RunCalc("-V").out, run.out);
    // -v is neither the version nor anything else.
    EXPECT_EQ(RunCalc("-v").status, 2);
}

// The man page lists every option --help lists, with the same value word,
// and no other: neither can gain or lose an option alone.
TEST(CalcCommandLineTest, TheManPageListsTheOptionsOfTheHelp) {
    const std::set<OptionEntry> help = HelpOptions(RunCalc("--help").out);
    EXPECT_TRUE(help.contains("-j --jobs n"));
    EXPECT_TRUE(help.contains("--table table"));
    EXPECT_TRUE(help.contains("-v --version"));
    const std::string page = FileText(BROOKPASS_CALC_MAN);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(ManPageOptions(page), help);
}

// Every usage error: the program's name first, the line that points to the
// help last, status 2, nothing on standard output.
TEST(CalcCommandLineTest, UsageErrors) {
    const std::string file = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "brookpass-calc: no project file given\nUsage: brookpass-calc "},
        {"--bogus", "brookpass-calc: The following argument was not expected: --bogus\n"},
        {"--json --csv '" + file + "'", "brookpass-calc: --json excludes --csv\n"},
        {"--json", "brookpass-calc: no project file given\n"},
        {"-j 4", "brookpass-calc: no project file given\n"},
        {"--curve 1 '" + file + "'", "brookpass-calc: --curve: "},
        {"--curve", "brookpass-calc: --curve: 1 required N missing\n"},
        {"--curve 5 --allowable-hw 6six '" + file + "'",
         "brookpass-calc: --allowable-hw: 6six is not a number\n"},
        {"--inlet box-x '" + file + "'", "brookpass-calc: --inlet: no inlet configuration"},
        {"--example '" + file + "'", "brookpass-calc: --example takes no project files"},
        {"- -", "brookpass-calc: standard input (-) can be read only once\n"},
        {"--files-from - -", "brookpass-calc: standard input (-) can be read only once\n"},
        {"--table - --files-from -", "brookpass-calc: "},
        {"--max-outlet-velocity 0 '" + file + "'",
         "brookpass-calc: --max-outlet-velocity: 0 is not a number above 0\n"},
        {"--max-outlet-velocity fast '" + file + "'",
         "brookpass-calc: --max-outlet-velocity: fast is not a number above 0\n"},
        {"--curve 5 --allowable-hw '' '" + file + "'",
         "brookpass-calc: --allowable-hw: no level given\n"},
        {"--allowable-hw 101 '" + file + "'",
         "brookpass-calc: --allowable-hw requires --curve or --size\n"},
        {"--size sizes.csv '" + file + "'", "brookpass-calc: --size requires --allowable-hw\n"},
        {"--size sizes.csv --allowable-hw 101 '" + file + "' '" + file + "'",
         "brookpass-calc: --size sizes one project file\n"},
        {"--size sizes.csv --allowable-hw 101 --max-velocity 0 '" + file + "'",
         "brookpass-calc: --max-velocity: 0 is not a number above 0\n"},
        {"--size sizes.csv --allowable-hw 101 --max-hw-over-d high '" + file + "'",
         "brookpass-calc: --max-hw-over-d: high is not a number above 0\n"},
        {"--table - '" + file + "'", "brookpass-calc: --table takes no project files\n"},
    };
    for (const auto& [args, start] : cases) {
        SCOPED_TRACE(args);
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
        EXPECT_TRUE(run.err.ends_with(TryHelp)) << run.err;
        EXPECT_EQ(run.err.find("INT"), std::string::npos) << run.err;
    }
}

// The built-in example, every shape, as printed since the printout was
// first pinned: each discharge's line and profile, byte for byte.
TEST(CalcCommandLineTest, TheExamplePrintout) {
    const CalcRun run = RunCalc("--example");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              FileText(std::string(BROOKPASS_SOURCE_DIR) + "/tests/data/cli/example-printout.txt"));
}

// The allowable outlet velocity of the option is taken where the file stores
// none; a file's own value stands. The example's outlet velocities are 6.168,
// 7.211 and 7.771 m/s.
TEST(CalcCommandLineTest, TheAllowableOutletVelocityWarnsAboveIt) {
    const std::string project = FileText(std::string(BROOKPASS_EXAMPLES) + "/inlet-control.bpf");
    ASSERT_FALSE(project.empty());
    const std::string stored = project + "\"max_outlet_velocity\",7.5\r\n";
    const auto warned = [](const CalcRun& run) {
        std::vector<std::size_t> discharges;
        const nlohmann::json entry = nlohmann::json::parse(run.out)["files"][0];
        for (std::size_t i = 0; i < entry["discharges"].size(); ++i) {
            for (const auto& w : entry["discharges"][i]["warnings"]) {
                if (w.get<std::string>().find("exceeds the allowable") != std::string::npos) {
                    discharges.push_back(i + 1);
                }
            }
        }
        return discharges;
    };
    const std::pair<CalcRun, std::vector<std::size_t>> cases[] = {
        {RunCalc("--json -", project), {}},
        {RunCalc("--json --max-outlet-velocity 7 -", project), {2, 3}},
        {RunCalc("--json -", stored), {3}},
        {RunCalc("--json --max-outlet-velocity 7 -", stored), {3}},
    };
    for (const auto& [run, expected] : cases) {
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(warned(run), expected);
    }
    const CalcRun summary = RunCalc("--summary --max-outlet-velocity 7 -", project);
    EXPECT_NE(summary.out.find("Discharge 2 (3 cms): the outlet velocity, 7.211 m/s, exceeds the "
                               "allowable 7.000 m/s: scour protection or an energy dissipator is "
                               "needed at the outlet."),
              std::string::npos)
        << summary.out;
}

using CalcInputTest = FolderTest;

// "-", /dev/stdin, a pipe and a process substitution read a project as a
// file does.
TEST_F(CalcInputTest, AProjectFromStandardInputOrAPipe) {
    const std::string file = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    const CalcRun fromFile = RunCalc("'" + file + "'");
    ASSERT_EQ(fromFile.status, 0);
    const std::string project = FileText(file);
    for (const char* name : {"-", "/dev/stdin"}) {
        SCOPED_TRACE(name);
        const CalcRun run = RunCalc(name, project);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, fromFile.out);
    }
    const nlohmann::json entry =
        nlohmann::json::parse(RunCalc("--json -", project).out)["files"][0];
    EXPECT_EQ(entry["file"], "-");
    EXPECT_TRUE(entry["ok"].get<bool>());

    const std::string calc = std::string("\"") + BROOKPASS_CALC + "\"";
    const std::string out = (folder / "out").string();
    for (const std::string& line : {"cat \"" + file + "\" | " + calc + " - >\"" + out + "\"",
                                    calc + " <(cat \"" + file + "\") >\"" + out + "\""}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ShellStatus(line), 0);
        EXPECT_EQ(FileText(out), fromFile.out);
    }
    // In a list, - is a file of that name, not the rest of the list.
    const CalcRun listed = RunCalc("--files-from -", "-\n" + file + "\n");
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.err, "brookpass-calc: ./-: No such file or directory\n");
    EXPECT_EQ(listed.out, "==> " + file + " <==\n" + fromFile.out);
}

// A file that cannot be read says why, on standard error and in JSON; the
// other files are still solved.
TEST_F(CalcInputTest, AnUnreadableFileSaysWhy) {
    const std::string good = std::string(BROOKPASS_EXAMPLES) + "/arch.bpf";
    const std::string large = Put("large.bpf", std::string((1 << 20) + 1, '1'));
    Put("exactly.bpf", std::string(1 << 20, '\n'));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(folder / "missing.bpf").string(), "No such file or directory"},
        {folder.string(), "Is a directory"},
        {Put("empty.bpf", ""), "File is empty"},
        {large, "File is larger than 1 MiB"},
        // One MiB is read, and is no project.
        {(folder / "exactly.bpf").string(), "Error reading from the selected file"},
        {(folder / "empty.bpf" / "x.bpf").string(), "Not a directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const CalcRun run = RunCalc("'" + path + "' '" + good + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "brookpass-calc: " + path + ": " + reason + "\n");
        EXPECT_NE(run.out.find("==> " + good + " <=="), std::string::npos);
        const nlohmann::json entry =
            nlohmann::json::parse(RunCalc("--json '" + path + "'").out)["files"][0];
        EXPECT_EQ(entry["kind"], "file");
        EXPECT_EQ(entry["error"], reason);
    }
    // Standard input under the same limit, and empty.
    const CalcRun pipedLarge = RunCalc("-", FileText(large));
    EXPECT_EQ(pipedLarge.err, "brookpass-calc: -: File is larger than 1 MiB\n");
    EXPECT_EQ(RunCalc("-").err, "brookpass-calc: -: File is empty\n");
}

TEST_F(CalcInputTest, AFileWithoutReadPermission) {
    const std::string file =
        Put("locked.bpf", FileText(std::string(BROOKPASS_EXAMPLES) + "/arch.bpf"));
    fs::permissions(file, fs::perms::owner_write);
    // Root reads any file: the program runs as the user nobody then.
    std::string runAs;
    if (geteuid() == 0) {
        if (ShellStatus("command -v setpriv >/dev/null") != 0) {
            GTEST_SKIP() << "running as root without setpriv";
        }
        runAs = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const std::string err = (folder / "err").string();
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(ShellStatus(runAs + "\"" + BROOKPASS_CALC + "\" \"" + file + "\" >/dev/null 2>\"" +
                          err + "\""),
              1);
    EXPECT_EQ(FileText(err), "brookpass-calc: " + file + ": Permission denied\n");
}

}  // namespace
}  // namespace brookpass
