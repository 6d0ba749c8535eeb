// The name of the project file a culvert table's row is written as.
#include <string_view>

#include "cli/Table.h"

namespace brookpass {
namespace {

// Of a project file's name, the part taken from the description.
constexpr std::size_t NameDescriptionBytes = 60;
constexpr int NameRowDigits = 6;

// The length of the UTF-8 character starting at pos, 0 when the bytes there
// are not one a file name may hold: not UTF-8 at all, an overlong form, a
// surrogate, beyond U+10FFFF (RFC 3629, section 4), or a C1 control
// character (U+0080 to U+009F), which a terminal may take for a command.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    // The range the byte after the lead must lie in.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xC2) {
        length = 2;
        low = 0xA0;
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = pos + 2; i < pos + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

std::string ProjectFileNameOf(std::int64_t row, const std::string& description) {
    std::string number = std::to_string(row);
    if (number.size() < NameRowDigits) {
        number.insert(0, NameRowDigits - number.size(), '0');
    }
    // Letters, digits, "-", "_", "." and whole UTF-8 characters stay; every
    // run of anything else (blanks, separators, quotes) becomes one "-".
    std::string words;
    for (std::size_t i = 0; i < description.size();) {
        const std::size_t length = Utf8CharLength(description, i);
        const std::size_t take = length > 0 ? length : 1;
        if (length == 0 && !IsNameCharacter(description[i])) {
            if (!words.empty() && words.back() != '-') {
                words += '-';
            }
        } else if (words.size() + take <= NameDescriptionBytes) {
            words.append(description, i, take);
        } else {
            break;
        }
        i += take;
    }
    while (!words.empty() && (words.back() == '-' || words.back() == '.')) {
        words.pop_back();
    }
    return number + (words.empty() ? "" : "-" + words) + ".bpf";
}

}  // namespace brookpass
