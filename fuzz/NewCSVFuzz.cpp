// The field splitter on any text: the fields it gives, joined again with
// quoting, split into the same fields. Both ways of quoting are checked:
// every field between quotes, and only the fields that hold the separator
// or the quote.
//
// The first input byte picks the separator and the quote, the rest is the
// text.

#include "FuzzSupport.h"

#include "support/NewCSV.h"

#include <array>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& field, char dq)
{
    std::string out(1, dq);
    for (const char c : field) {
        out += c;
        if (c == dq)
            out += dq;
    }
    return out + dq;
}

std::string Joined(const std::vector<std::string>& fields, char separator, char dq, bool always)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += separator;
        const std::string& field = fields[i];
        const bool needs = field.find(separator) != std::string::npos || field.find(dq) != std::string::npos;
        out += always || needs ? Quoted(field, dq) : field;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Mostly the separators the program uses; sometimes any byte, an empty
    // or a two-byte separator (which never splits), or another quote.
    static constexpr std::array<const char*, 4> Common = {",", " ", ";", "\t"};
    const std::uint8_t pick = data[0];
    const std::string text(fuzzsupport::AsText(data + 1, size - 1));
    std::string separator;
    switch (pick >> 5) {
    case 0: case 1: case 2: case 3: separator = Common[pick & 3]; break;
    case 4: separator = std::string(1, static_cast<char>(pick & 0x7F)); break;
    case 5: separator = ""; break;
    case 6: separator = ",,"; break;
    default: separator = std::string(1, static_cast<char>(0x80 | (pick & 0x1F))); break;
    }
    const char dq = (pick & 0x10) && (pick >> 5) == 4 ? '\'' : '"';

    TNewCSV csv;
    csv.SetSeparator(separator);
    csv.SetDQ(dq);
    csv.SetSourceString(text);
    const std::vector<std::string> fields = csv.FieldList();
    FUZZ_REQUIRE(csv.FieldCount() == static_cast<int>(fields.size()));
    FUZZ_REQUIRE(!fields.empty());
    FUZZ_REQUIRE(csv.SourceString() == text);

    std::size_t total = 0;
    for (const std::string& field : fields)
        total += field.size();
    FUZZ_REQUIRE(total <= text.size());

    if (separator.size() != 1 || separator[0] == dq) {
        // Nothing can split the text.
        FUZZ_REQUIRE(fields.size() == 1);
        return 0;
    }

    const char sep = separator[0];
    for (const bool always : {true, false}) {
        const std::string again = Joined(fields, sep, dq, always);
        csv.SetSourceString(again);
        FUZZ_REQUIRE(csv.FieldList() == fields);
    }
    return 0;
}
