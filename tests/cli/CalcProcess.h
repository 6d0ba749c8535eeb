// brookpass-calc run as a user runs it, through the shell, with what it
// writes to standard output and standard error kept apart.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brookpass {

struct CalcRun {
    int status = -1;  // the exit status; -1 when a signal ended the program
    std::string out;
    std::string err;
};

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit status of a bash command line, -1 when a signal ended it.
inline int ShellStatus(const std::string& command) {
    const std::string quoted = "'" + std::string(BROOKPASS_BASH) + "' -c '" + command + "'";
    const int status = std::system(quoted.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program with the arguments (quoted by the caller) and, when given,
// the text as standard input.
inline CalcRun RunCalc(const std::string& args, const std::string& input = {}) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("brookpass-calc-run-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "in", std::ios::binary) << input;
    const std::string command = std::string("\"") + BROOKPASS_CALC + "\" " + args + " <\"" +
                                (folder / "in").string() + "\" >\"" + (folder / "out").string() +
                                "\" 2>\"" + (folder / "err").string() + "\"";
    CalcRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = FileText(folder / "out");
    run.err = FileText(folder / "err");
    fs::remove_all(folder);
    return run;
}

// A test with a folder of its own, made anew for it and removed after it.
class FolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("brookpass-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                  std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the bytes as the file `name` in the folder; its path.
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder;
};

// ' a b' 'c': the names quoted for the shell.
inline std::string Quoted(const std::vector<std::string>& names) {
    std::string args;
    for (const std::string& name : names) {
        args += " '" + name + "'";
    }
    return args;
}

}  // namespace brookpass
