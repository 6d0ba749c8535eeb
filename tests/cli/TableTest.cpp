// Culvert tables as input: each row read as the desktop program's forms read
// the same entries, solved, and written as a project file that solves to the
// same results; rows that cannot be read are reported by their row number
// and never stop the others.
#include "cli/Table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Batch.h"
#include "cli/CalcProcess.h"
#include "files/ProjectFile.h"
#include "output/CsvText.h"
#include "support/RandomProjects.h"
#include "support/TableRows.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Discharges(const FileRun& run) {
    return json::parse(JsonEntry(run))["discharges"];
}

using TableTest = FolderTest;

// The example table holds the example projects: each row must solve to the
// numbers of its project file and be written as that very file.
TEST_F(TableTest, TheExampleTableIsTheExampleProjects) {
    CulvertTable table(std::string(BROOKPASS_EXAMPLES) + "/culverts.csv");
    ASSERT_EQ(table.error(), "");
    int rows = 0;
    while (std::optional<TableRow> row = table.Next()) {
        ++rows;
        const FileRun run = RunTableRow(table.columns(), table.path(), *row, folder.string());
        ASSERT_TRUE(run.ok()) << run.error;
        EXPECT_EQ(run.row, rows + 1);
        const std::string written = FileText(run.projectFile);
        std::optional<std::string> example;
        for (const auto& entry : fs::directory_iterator(BROOKPASS_EXAMPLES)) {
            if (entry.path().extension() == ".bpf" && FileText(entry.path()) == written) {
                example = entry.path().string();
            }
        }
        ASSERT_TRUE(example) << run.project.ProjectDesc << " is no example project";
        EXPECT_EQ(Discharges(run), Discharges(RunProjectFile(*example)));
    }
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(table.error(), "");
}

TEST_F(TableTest, RowsRoundTripThroughTheirProjectFiles) {
    std::string text = CulvertTableHeader();
    std::vector<Project> projects;
    for (int i = 1; i <= 300; ++i) {
        projects.push_back(RandomProject(7, i));
        text += CulvertTableRow(projects.back());
    }
    const std::string table = Put("random.csv", text);
    const CalcRun run = RunCalc("--json -j 2 --table '" + table + "' --write-projects '" +
                                (folder / "projects").string() + "'");
    const json rows = json::parse(run.out)["rows"];
    ASSERT_EQ(rows.size(), projects.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(projects[i].ProjectDesc);
        EXPECT_EQ(rows[i]["row"], i + 2);
        EXPECT_EQ(rows[i]["description"], projects[i].ProjectDesc);
        // The row read into the project it was made from...
        const std::string file = rows[i]["project_file"];
        ASSERT_EQ(FileText(file), ProjectFileText(projects[i]));
        // ...and its file solves to the row's results, or fails as the row did.
        const FileRun fromFile = RunProjectFile(file);
        ASSERT_EQ(fromFile.ok(), rows[i]["ok"].get<bool>()) << fromFile.error;
        if (fromFile.ok()) {
            EXPECT_EQ(Discharges(fromFile), rows[i]["discharges"]);
        }
    }
}

// Rows under a header of every column; `Row` fills the culvert's entries of
// a specified-tailwater Round culvert, with one column changed.
struct BadRow {
    std::string row;
    std::string message;  // empty for a row that solves
};

std::string Row(const std::string& column, const std::string& value) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"description", "Culvert"},
        {"shape", "Round"},
        {"us_invert_el", "10.3"},
        {"ds_invert_el", "10.2"},
        {"length", "20"},
        {"roughness", "0.013"},
        {"roughness_kind", "n"},
        {"entrance_loss", "0.5"},
        {"exit_loss", "1"},
        {"rise", "0.9"},
        {"span", ""},
        {"top_radius", ""},
        {"culvert_pairs", ""},
        {"tw_method", "specified"},
        {"q1", "0.8"},
        {"q2", "1.2"},
        {"q3", ""},
        {"q4", ""},
        {"q5", ""},
        {"tw1", "11.5"},
        {"tw2", "11.8"},
        {"tw3", ""},
        {"tw4", ""},
        {"tw5", ""},
        {"channel_shape", ""},
        {"channel_bed_el", ""},
        {"channel_slope", ""},
        {"channel_roughness", ""},
        {"channel_roughness_kind", ""},
        {"channel_bed_width", ""},
        {"channel_side_slope", ""},
        {"channel_pairs", ""},
    };
    std::string row;
    for (auto& [name, text] : entries) {
        if (name == column) {
            text = value;
        }
        row += (row.empty() ? "" : ",") + text;
    }
    return row;
}

