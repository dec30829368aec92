// The text codec on any bytes: decoding never fails (binary content
// is refused and leaves the document empty), and a document written in the
// encoding and with the line ends it was read in reads back as the same
// lines, as text, with the same line ends. The second encoding must also
// give the very same bytes as the first, or the program would change a file
// a little more with every save.

#include "FuzzSupport.h"

#include "base/TextCodec.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::TextDocument read;
    if (platform::decodeText(fuzzsupport::AsText(data, size), read) == platform::TextContent::Binary) {
        FUZZ_REQUIRE(read.lines.empty());
        return 0;
    }
    for (const std::string& line : read.lines)
        FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos);

    const std::string saved = platform::encodeText(read);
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
