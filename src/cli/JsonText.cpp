#include "cli/JsonText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brookpass {
namespace {

// Text that JSON takes as it is: printable ASCII without a quote or a
// backslash. Anything else is escaped, or replaced, as nlohmann::json does.
bool PlainText(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

}  // namespace

void JsonText::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ > 0) {
        const std::uint64_t innermost = std::uint64_t{1} << (depth_ - 1);
        if ((empty_ & innermost) == 0) {
            out_ += ',';
        }
        empty_ &= ~innermost;
    }
}

void JsonText::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    empty_ |= std::uint64_t{1} << depth_;
    ++depth_;
}

void JsonText::Close(char bracket) {
    --depth_;
    out_ += bracket;
}

void JsonText::BeginObject() {
    Open('{');
}

void JsonText::EndObject() {
    Close('}');
}

void JsonText::BeginArray() {
    Open('[');
}

void JsonText::EndArray() {
    Close(']');
}

void JsonText::Key(std::string_view key) {
    String(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonText::QuotedKey(std::string_view keyText) {
    BeforeValue();
    out_ += keyText;
    afterKey_ = true;
}

std::string JsonText::KeyText(std::string_view key) {
    std::string text;
    JsonText(text).Key(key);
    return text;
}

void JsonText::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Fibonacci hashing: the top bits of the product spread numbers that
    // differ in their low bits.
    WrittenNumber& slot = written_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >>
                                                            (64 - WrittenNumberBits))];
    if (slot.length == 0 || slot.bits != bits) {
        // The serializer's own conversion (Grisu2 and its layout), so that the
        // bytes are those of a dumped document; its longest text, as
        // "-1.7976931348623157e+308", is 24 characters.
        const char* end =
            nlohmann::detail::to_chars(slot.text, slot.text + sizeof slot.text, value);
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(end - slot.text);
    }
    out_.append(slot.text, slot.length);
}

void JsonText::RepeatValue(std::size_t from, std::size_t length) {
    BeforeValue();
    // Appending part of itself: the string copies before it lets go of the
    // old bytes should it need more room.
    out_.append(out_, from, length);
}

void JsonText::Integer(long long value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void JsonText::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonText::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonText::String(std::string_view text) {
    BeforeValue();
    if (PlainText(text)) {
        out_ += '"';
        out_ += text;
        out_ += '"';
        return;
    }
    // File names and descriptions need not be UTF-8; an invalid byte must
    // not stop the output.
    out_ += nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonText::Strings(const std::vector<std::string>& texts) {
    BeginArray();
    for (const std::string& text : texts) {
        String(text);
    }
    EndArray();
}

}  // namespace brookpass
