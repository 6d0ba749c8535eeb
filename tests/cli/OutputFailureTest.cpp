// Output that cannot be written is never a success: a full disk or a closed
// standard output ends every output mode with status 1 and the cause on
// standard error; a reader that goes away ends the run quietly with status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/CalcProcess.h"

namespace brookpass {
namespace {

namespace fs = std::filesystem;

struct OutputMode {
    const char* name;
    std::string args;
};

std::vector<OutputMode> OutputModes() {
    const std::string examples = BROOKPASS_EXAMPLES;
    const std::string files = " \"" + examples + "/arch.bpf\" \"" + examples + "/ellipse.bpf\"";
    const std::string table = " --table \"" + examples + "/culverts.csv\"";
    return {{"text", files},
            {"json", "--json" + files},
            {"csv", "--csv" + files},
            {"summary", "--summary" + files},
            {"curve", "--curve 5 --allowable-hw 21" + files},
            {"example", "--example"},
            {"table", table},
            {"table json", "--json" + table},
            {"help", "--help"},
            {"version", "--version"}};
}

class OutputFailureTest : public FolderTest {
  protected:
    // The status of brookpass-calc with the arguments and redirections;
    // standard error is kept in `err`.
    int Status(const std::string& args) {
        const fs::path errors = folder / "err";
        const int status = ShellStatus(std::string("\"") + BROOKPASS_CALC + "\" " + args + " 2>\"" +
                                       errors.string() + "\"");
        err = FileText(errors);
        return status;
    }

    std::string err;
};

TEST_F(OutputFailureTest, AFullDiskFailsEveryMode) {
    for (const OutputMode& mode : OutputModes()) {
        SCOPED_TRACE(mode.name);
        EXPECT_EQ(Status(mode.args + " >/dev/full"), 1);
        EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
    }
}

// What the reader repaired, a note, a failed file: a message that did not
// reach standard error fails the run as output that did not reach standard
// output does.
TEST_F(OutputFailureTest, AFullDiskForMessagesFailsTheRun) {
    const std::string cutShort = (folder / "cut.bpf").string();
    std::string text = FileText(std::string(BROOKPASS_EXAMPLES) + "/arch.bpf");
    text.resize(text.size() - 2);  // a last line without its line end is repaired
    std::ofstream(cutShort, std::ios::binary) << text;
    for (const std::string args : {" --summary", " --json --inlet box-wingwall-0", ""}) {
        SCOPED_TRACE(args);
        const std::string command =
            std::string("\"") + BROOKPASS_CALC + "\"" + args + " \"" + cutShort + "\" >/dev/null";
        EXPECT_EQ(ShellStatus(command), 0);
        EXPECT_EQ(ShellStatus(command + " 2>/dev/full"), 1);
    }
}

TEST_F(OutputFailureTest, AClosedStandardOutputFailsEveryMode) {
    for (const OutputMode& mode : OutputModes()) {
        SCOPED_TRACE(mode.name);
        EXPECT_EQ(Status(mode.args + " >&-"), 1);
        EXPECT_NE(err.find("Bad file descriptor"), std::string::npos) << err;
    }
}

TEST_F(OutputFailureTest, AReaderThatGoesAwayEndsTheRunQuietly) {
    // Far more text than a pipe holds, so that writes meet the closed pipe.
    std::ofstream list(folder / "list.txt");
    for (int i = 0; i < 500; ++i) {
        list << BROOKPASS_EXAMPLES << "/ellipse.bpf\n";
    }
    list.close();
    const std::string pipeline = std::string("\"") + BROOKPASS_CALC + "\" --files-from \"" +
                                 (folder / "list.txt").string() + "\" 2>\"" +
                                 (folder / "err").string() +
                                 "\" | head -c 100 >/dev/null; exit ${PIPESTATUS[0]}";
    EXPECT_EQ(ShellStatus(pipeline), 1);
    EXPECT_EQ(FileText(folder / "err"), "");
}

}  // namespace
}  // namespace brookpass
