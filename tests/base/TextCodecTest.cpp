/*
 * Checks the text codec in both directions. decodeText and decodeLargeText turn raw bytes into
 * lines and report the encoding they found, contentOf gives the text-or-binary verdict on its own,
 * and encodeText and encodeLargeText write lines back in the document's encoding and line end.
 * Parameterized tables run each byte string through both kinds of document and compare the
 * verdict, encoding and lines. Further tests check which characters Windows-1252 cannot hold, the
 * message that names such a character, and that valid text survives an encode-decode-encode round
 * trip unchanged.
 */
#include "base/TextCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

// --- Decoding ---------------------------------------------------------------

struct DecodeCase {
    // Also the instance name, through the lambda at the end of the table, so each name must be
    // unique and made only of letters, digits and underscores.
    const char* name;
    std::string bytes;
    // The encoding the decoder must report; Binary cases expect Utf8 here as well.
    TextEncoding encoding;
    Lines lines;
    // The verdict both decodeText and contentOf must return; Binary cases get TextContent::Binary
    // through the Binary helper below.
    TextContent content = TextContent::Text;
    // With Windows1252, bytes that are not valid UTF-8 become one character each; with RawBytes
    // such bytes stay as they are and the encoding is reported as Utf8.
    EightBitText eightBit = EightBitText::Windows1252;
};

// Holds no state; each test reads its case through GetParam().
class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, PicksEncodingAndCutsLines)
{
    // The document starts with a line and an encoding that no case expects, so a pass shows that
    // decodeText replaces both rather than keeping or appending to them, and that a Binary verdict
    // resets it to no lines and Utf8.
    TextDocument doc{{"stale"}, TextEncoding::Utf16BE};
    EXPECT_EQ(decodeText(GetParam().bytes, doc, GetParam().eightBit), GetParam().content);
    EXPECT_EQ(doc.encoding, GetParam().encoding);
    EXPECT_EQ(doc.lines, GetParam().lines);
}

// The same bytes as a large document: the same lines and encoding where
// 8-bit text is Windows-1252, which is the only rule a large document reads by.
TEST_P(DecodeTable, ALargeDocumentGetsTheSameLines)
{
    // contentOf only classifies the bytes, and it runs before the early return, so its verdict
    // must match the decoder's for every case, the RawBytes ones included.
    EXPECT_EQ(contentOf(GetParam().bytes), GetParam().content);
    if (GetParam().eightBit != EightBitText::Windows1252)
        return;  // a large document reads no raw bytes
    // Starts stale for the same reason as the small document in the test above: decodeLargeText
    // must overwrite the lines and the encoding.
    LargeTextDocument doc{{"stale"}, TextEncoding::Utf16BE};
    EXPECT_EQ(decodeLargeText(GetParam().bytes, doc), GetParam().content);
    EXPECT_EQ(doc.encoding, GetParam().encoding);
    EXPECT_EQ(doc.lines, GetParam().lines);
}

using namespace std::string_literals;

// Not text: the document comes back empty.
DecodeCase Binary(const char* name, std::string bytes)
{
    // A failed decode must leave the document empty and marked Utf8, whatever mark the bytes began
    // with.
    return {name, std::move(bytes), TextEncoding::Utf8, {}, TextContent::Binary};
}

