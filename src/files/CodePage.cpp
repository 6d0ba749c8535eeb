#include "files/CodePage.h"

#include <array>
#include <optional>

namespace brookpass {
namespace {

// Code points of bytes 0x80..0x9F; the five bytes the code page leaves
// undefined keep their own value, as the system's conversion does.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr unsigned char Unmapped = '?';
// What DecodeUtf8 gives for a byte that starts no valid sequence.
constexpr char32_t NotUtf8 = 0xFFFFFFFF;
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t MaxCodePoint = 0x10FFFF;
constexpr char32_t SurrogateFirst = 0xD800;
constexpr char32_t SurrogateLast = 0xDFFF;

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code page's byte for a character, or nothing when it has none.
std::optional<unsigned char> Cp1252ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at pos and advances past it; a byte that
// starts no valid sequence (a stray continuation byte, a cut or overlong
// sequence, a surrogate, a code point beyond U+10FFFF) decodes as NotUtf8
// and is skipped alone.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;  // smaller values have a shorter form
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        ++pos;
        return NotUtf8;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return NotUtf8;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return NotUtf8;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > MaxCodePoint || (c >= SurrogateFirst && c <= SurrogateLast)) {
        ++pos;
        return NotUtf8;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        AppendUtf8(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : byte, out);
    }
    return out;
}

std::string Cp1252FromUtf8(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        out += static_cast<char>(Cp1252ByteOf(DecodeUtf8(text, pos)).value_or(Unmapped));
    }
    return out;
}

bool IsMultiByteUtf8(std::string_view bytes) {
    bool multiByte = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const char32_t c = DecodeUtf8(bytes, pos);
        if (c == NotUtf8) {
            return false;
        }
        multiByte = multiByte || c >= 0x80;
    }
    return multiByte;
}

std::string DescriptionFileBytes(std::string_view text) {
    std::string latin;
    std::string utf8;
    bool fits = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = DecodeUtf8(text, pos);
        if (c == NotUtf8) {
            c = Replacement;
        }
        const std::optional<unsigned char> byte = Cp1252ByteOf(c);
        fits = fits && byte.has_value();
        if (fits) {
            latin += static_cast<char>(*byte);
        }
        AppendUtf8(c, utf8);
    }
    // Bytes that read back as UTF-8 would come back as other characters.
    return fits && !IsMultiByteUtf8(latin) ? latin : utf8;
}

std::string DescriptionFromFileBytes(std::string_view bytes) {
    return IsMultiByteUtf8(bytes) ? std::string(bytes) : Utf8FromCp1252(bytes);
}

}  // namespace brookpass
