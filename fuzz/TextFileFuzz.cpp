// The text codec on any bytes: decoding never fails (binary content
// is refused and leaves the document empty), and a document written in the
// encoding and with the line ends it was read in reads back as the same
// lines, as text, with the same line ends. The second encoding must also
// give the very same bytes as the first, or the program would change a file
// a little more with every save. A large document reads the same bytes
// into the same lines, and writes them back as the same bytes.

#include "FuzzSupport.h"

#include "base/TextCodec.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzsupport::AsText(data, size);
    platform::TextDocument read;
    const platform::TextContent content = platform::decodeText(bytes, read);
    FUZZ_REQUIRE(platform::contentOf(bytes) == content);
    platform::LargeTextDocument large;
    FUZZ_REQUIRE(platform::decodeLargeText(std::string(bytes), large) == content);
    if (content == platform::TextContent::Binary) {
        FUZZ_REQUIRE(read.lines.empty());
        FUZZ_REQUIRE(large.lines.empty());
        return 0;
    }
    FUZZ_REQUIRE(large.lines == read.lines);
    FUZZ_REQUIRE(large.encoding == read.encoding);
    FUZZ_REQUIRE(large.lineEnd == read.lineEnd);
    for (const std::string& line : read.lines)
        FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos);

    const std::string saved = platform::encodeText(read);
    std::string savedLarge;
    platform::encodeLargeText(large, [&](std::string_view piece) { savedLarge += piece; });
    FUZZ_REQUIRE(savedLarge == saved);
    platform::TextDocument reread;
    FUZZ_REQUIRE(platform::decodeText(saved, reread) == platform::TextContent::Text);
    FUZZ_REQUIRE(reread.encoding == read.encoding);
    FUZZ_REQUIRE(reread.lineEnd == read.lineEnd);
    FUZZ_REQUIRE(reread.lines == read.lines);
    FUZZ_REQUIRE(platform::encodeText(reread) == saved);

    // The lines joined by lone LFs cut into the same lines.
    std::string joined;
    for (const std::string& line : read.lines)
        joined += line + "\n";
    FUZZ_REQUIRE(platform::splitLines(joined) == read.lines);
    return 0;
}