std::string PairsText(int count) {
    std::string pairs;
    for (int i = 0; i < count; ++i) {
        pairs += (i > 0 ? ";" : "") + std::to_string(i) + ":1";
    }
    return pairs;
}

TEST_F(TableTest, BadRowsAreReportedByRowAndTheRestSolve) {
    const std::string lastColumnDropped = Row("", "").substr(0, Row("", "").rfind(','));
    const std::vector<BadRow> rows = {
        {Row("", ""), ""},
        {lastColumnDropped, "The row has 31 fields, the header 32"},
        {Row("length", "abc"), "Entry for Culvert Length is not a number"},
        {Row("shape", "Square"), "Error selecting shape"},
        {Row("length", "0"), "Culvert length must be greater than 0."},
        {Row("rise", "51"),
         "Culvert rise should be entered in metres!\nThe maximum rise currently allowed is 50 m."},
        {Row("tw2", ""), "Entry for Tailwater Head El. no.  2 is not a number"},
        {Row("tw_method", "guessed"), "Error selecting the tailwater method"},
        {Row("roughness_kind", "z"), "Error selecting the roughness kind"},
        // The Round shape reads no span, whatever stands there.
        {Row("span", "wide"), ""},
        {Row("description", "\"Main Street, north\r\nbarrel\""), ""},
    };
    // Line ends of another system, and an empty line.
    const std::string header = CulvertTableHeader();
    std::string text = header.substr(0, header.size() - 1) + "\r\n";
    std::string expectedErrors;
    std::vector<int> solvedRows;
    int number = 1;
    for (const BadRow& row : rows) {
        text += row.row + "\r\n";
        ++number;
        if (row.message.empty()) {
            solvedRows.push_back(number);
        } else {
            // A message of several lines names its row on each.
            std::istringstream lines(row.message);
            for (std::string line; std::getline(lines, line);) {
                expectedErrors += "brookpass-calc: culverts.csv: row " + std::to_string(number) +
                                  ": " + line + "\n";
            }
        }
        if (number == 4) {
            text += "\r\n";  // an empty line is a row of the table, with nothing to solve
            ++number;
        }
    }
    Put("culverts.csv", text);
    const std::string table = "--table culverts.csv";
    const std::string inFolder = "cd '" + folder.string() + "' && \"" + BROOKPASS_CALC + "\" ";
    ASSERT_EQ(ShellStatus(inFolder + "-j 2 " + table + " >out.csv 2>err.txt"), 1);
    EXPECT_EQ(FileText(folder / "err.txt"), expectedErrors);
    std::vector<int> csvRows;
    std::istringstream lines(FileText(folder / "out.csv"));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 18), "row,description,q,");
    while (std::getline(lines, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            csvRows.push_back(std::stoi(line));
        }
    }
    csvRows.erase(std::unique(csvRows.begin(), csvRows.end()), csvRows.end());
    EXPECT_EQ(csvRows, solvedRows);

    ASSERT_EQ(ShellStatus(inFolder + "--json " + table + " >out.json 2>err.txt"), 1);
    const json entries = json::parse(FileText(folder / "out.json"))["rows"];
    ASSERT_EQ(entries.size(), rows.size());
    EXPECT_EQ(entries[1]["kind"], "file");
    EXPECT_EQ(entries[2]["kind"], "input");
    EXPECT_EQ(entries[2]["error"], rows[2].message);
    EXPECT_EQ(entries.back()["description"], "Main Street, north\r\nbarrel");
    EXPECT_TRUE(entries.back()["ok"].get<bool>());
}

