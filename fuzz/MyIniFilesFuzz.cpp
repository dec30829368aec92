// The settings store on any settings file. Every value the store reads
// stays the same after another key is written and the file is read anew,
// and the written key reads back as written. The file the store saves reads
// back as the lines it held.
//
// The first input byte picks which key is written (an existing one or a new
// one, in an existing section or a new one), the rest is the file's bytes.

#include "FuzzSupport.h"

#include "base/TextFile.h"
#include "base/IniLines.h"
#include "support/MyIniFiles.h"

#include <string>
#include <vector>

namespace {

struct Key {
    std::string section;
    std::string ident;
};

// The keys of every section, in file order, as the line rules see them;
// entries before the first header belong to no section and cannot be read.
std::vector<Key> KeysOf(const std::vector<std::string>& lines)
{
    // Each read walks the whole file; enough keys to cover every shape.
    constexpr std::size_t MaxKeys = 64;
    std::vector<Key> keys;
    bool inSection = false;
    std::string section;
    for (const std::string& line : lines) {
        const inilines::ParsedLine parsed = inilines::parseLine(line);
        if (parsed.kind == inilines::LineKind::Header) {
            inSection = true;
            section = parsed.name;
        } else if (parsed.kind == inilines::LineKind::Entry && inSection && keys.size() < MaxKeys) {
            keys.push_back({section, parsed.name});
        }
    }
    return keys;
}

bool SameKey(const Key& a, const Key& b)
{
    return inilines::namesMatch(a.section, b.section) && inilines::namesMatch(a.ident, b.ident);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string fileName = fuzzsupport::ScratchFolder() + "/settings.ini";
    const std::string_view bytes = fuzzsupport::AsText(data + 1, size - 1);
    FUZZ_REQUIRE(platform::saveFileAtomically(fileName, bytes).ok());

    // Settings files keep bytes that are not UTF-8 as they are.
    platform::TextDocument onDisk;
    if (platform::decodeText(bytes, onDisk, platform::EightBitText::RawBytes) == platform::TextContent::Binary) {
        // A settings file that is no text is never written over.
        {
            TIniFile store(fileName);
            FUZZ_REQUIRE(store.Lines().empty());
            store.WriteString("FuzzSection", "FuzzKey", "written value");
        }
        platform::TextDocument unused;
        FUZZ_REQUIRE(platform::loadTextFile(fileName, unused).code == StatusCode::NotText);
        return 0;
    }
    std::vector<Key> keys;
    std::vector<std::string> before;
    Key written{"FuzzSection", "FuzzKey"};
    const std::string value = "written value " + std::to_string(data[0]);
    {
        TIniFile store(fileName);
        FUZZ_REQUIRE(store.Lines() == onDisk.lines);
        keys = KeysOf(store.Lines());
        for (const Key& key : keys)
            before.push_back(store.ReadString(key.section, key.ident, "\x01missing"));

        // An existing named key, a new key in an existing section, or a new
        // section.
        const std::size_t pick = data[0];
        if (!keys.empty() && pick % 3 != 2) {
            const Key& chosen = keys[(pick / 3) % keys.size()];
            written.section = chosen.section;
            if (pick % 3 == 0 && !chosen.ident.empty())
                written.ident = chosen.ident;
        }
        store.WriteString(written.section, written.ident, value);
        FUZZ_REQUIRE(store.ReadString(written.section, written.ident, "") == value);
    }

    TIniFile reread(fileName);
    platform::TextDocument saved;
    FUZZ_REQUIRE(platform::loadTextFile(fileName, saved, platform::EightBitText::RawBytes).ok());
    FUZZ_REQUIRE(saved.encoding == onDisk.encoding);
    FUZZ_REQUIRE(reread.Lines() == saved.lines);
    FUZZ_REQUIRE(reread.ReadString(written.section, written.ident, "") == value);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (SameKey(keys[i], written))
            continue;
        FUZZ_REQUIRE(reread.ReadString(keys[i].section, keys[i].ident, "\x01missing") == before[i]);
    }
    return 0;
}