// One instance per DecodeCase. MixedBreaks shows how lines are cut: "a\rb\nc\r\nd\n\re" breaks at
// CR, at LF and at CR LF alike, and "\n\r" counts as two breaks, which gives the empty line
// between "d" and "e". A break at the very end ends the last line and starts no new one, so "a\r"
// and "a\r\n" each give one line, while "\n" alone gives a single empty line and "" gives none.
INSTANTIATE_TEST_SUITE_P(
    TextCodec, DecodeTable,
    testing::Values(
        DecodeCase{"Empty", "", TextEncoding::Utf8, {}},
        DecodeCase{"OneLineNoBreak", "abc", TextEncoding::Utf8, {"abc"}},
        DecodeCase{"FinalBreakAddsNoLine", "a\r\n", TextEncoding::Utf8, {"a"}},
        DecodeCase{"OnlyABreak", "\n", TextEncoding::Utf8, {""}},
        DecodeCase{"BlankLastLineKept", "a\r\n\r\n", TextEncoding::Utf8, {"a", ""}},
        DecodeCase{"MixedBreaks", "a\rb\nc\r\nd\n\re", TextEncoding::Utf8, {"a", "b", "c", "d", "", "e"}},
        DecodeCase{"LoneCRAtEnd", "a\r", TextEncoding::Utf8, {"a"}},
        DecodeCase{"Utf8Mark", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\nx", TextEncoding::Utf8Bom, {"Caf\xC3\xA9", "x"}},
        DecodeCase{"Utf8MarkOnly", "\xEF\xBB\xBF", TextEncoding::Utf8Bom, {}},
        // Part of a mark is no mark; not being UTF-8, it is Windows-1252.
        DecodeCase{"PartOfAMarkIsText", "\xEF\xBB" "a", TextEncoding::Windows1252, {"\xC3\xAF\xC2\xBB" "a"}},
        DecodeCase{"Utf16LE", "\xFF\xFE" "a\0\r\0\n\0\xE9\0"s, TextEncoding::Utf16LE, {"a", "\xC3\xA9"}},
        DecodeCase{"Utf16BE", "\xFE\xFF" "\0a\0\r\0b"s, TextEncoding::Utf16BE, {"a", "b"}},
        DecodeCase{"Utf16SurrogatePair", "\xFF\xFE" "\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LE,
                   {"\xF0\x9F\x98\x80"}},
        // Ill-formed UTF-16 without a NUL byte is still read, with U+FFFD.
        DecodeCase{"Utf16LoneSurrogate", "\xFF\xFE" "\x3D\xD8" "ab"s, TextEncoding::Utf16LE,
                   {"\xEF\xBF\xBD\xE6\x89\xA1"}},
        DecodeCase{"Utf16OddByteCount", "\xFF\xFE" "ab" "c"s, TextEncoding::Utf16LE, {"\xE6\x89\xA1\xEF\xBF\xBD"}},
        // FF FE is tried before the others, whatever follows it.
        DecodeCase{"LittleEndianMarkWins", "\xFF\xFE\xFE\xFF"s, TextEncoding::Utf16LE, {"\xEF\xBF\xBE"}},
        // Bytes that are not all valid UTF-8: Windows-1252, one character a byte.
        DecodeCase{"NotUtf8IsWindows1252", "\xFF\x80\xC3(\r\nok", TextEncoding::Windows1252,
                   {"\xC3\xBF\xE2\x82\xAC\xC3\x83(", "ok"}},
        DecodeCase{"Windows1252Letters", "Cr\xE8me,255 253 208\r\nCaf\xE9,1 2 3\nCaf\xE8,4 5 6",
                   TextEncoding::Windows1252,
                   {"Cr\xC3\xA8me,255 253 208", "Caf\xC3\xA9,1 2 3", "Caf\xC3\xA8,4 5 6"}},
        DecodeCase{"Windows1252UndefinedBytes", "\x81\x8D\x8F\x90\x9D\x80", TextEncoding::Windows1252,
                   {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xE2\x82\xAC"}},
        DecodeCase{"Windows1252Punctuation", "\x8A\x9F\x99\x85\x93\x94\xA0", TextEncoding::Windows1252,
                   {"\xC5\xA0\xC5\xB8\xE2\x84\xA2\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D\xC2\xA0"}},
        // A UTF-8 mark in front of Windows-1252 bytes is three characters.
        DecodeCase{"Windows1252AfterAUtf8Mark", "\xEF\xBB\xBF" "\xE9", TextEncoding::Windows1252,
                   {"\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"}},
        // Settings keep such bytes as they are.
        DecodeCase{"RawBytesKeptAsTheyAre", "\xFF\x80\xC3(\r\nok", TextEncoding::Utf8, {"\xFF\x80\xC3(", "ok"},
                   TextContent::Text, EightBitText::RawBytes},
        DecodeCase{"RawBytesBehindAUtf8Mark", "\xEF\xBB\xBF" "caf\xE9", TextEncoding::Utf8Bom, {"caf\xE9"},
                   TextContent::Text, EightBitText::RawBytes},
        DecodeCase{"RawBytesValidUtf8", "caf\xC3\xA9", TextEncoding::Utf8, {"caf\xC3\xA9"}, TextContent::Text,
                   EightBitText::RawBytes},
        DecodeCase{"RawBytesNulByte", "a\0\xFF"s, TextEncoding::Utf8, {}, TextContent::Binary, EightBitText::RawBytes},
        DecodeCase{"RawBytesUtf16", "\xFE\xFF" "\0a"s, TextEncoding::Utf16BE, {"a"}, TextContent::Text,
                   EightBitText::RawBytes},
        // ASCII is checked a word of eight bytes at a time: a byte past the
        // first words counts as much as one in them.
        DecodeCase{"NotUtf8AtTheEndOfTheSecondWord", "Colour,1 2 3 ab\xE9", TextEncoding::Windows1252,
                   {"Colour,1 2 3 ab\xC3\xA9"}},
        DecodeCase{"Utf8AcrossAWord", "abcdefg\xC3\xA9" "abcdefgh\xE2\x82\xAC", TextEncoding::Utf8,
                   {"abcdefg\xC3\xA9" "abcdefgh\xE2\x82\xAC"}},
        DecodeCase{"Utf8CutOffAtTheEnd", "ab\xC3", TextEncoding::Windows1252, {"ab\xC3\x83"}},
        DecodeCase{"OverlongUtf8", "\xC0\xAF", TextEncoding::Windows1252, {"\xC3\x80\xC2\xAF"}},
        // U+FFFD itself and the last characters of UTF-8 are valid UTF-8.
        DecodeCase{"ValidUtf8StaysUtf8", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF\xC3\xA9", TextEncoding::Utf8,
                   {"\xEF\xBF\xBD\xF4\x8F\xBF\xBF\xC3\xA9"}},
        // A NUL byte outside well-formed UTF-16 behind its mark: not text.
        Binary("NulByte", "a\0b\nc"s),
        Binary("NulByteAtTheEnd", "Snow,255 250 250\r\n\0"s),
        Binary("OnlyANulByte", "\0"s),
        Binary("Utf16LEWithoutMark", "S\0n\0o\0w\0,\0" "2\0" "5\0" "5\0 \0" "1\0 \0" "2\0\r\0\n\0"s),
        Binary("Utf16BEWithoutMark", "\0S\0n\0o\0w\0,\0" "2\0 \0" "1\0 \0" "2\0\r\0\n"s),
        Binary("Utf8MarkThenNul", "\xEF\xBB\xBF" "a\0"s),
        Binary("Utf16WithNulCharacter", "\xFF\xFE" "a\0\0\0b\0"s),
        Binary("Utf16BEWithNulCharacter", "\xFE\xFF" "\0\0"s),
        Binary("Utf16LoneSurrogateAndNulBytes", "\xFF\xFE" "\x3D\xD8" "a\0"s),
        Binary("Utf16OddByteCountAndNulBytes", "\xFF\xFE" "a\0b"s)),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// --- Encoding ---------------------------------------------------------------

TEST(TextCodecEncode, EveryLineEndsInCRLFBehindTheMark)
{
    // Every line gets CR LF, the last one too, so an empty document writes nothing and a document
    // of one empty line writes only the break.
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf8}), "a\r\nb\r\n");
    EXPECT_EQ(encodeText({{}, TextEncoding::Utf8}), "");
    EXPECT_EQ(encodeText({{""}, TextEncoding::Utf8}), "\r\n");
    // The UTF-8 mark is written once, ahead of the first line.
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf8Bom}), "\xEF\xBB\xBF" "a\r\n");
    // UTF-16 LE starts with the mark FF FE and then writes every code unit low byte first, breaks
    // included, so CR LF takes four bytes.
    EXPECT_EQ(encodeText({{"a\xC3\xA9"}, TextEncoding::Utf16LE}), "\xFF\xFE" "a\0\xE9\0\r\0\n\0"s);
    // A four-byte UTF-8 character becomes a surrogate pair; big-endian order puts each unit's high
    // byte first after the mark FE FF.
    EXPECT_EQ(encodeText({{"\xF0\x9F\x98\x80"}, TextEncoding::Utf16BE}), "\xFE\xFF" "\xD8\x3D\xDE\x00\0\r\0\n"s);
}

