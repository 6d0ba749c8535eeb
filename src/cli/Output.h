// Where the batch runner's output goes. Every write is checked: results that
// did not reach their file, pipe or terminal are never reported as written.
#pragma once

#include <string>
#include <string_view>

#include "model/Messages.h"

namespace brookpass {

class OutputSink {
  public:
    virtual ~OutputSink() = default;
    // Takes the bytes; after a failure the sink takes nothing more.
    virtual void Write(std::string_view bytes) = 0;
    // Hands on everything written so far; false once anything has failed.
    virtual bool Flush() = 0;
    // Whether every write so far has succeeded (as far as it was handed on).
    virtual bool ok() const = 0;
    // One file's results are complete: a terminal shows them now.
    virtual void EndPiece() {}
};

// An open file descriptor (standard output, standard error) behind a buffer
// of its own, so that a failure is seen at the write that meets it.
class DescriptorSink : public OutputSink {
  public:
    explicit DescriptorSink(int fd);
    DescriptorSink(const DescriptorSink&) = delete;
    DescriptorSink& operator=(const DescriptorSink&) = delete;

    void Write(std::string_view bytes) override;
    bool Flush() override;
    // Flushes, then closes the descriptor: a file system may report a failed
    // write only when the file is closed.
    bool Close();
    bool ok() const override { return error_ == 0; }
    void EndPiece() override;
    // The errno of the first failure, 0 while none.
    int error() const { return error_; }

  private:
    bool WriteAll(std::string_view bytes);

    int fd_;
    bool terminal_;
    std::string buffer_;
    int error_ = 0;
};

// Keeps what is written, for tests and benchmarks.
class StringSink : public OutputSink {
  public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    bool Flush() override { return true; }
    bool ok() const override { return true; }
    std::string text;
};

// "No space left on device": the system's text for an errno value.
std::string SystemErrorText(int error);

// The name that starts every message on standard error.
inline constexpr const char* ProgramName = msg::CalcProgramName;

// A message for standard error: "brookpass-calc: culvert.bpf: Permission
// denied", each line of the text so started, ending in a line feed.
std::string ErrorMessage(std::string_view text);
// A usage error's message, the details given (the usage lines) and the line
// that points to --help.
std::string UsageMessage(std::string_view text, std::string_view details = {});

// The text with every control character that a terminal could take for a
// command (C0, DEL and C1, the escape sequences' first bytes) written as
// "\x1B"; line feeds are kept when the text is lines of a message, and
// escaped in a name.
std::string TerminalText(std::string_view text, bool keepLineFeeds = false);

}  // namespace brookpass
