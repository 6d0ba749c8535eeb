#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brookpass {
namespace {

// Large enough that a batch's output goes out in few system calls, small
// enough that the first results show early.
constexpr std::size_t BufferBytes = 1 << 16;

}  // namespace

DescriptorSink::DescriptorSink(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

void DescriptorSink::EndPiece() {
    if (terminal_) {
        Flush();
    }
}

void DescriptorSink::Write(std::string_view bytes) {
    if (error_ != 0) {
        return;
    }
    if (buffer_.size() + bytes.size() > BufferBytes) {
        if (!Flush()) {
            return;
        }
        if (bytes.size() > BufferBytes) {
            WriteAll(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

bool DescriptorSink::Flush() {
    if (error_ == 0 && !buffer_.empty()) {
        WriteAll(buffer_);
    }
    buffer_.clear();
    return error_ == 0;
}

bool DescriptorSink::Close() {
    const bool flushed = Flush();
    if (fd_ < 0) {
        return flushed;
    }
    // After a close interrupted by a signal the descriptor is gone all the
    // same, so EINTR is no failure.
    if (::close(fd_) != 0 && errno != EINTR && error_ == 0) {
        error_ = errno;
    }
    fd_ = -1;
    return error_ == 0;
}

bool DescriptorSink::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = errno;
            return false;
        }
        if (n == 0) {  // nothing taken and no reason given
            error_ = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string SystemErrorText(int error) {
    return std::generic_category().message(error);
}

std::string ErrorMessage(std::string_view text) {
    std::string message;
    while (true) {
        const std::size_t end = text.find('\n');
        message += std::string(ProgramName) + ": ";
        message += text.substr(0, end);
        message += '\n';
        if (end == std::string_view::npos || end + 1 == text.size()) {
            return message;
        }
        text.remove_prefix(end + 1);
    }
}

std::string UsageMessage(std::string_view text, std::string_view details) {
    return ErrorMessage(text) + std::string(details) + "Try '" + ProgramName +
           " --help' for more information.\n";
}

}  // namespace brookpass