TEST(TextCodecEncode, ALfDocumentEndsEveryLineInLf)
{
    // LineEnd::Lf changes only the break; the mark and the characters are written just as with CR
    // LF.
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf8, LineEnd::Lf}), "a\nb\n");
    EXPECT_EQ(encodeText({{""}, TextEncoding::Utf8, LineEnd::Lf}), "\n");
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf8Bom, LineEnd::Lf}), "\xEF\xBB\xBF" "a\n");
    EXPECT_EQ(encodeText({{"a", "b"}, TextEncoding::Utf16LE, LineEnd::Lf}), "\xFF\xFE" "a\0\n\0b\0\n\0"s);
    EXPECT_EQ(encodeText({{"a"}, TextEncoding::Utf16BE, LineEnd::Lf}), "\xFE\xFF" "\0a\0\n"s);
    // Windows-1252 takes one byte per character, so the two-byte UTF-8 character shrinks to a
    // single byte before the LF.
    EXPECT_EQ(encodeText({{"\xC3\xA9"}, TextEncoding::Windows1252, LineEnd::Lf}), "\xE9\n");
}

TEST(TextCodecEncode, InvalidUtf8BecomesReplacementInUtf16)
{
    // Overlong, surrogate, beyond U+10FFFF and a cut-off sequence.
    const std::string bad = "\xC0\xAF" "\xED\xA0\x80" "\xF4\x90\x80\x80" "\xE2\x82";
    // UTF-16 cannot carry these sequences; decoding the result again shows what was written in
    // their place.
    const std::string encoded = encodeText({{bad}, TextEncoding::Utf16LE});
    TextDocument back;
    ASSERT_EQ(decodeText(encoded, back), TextContent::Text);
    ASSERT_EQ(back.lines.size(), 1u);
    std::string expected;
    // Eleven replacement characters, one for each byte of the bad input: 2 for the overlong form,
    // 3 for the surrogate, 4 for the value past U+10FFFF and 2 for the cut-off sequence.
    for (std::size_t i = 0; i < 11; ++i)
        expected += "\xEF\xBF\xBD";
    EXPECT_EQ(back.lines[0], expected);
}

