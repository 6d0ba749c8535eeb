#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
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
    return ErrorMessage(text) + std::string(details) + msg::CalcTryHelp();
}

std::string TerminalText(std::string_view text, bool keepLineFeeds) {
    constexpr unsigned char Space = 0x20, Delete = 0x7F;
    // C1 controls: a byte of their own in an 8-bit text, or U+0080 to U+009F,
    // in UTF-8 the lead byte 0xC2 and one of these.
    constexpr unsigned char FirstC1 = 0x80, LastC1 = 0x9F, C1Lead = 0xC2;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto hex = [&](std::size_t i) {
        constexpr const char* Digits = "0123456789ABCDEF";
        return std::string("\\x") + Digits[byteAt(i) >> 4] + Digits[byteAt(i) & 0xF];
    };
    // The length of the UTF-8 sequence at i; 0 when it is none.
    const auto sequence = [&](std::size_t i) -> std::size_t {
        const unsigned char lead = byteAt(i);
        const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                                                  : 0;
        if (length == 0 || i + length > text.size()) {
            return 0;
        }
        for (std::size_t k = i + 1; k < i + length; ++k) {
            if (byteAt(k) < 0x80 || byteAt(k) > 0xBF) {
                return 0;
            }
        }
        return length;
    };
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = byteAt(i);
        if (byte < Space || byte == Delete) {
            shown += keepLineFeeds && byte == '\n' ? std::string(1, '\n') : hex(i);
            ++i;
        } else if (byte < Delete) {
            shown += text[i++];
        } else if (const std::size_t length = sequence(i); length > 0) {
            if (byte == C1Lead && byteAt(i + 1) <= LastC1) {
                shown += hex(i) + hex(i + 1);
            } else {
                shown.append(text.substr(i, length));
            }
            i += length;
        } else {
            shown += byte >= FirstC1 && byte <= LastC1 ? hex(i) : std::string(1, text[i]);
            ++i;
        }
    }
    return shown;
}

}  // namespace brookpass