TEST_F(TableTest, SectionPairsAreTheRowsOfTheSectionForm) {
    const std::string user = "User Defined";
    const std::vector<BadRow> rows = {
        {"0:0;0.5:1.2;1:1.2;2:3", ""},
        {" 0 : 0 ; 2 : 3 ", ""},
        {"0:0;1", "Entry for Width #  2 is not a number"},
        {"0:0;x:1", "Entry for Depth #  2 is not a number"},
        {"", "At least 2 pairs of other geometry data are required"},
        {"0:0", "At least 2 pairs of other geometry data are required"},
        {"0.1:0;2:3", "The first depth in other data geometry must be 0.0"},
        {PairsText(20), ""},
        {PairsText(21), "More than 20 pairs of depth and width"},
    };
    const TableColumns columns = [] {
        TableColumns c;
        std::string header = CulvertTableHeader();
        std::vector<std::string> names;
        std::istringstream in(header.substr(0, header.size() - 1));
        for (std::string name; std::getline(in, name, ',');) {
            names.push_back(name);
        }
        EXPECT_FALSE(c.ReadHeader(names));
        return c;
    }();
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.row);
        std::vector<std::string> fields;
        std::istringstream in(Row("shape", user));
        for (std::string field; std::getline(in, field, ',');) {
            fields.push_back(field);
        }
        fields.resize(columns.count());
        fields[static_cast<std::size_t>(TableColumn::CulvertPairs)] = row.row;
        const FileRun run = RunTableRow(columns, "t.csv", {5, fields}, "");
        EXPECT_EQ(run.error, row.message);
    }
}

TEST_F(TableTest, TheHeaderNamesTheColumns) {
    const std::string good = Row("", "");
    // A column of the inventory's own is kept out of the reading, and said so.
    Put("extra.csv", "asset_id," + CulvertTableHeader() + "A-17," + good + "\n");
    const CalcRun extra = RunCalc("--table '" + (folder / "extra.csv").string() + "'");
    EXPECT_EQ(extra.status, 0);
    EXPECT_NE(extra.err.find("the column asset_id is not one of the table's"), std::string::npos);
    EXPECT_NE(extra.out.find("\n2,Culvert,0.8,"), std::string::npos);

    Put("twice.csv", "length," + CulvertTableHeader() + "20," + good + "\n");
    const CalcRun twice = RunCalc("--table '" + (folder / "twice.csv").string() + "'");
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.out, "");
    EXPECT_NE(twice.err.find("the header names the column length twice"), std::string::npos);

    Put("empty.csv", "\n\n");
    const CalcRun empty = RunCalc("--table '" + (folder / "empty.csv").string() + "'");
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("the table has no header row"), std::string::npos);

    const CalcRun missing = RunCalc("--table '" + (folder / "missing.csv").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos);

    // Standard input, with a byte-order mark as spreadsheets write it.
    const CalcRun piped = RunCalc("--table -", "\xEF\xBB\xBF" + CulvertTableHeader() + good);
    EXPECT_EQ(piped.status, 0) << piped.err;
}

// Project files are written only where the user meant: a file already in
// the folder (a slice of the inventory written before, a file corrected by
// hand) is kept unless --overwrite is given, a link there is never followed,
// and a row whose file cannot be written names the file and the reason.
TEST_F(TableTest, WrittenProjectsNeverReplaceWhatIsThere) {
    const fs::path projects = folder / "projects";
    const std::string args = " --table - --write-projects '" + projects.string() + "'";
    const std::string header = CulvertTableHeader();
    const CalcRun first = RunCalc(args, header + Row("description", "Arch one"));
    ASSERT_EQ(first.status, 0) << first.err;
    const fs::path written = projects / "000002-Arch-one.bpf";
    const std::string firstText = FileText(written);
    ASSERT_FALSE(firstText.empty());

    // The second slice's row 2 has the same description and another culvert.
    const std::string second = header + Row("length", "33").replace(0, 7, "Arch one");
    const CalcRun kept = RunCalc(args, second);
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "brookpass-calc: -: row 2: " + written.string() +
                            ": File exists (--overwrite replaces it)\n");
    EXPECT_EQ(kept.out, CsvHeader(true));
    EXPECT_EQ(FileText(written), firstText);

    const CalcRun replaced = RunCalc(args + " --overwrite", second);
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_NE(FileText(written), firstText);
    EXPECT_EQ(FileText(written).find("\"Arch one\""), 0u);

    // A link in the folder is not followed, even to be replaced.
    const fs::path elsewhere = folder / "elsewhere.bpf";
    std::ofstream(elsewhere) << "not a project of the table";
    fs::remove(written);
    fs::create_symlink(elsewhere, written);
    const CalcRun linked = RunCalc(args + " --overwrite", second);
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(linked.err, "brookpass-calc: -: row 2: " + written.string() +
                              ": Is a symbolic link; not followed\n");
    EXPECT_EQ(FileText(elsewhere), "not a project of the table");

    fs::remove(written);
    fs::create_directory(written);
    const CalcRun folderThere = RunCalc(args + " --overwrite", second);
    EXPECT_EQ(folderThere.status, 1);
    EXPECT_EQ(folderThere.err,
              "brookpass-calc: -: row 2: " + written.string() + ": Is a directory\n");

    EXPECT_EQ(RunCalc(" --table - --overwrite", second).status, 2) << "needs --write-projects";
}