TEST(TextCodecEncode, Windows1252WritesOneByteACharacter)
{
    // Latin letters are written as their single code-page bytes. The five byte values that
    // Windows-1252 leaves undefined come back in as C1 control characters, and here they go out as
    // the same bytes again. A character the code page lacks becomes one "?" each; this includes
    // U+0080, because byte 0x80 is taken by a different character, as the line above shows.
    EXPECT_EQ(encodeText({{"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e,1 2 3",
                           "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xE2\x82\xAC\xC5\xB8\xC3\xBF"},
                          TextEncoding::Windows1252}),
              "Cr\xE8me br\xFBl\xE9" "e,1 2 3\r\n\x81\x8D\x8F\x90\x9D\x80\x9F\xFF\r\n");
    // What the code page cannot hold (saveTextFile refuses it).
    EXPECT_EQ(encodeText({{"\xCE\xA9mega \xC2\x80"}, TextEncoding::Windows1252}), "?mega ?\r\n");
}

TEST(TextCodecEncode, EveryByteOfAWindows1252FileComesBack)
{
    // Every byte value from 1 to 255 except CR and LF, which makes 253 values on one line; NUL is
    // left out because it would make the bytes binary.
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    }
    bytes += "\r\n";
    TextDocument doc;
    // The run holds bytes that cannot form valid UTF-8, so the decoder must choose Windows-1252
    // and read exactly one line.
    ASSERT_EQ(decodeText(bytes, doc), TextContent::Text);
    EXPECT_EQ(doc.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(doc.lines.size(), 1u);
    // unencodableCharacter returns an empty optional when every character fits, which is what
    // EXPECT_FALSE tests here.
    EXPECT_FALSE(unencodableCharacter(doc.lines[0], TextEncoding::Windows1252));
    // The 253 bytes plus CR LF, 255 in all, come back unchanged, so each byte value decodes to a
    // character that encodes back to that same byte.
    EXPECT_EQ(encodeText(doc), bytes);
}

