#include "base/TextCodec.h"

#include "base/LineCuts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 bytes to UTF-8. A lone surrogate and a dangling last byte (a file
// with an odd number of bytes) each become U+FFFD rather than being dropped
// silently; wellFormed then turns false. nulCharacter tells whether the text
// holds U+0000.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian, bool& wellFormed, bool& nulCharacter)
{
    auto unitAt = [&](std::size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    wellFormed = bytes.size() % 2 == 0;
    nulCharacter = false;
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char16_t unit = unitAt(2 * u);
        if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < units) {
            const char16_t low = unitAt(2 * (u + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                ++u;
                continue;
            }
        }
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        wellFormed = wellFormed && !surrogate;
        nulCharacter = nulCharacter || unit == 0;
        appendUtf8(out, surrogate ? kReplacement : char32_t(unit));
    }
    if (bytes.size() % 2 != 0)
        appendUtf8(out, kReplacement);
    return out;
}

// Decodes the UTF-8 sequence at text[i]; an ill-formed sequence gives
// U+FFFD and consumes one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0;  // no overlong forms
        if (lead == 0xED)
            hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F;  // nothing above U+10FFFF
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + k);
        const unsigned char min = k == 1 ? lo : 0x80;
        const unsigned char max = k == 1 ? hi : 0xBF;
        if (c < min || c > max) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp >= 0x10000) {
            put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The characters of the bytes 80-9F in Windows-1252; the five bytes the code
// page leaves undefined stand for the C1 controls of the same number, so
// that every byte reads as a character and writes back as itself. The bytes
// 00-7F and A0-FF are the characters of the same number.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? char32_t(kWindows1252High[byte - 0x80]) : char32_t(byte));
    }
    return out;
}

std::optional<char> windows1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// nextCodePoint that tells an ill-formed sequence (nothing) from a real U+FFFD.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    const char32_t cp = nextCodePoint(text, i);
    // An ill-formed sequence takes one byte; the real U+FFFD takes three.
    if (cp == kReplacement && i - start == 1)
        return std::nullopt;
    return cp;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of a colour list, pass eight bytes at a time.
        std::uint64_t word = 0;
        if (i + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (!nextCharacter(text, i))
            return false;
    }
    return true;
}

std::string utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = nextCharacter(text, i);
        const std::optional<char> byte = cp ? windows1252Byte(*cp) : std::nullopt;
        out += byte.value_or('?');
    }
    return out;
}

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return "UTF-8";
    case TextEncoding::Utf16LE:
        return "UTF-16LE";
    case TextEncoding::Utf16BE:
        return "UTF-16BE";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    }
    return "";
}

} // namespace

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    CutLinesInParts(
        text, [&](std::size_t count) { lines.resize(count); },
        [&](std::size_t index, std::string_view line) { lines[index].assign(line); });
    return lines;
}

LineEnd lineEndOf(std::string_view text)
{
    std::size_t lone = 0;
    std::size_t pairs = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        if (i > 0 && text[i - 1] == '\r')
            ++pairs;
        else
            ++lone;
    }
    return lone > pairs ? LineEnd::Lf : LineEnd::CrLf;
}

namespace {

// What the bytes of a file are: their encoding and their UTF-8 text, which
// is the bytes themselves from `from` on unless they had to be converted.
struct DecodedBytes {
    TextContent content = TextContent::Text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool converted = false;
    std::string text;  // when converted
    std::size_t from = 0;
};

DecodedBytes decodeBytes(std::string_view bytes, EightBitText eightBit)
{
    DecodedBytes decoded;
    const bool utf16 = bytes.starts_with(kUtf16LEMark) || bytes.starts_with(kUtf16BEMark);
    const bool nulBytes = bytes.find('\0') != std::string_view::npos;
    if (utf16) {
        // FF FE is tried first, whatever follows it.
        const bool bigEndian = !bytes.starts_with(kUtf16LEMark);
        bool wellFormed = true;
        bool nulCharacter = false;
        decoded.text = utf16ToUtf8(bytes.substr(2), bigEndian, wellFormed, nulCharacter);
        decoded.converted = true;
        // NUL bytes belong to UTF-16, but only to UTF-16 that is what it claims to be.
        if (nulCharacter || (nulBytes && !wellFormed))
            decoded.content = TextContent::Binary;
        decoded.encoding = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        return decoded;
    }
    // Text in UTF-8 (or in any 8-bit code page) never holds a NUL byte;
    // UTF-16 without its mark, pictures and programs nearly always do.
    if (nulBytes) {
        decoded.content = TextContent::Binary;
    } else if (eightBit == EightBitText::Windows1252 && !isValidUtf8(bytes)) {
        decoded.encoding = TextEncoding::Windows1252;
        decoded.text = windows1252ToUtf8(bytes);
        decoded.converted = true;
    } else if (bytes.starts_with(kUtf8Mark)) {
        decoded.encoding = TextEncoding::Utf8Bom;
        decoded.from = kUtf8Mark.size();
    }
    return decoded;
}

} // namespace