// A quote never closed would take the whole input in as one field: a field
// over 1 MiB stops the run at its row.
TEST_F(TableTest, AHugeFieldStopsTheRun) {
    const std::string good = Row("", "");
    const std::string text =
        CulvertTableHeader() + good + "\n" + good + "\n\"" + std::string(3 << 20, 'x');
    const CalcRun run = RunCalc("--table -", text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "brookpass-calc: -: row 4: a field is longer than 1 MiB\n");
}

// A description a spreadsheet would take for a formula stays text; numbers,
// negative ones too, stay numbers.
TEST_F(TableTest, DescriptionsThatLookLikeFormulasAreText) {
    // The inverts and the channel bed moved below the datum.
    std::string belowDatum = Row("", "");
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = belowDatum.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        belowDatum.replace(at, from.size(), to);
    };
    replace(",10.3,10.2,", ",-1,-1.1,");
    replace(",11.5,11.8,", ",0.2,0.5,");
    const CalcRun run =
        RunCalc("--table -", CulvertTableHeader() + Row("description", "\"=cmd|' /C calc'!A0\"") +
                                 "\n" + Row("description", "-2+3") + "\n" + belowDatum);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n2,\"'=cmd|' /C calc'!A0\","), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n3,\"'-2+3\","), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n4,Culvert,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",-0."), std::string::npos) << "a level below the datum";
    EXPECT_EQ(run.out.find("'-0"), std::string::npos);
    EXPECT_EQ(run.out.find("=cmd|' /C calc'!A0,"), std::string::npos);
    EXPECT_EQ(CsvField("-1.5"), "\"'-1.5\"") << "a text, even one that reads as a number";
    EXPECT_EQ(FullPrecisionText(-1.5), "-1.5");
    for (const char* text : {"@SUM(A1)", "+1", "\tx", "\rx"}) {
        EXPECT_EQ(CsvField(text), "\"'" + std::string(text) + "\"");
    }
    EXPECT_EQ(CsvField("a=b"), "a=b");
}

TEST(ProjectFileNameTest, NamesAreSafe) {
    const struct {
        std::int64_t row;
        std::string description, name;
    } cases[] = {
        {2, "Main St / culvert #3", "000002-Main-St-culvert-3.bpf"},
        {12, "", "000012.bpf"},
        {3, "../../etc/passwd", "000003-..-..-etc-passwd.bpf"},
        {4, ".hidden", "000004-.hidden.bpf"},
        {5, "Brücke Straße Ø1200", "000005-Brücke-Straße-Ø1200.bpf"},
        {6, "bad \xFF byte", "000006-bad-byte.bpf"},
        {7, "  spaces\tand\r\nbreaks  ", "000007-spaces-and-breaks.bpf"},
        {1234567, "x", "1234567-x.bpf"},
        {8, std::string(100, 'a'), "000008-" + std::string(60, 'a') + ".bpf"},
        // Cut before a character that would not fit whole.
        {9, std::string(59, 'a') + "é", "000009-" + std::string(59, 'a') + ".bpf"},
        // Not UTF-8 for a file name: an overlong "/" and "A", a surrogate, a
        // code point beyond U+10FFFF, a C1 control (CSI).
        {10,
         "a\xC0\xAF\xE0\x81\x81"
         "b",
         "000010-a-b.bpf"},
        {11,
         "a\xED\xA0\x80"
         "b",
         "000011-a-b.bpf"},
        {12,
         "a\xF4\x90\x80\x80"
         "b\xF0\x8F\xBF\xBF"
         "c",
         "000012-a-b-c.bpf"},
        {13,
         "a\xC2\x9B"
         "31mb",
         "000013-a-31mb.bpf"},
        {14, "\xF0\x9F\x8C\x8A\xEF\xBF\xBD", "000014-\xF0\x9F\x8C\x8A\xEF\xBF\xBD.bpf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectFileNameOf(c.row, c.description), c.name) << c.description;
    }
}

}  // namespace
}  // namespace brookpass