// A large document's bytes come a line and a line end at a time (behind
// the mark), and join into what encodeText gives.
struct LargeEncodeCase {
    const char* name;
    // The document handed to encodeLargeText.
    LargeTextDocument document;
    // All the pieces the callback received, joined in order; they must equal what encodeText gives
    // for the same document.
    std::string bytes;
    // How many times the callback ran.
    std::size_t pieces;
};

class LargeEncodeTable : public testing::TestWithParam<LargeEncodeCase> {};

TEST_P(LargeEncodeTable, PutsTheBytesALineAtATime)
{
    std::string bytes;
    std::size_t pieces = 0;
    // Collects each piece in the order it arrives and counts the calls.
    encodeLargeText(GetParam().document, [&](std::string_view piece) {
        bytes += piece;
        ++pieces;
    });
    EXPECT_EQ(bytes, GetParam().bytes);
    // The count follows a fixed pattern: one piece for the mark if there is one, then one for each
    // line's text and one for its break, an empty line included. So {"a", "", "b"} gives 6, a
    // marked document with no lines gives 1, and a marked document with one line gives 3.
    EXPECT_EQ(pieces, GetParam().pieces);
}

// The Windows1252 case writes its unencodable character as "?", just as encodeText does, and makes
// 2 lines times 2 pieces = 4 calls.
INSTANTIATE_TEST_SUITE_P(
    TextCodec, LargeEncodeTable,
    testing::Values(
        LargeEncodeCase{"Empty", {{}, TextEncoding::Utf8}, "", 0},
        LargeEncodeCase{"Utf8", {{"a", "", "b"}, TextEncoding::Utf8}, "a\r\n\r\nb\r\n", 6},
        LargeEncodeCase{"Utf8Lf", {{"a", "b"}, TextEncoding::Utf8, LineEnd::Lf}, "a\nb\n", 4},
        LargeEncodeCase{"Utf8MarkOnly", {{}, TextEncoding::Utf8Bom}, "\xEF\xBB\xBF", 1},
        LargeEncodeCase{"Utf8Mark", {{"a"}, TextEncoding::Utf8Bom, LineEnd::Lf}, "\xEF\xBB\xBF" "a\n", 3},
        LargeEncodeCase{"Utf16LE", {{"a\xC3\xA9"}, TextEncoding::Utf16LE}, "\xFF\xFE" "a\0\xE9\0\r\0\n\0"s, 3},
        LargeEncodeCase{"Utf16BELf", {{"\xF0\x9F\x98\x80", "b"}, TextEncoding::Utf16BE, LineEnd::Lf},
                        "\xFE\xFF" "\xD8\x3D\xDE\x00\0\n\0b\0\n"s, 5},
        LargeEncodeCase{"Utf16MarkOnly", {{}, TextEncoding::Utf16LE}, "\xFF\xFE", 1},
        // What the code page cannot hold becomes "?", as in encodeText.
        LargeEncodeCase{"Windows1252", {{"Caf\xC3\xA9", "\xCE\xA9"}, TextEncoding::Windows1252},
                        "Caf\xE9\r\n?\r\n", 4}),
    [](const testing::TestParamInfo<LargeEncodeCase>& info) { return std::string(info.param.name); });

struct UnencodableCase {
    const char* name;
    std::string text;
    TextEncoding encoding;
    // Empty when the encoding holds every character; otherwise the first character it cannot hold.
    std::optional<char32_t> character;
};