TextContent decodeText(std::string_view bytes, TextDocument& document, EightBitText eightBit)
{
    document = TextDocument();
    const DecodedBytes decoded = decodeBytes(bytes, eightBit);
    if (decoded.content == TextContent::Binary)
        return TextContent::Binary;
    // CR and LF are the same bytes in UTF-8, in Windows-1252 and in the marks' absence.
    const std::string_view text = decoded.converted ? std::string_view(decoded.text) : bytes.substr(decoded.from);
    document.encoding = decoded.encoding;
    document.lines = splitLines(text);
    document.lineEnd = lineEndOf(text);
    return TextContent::Text;
}

TextContent contentOf(std::string_view bytes)
{
    // The raw bytes rule converts nothing but UTF-16, and finds the same NUL bytes.
    return decodeBytes(bytes, EightBitText::RawBytes).content;
}

TextContent decodeLargeText(std::string bytes, LargeTextDocument& document)
{
    document = LargeTextDocument();
    DecodedBytes decoded = decodeBytes(bytes, EightBitText::Windows1252);
    if (decoded.content == TextContent::Binary)
        return TextContent::Binary;
    // Text that is UTF-8 already is kept as read: no copy of the file.
    std::string text = decoded.converted ? std::move(decoded.text) : std::move(bytes);
    const std::size_t from = decoded.converted ? 0 : decoded.from;
    document.encoding = decoded.encoding;
    document.lineEnd = lineEndOf(std::string_view(text).substr(from));
    document.lines = TextLines::Split(std::move(text), from);
    return TextContent::Text;
}

std::string encodeText(const TextDocument& document)
{
    const std::string_view lineEnd = document.lineEnd == LineEnd::Lf ? "\n" : "\r\n";
    std::size_t size = 0;
    for (const std::string& line : document.lines)
        size += line.size() + lineEnd.size();
    std::string body;
    body.reserve(size + kUtf8Mark.size());
    if (document.encoding == TextEncoding::Utf8Bom)
        body += kUtf8Mark;
    for (const std::string& line : document.lines) {
        body += line;
        body += lineEnd;
    }
    switch (document.encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return body;
    case TextEncoding::Utf16LE:
        return std::string(kUtf16LEMark) + utf8ToUtf16(body, false);
    case TextEncoding::Utf16BE:
        return std::string(kUtf16BEMark) + utf8ToUtf16(body, true);
    case TextEncoding::Windows1252:
        return utf8ToWindows1252(body);
    }
    return body;
}

// Every conversion works character by character, and a line end is the same
// characters in every line, so a line at a time gives encodeText's bytes.
void encodeLargeText(const LargeTextDocument& document, const std::function<void(std::string_view)>& put)
{
    const std::string_view lineEnd = document.lineEnd == LineEnd::Lf ? "\n" : "\r\n";
    switch (document.encoding) {
    case TextEncoding::Utf8Bom:
        put(kUtf8Mark);
        [[fallthrough]];
    case TextEncoding::Utf8:
        for (const std::string_view line : document.lines) {
            put(line);
            put(lineEnd);
        }
        return;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool bigEndian = document.encoding == TextEncoding::Utf16BE;
        put(bigEndian ? kUtf16BEMark : kUtf16LEMark);
        const std::string end = utf8ToUtf16(lineEnd, bigEndian);
        for (const std::string_view line : document.lines) {
            put(utf8ToUtf16(line, bigEndian));
            put(end);
        }
        return;
    }
    case TextEncoding::Windows1252:
        for (const std::string_view line : document.lines) {
            put(utf8ToWindows1252(line));
            put(lineEnd);
        }
        return;
    }
}

std::optional<char32_t> unencodableCharacter(std::string_view text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = nextCharacter(text, i);
        if (!cp)
            return kReplacement;
        if (!windows1252Byte(*cp))
            return *cp;
    }
    return std::nullopt;
}

std::string unencodableReason(char32_t character, TextEncoding encoding)
{
    std::string shown;
    appendUtf8(shown, character);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return "the character \"" + shown + "\" (" + code + ") does not exist in " + encodingName(encoding);
}

} // namespace platform