class UnencodableTable : public testing::TestWithParam<UnencodableCase> {};

TEST_P(UnencodableTable, FindsTheFirstCharacterTheEncodingCannotHold)
{
    // The scan stops at the first failure: FirstOfTwo holds two unencodable characters and expects
    // only the first. A stray non-UTF-8 byte is reported as U+FFFD, and none of the UTF-8 or
    // UTF-16 cases report anything.
    EXPECT_EQ(unencodableCharacter(GetParam().text, GetParam().encoding), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    TextCodec, UnencodableTable,
    testing::Values(
        UnencodableCase{"Latin", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", TextEncoding::Windows1252, std::nullopt},
        UnencodableCase{"Empty", "", TextEncoding::Windows1252, std::nullopt},
        UnencodableCase{"EuroAndUndefinedBytes", "\xE2\x82\xAC\xC2\x81\xC2\x9D", TextEncoding::Windows1252,
                        std::nullopt},
        UnencodableCase{"Greek", "x\xCE\xA9mega \xE2\x82\xAC", TextEncoding::Windows1252, U'\u03A9'},
        UnencodableCase{"FirstOfTwo", "\xE2\x82\xAD\xCE\xA9", TextEncoding::Windows1252, U'\u20AD'},
        UnencodableCase{"OtherC1Control", "\xC2\x80", TextEncoding::Windows1252, U'\u0080'},
        UnencodableCase{"PastLatin1", "\xC4\x80", TextEncoding::Windows1252, U'\u0100'},
        UnencodableCase{"Emoji", "\xF0\x9F\x8E\xA8", TextEncoding::Windows1252, U'\U0001F3A8'},
        UnencodableCase{"IllFormed", "a\xE9", TextEncoding::Windows1252, U'\uFFFD'},
        UnencodableCase{"Utf8HoldsAll", "\xCE\xA9", TextEncoding::Utf8, std::nullopt},
        UnencodableCase{"Utf8MarkHoldsAll", "\xCE\xA9", TextEncoding::Utf8Bom, std::nullopt},
        UnencodableCase{"Utf16HoldsAll", "\xF0\x9F\x8E\xA8", TextEncoding::Utf16BE, std::nullopt}),
    [](const testing::TestParamInfo<UnencodableCase>& info) { return std::string(info.param.name); });

TEST(TextCodecEncode, TheReasonNamesTheCharacterAndTheEncoding)
{
    // The reason quotes the character itself, then gives its code point in upper-case hex with at
    // least four digits (U+03A9, U+1F3A8), then the name of the encoding.
    EXPECT_EQ(unencodableReason(U'\u03A9', TextEncoding::Windows1252),
              "the character \"\xCE\xA9\" (U+03A9) does not exist in Windows-1252");
    EXPECT_EQ(unencodableReason(U'\U0001F3A8', TextEncoding::Windows1252),
              "the character \"\xF0\x9F\x8E\xA8\" (U+1F3A8) does not exist in Windows-1252");
}

TEST(TextCodecEncode, ValidTextRoundTripsInEveryEncoding)
{
    // The lines hold plain ASCII, an empty line and characters of up to four bytes. Windows-1252
    // is left out of the loop because it cannot hold the four-byte character.
    const Lines lines = {"Snow,255 250 250", "", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8", "[Options]"};
    // Each pass encodes, decodes and encodes again, starting from the same lines.
    for (TextEncoding enc : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const TextDocument doc{lines, enc};
        const std::string bytes = encodeText(doc);
        TextDocument back;
        ASSERT_EQ(decodeText(bytes, back), TextContent::Text);
        // The encoding is found again from the bytes alone: the marks give Utf8Bom and both UTF-16
        // orders, and unmarked valid UTF-8 gives Utf8.
        EXPECT_EQ(back.encoding, enc);
        EXPECT_EQ(back.lines, lines);
        // Re-encoding what was read gives the very same bytes, so a load followed by an unchanged
        // save rewrites nothing.
        EXPECT_EQ(encodeText(back), bytes);
    }
}

} // namespace
