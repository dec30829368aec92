#include "base/IniLines.h"

#include "base/RuntimeText.h"

namespace inilines {

namespace {

// Walks the lines and tells, for each entry, whether it lies inside the
// section; the callback returns true to stop.
template <typename Visit>
void forEachEntryOf(const std::vector<std::string>& lines, std::string_view section, Visit visit)
{
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines[i]);
        if (parsed.kind == LineKind::Header)
            inside = namesMatch(parsed.name, section);
        else if (parsed.kind == LineKind::Entry && inside && visit(i, parsed))
            return;
    }
}

} // namespace

std::string upperCaseAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool namesMatch(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && upperCaseAscii(a) == upperCaseAscii(b);
}

ParsedLine parseLine(std::string_view line)
{
    ParsedLine parsed;
    const std::string trimmed = platform::Trim(line);
    if (trimmed.empty())
        return parsed;
    if (trimmed.front() == '[') {
        parsed.kind = LineKind::Header;
        const std::size_t close = trimmed.find(']');
        if (close != std::string::npos)
            parsed.name = platform::Trim(std::string_view(trimmed).substr(1, close - 1));
        return parsed;
    }
    parsed.kind = LineKind::Entry;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos) {
        parsed.value = trimmed;
    } else {
        parsed.name = platform::Trim(std::string_view(trimmed).substr(0, equals));
        parsed.value = platform::Trim(std::string_view(trimmed).substr(equals + 1));
    }
    return parsed;
}

std::optional<std::string> findValue(const std::vector<std::string>& lines, std::string_view section,
                                     std::string_view ident)
{
    std::optional<std::string> found;
    forEachEntryOf(lines, section, [&](std::size_t, const ParsedLine& entry) {
        if (!namesMatch(entry.name, ident))
            return false;
        found = entry.value;
        return true;
    });
    return found;
}

void setValue(std::vector<std::string>& lines, std::string_view section, std::string_view ident,
              std::string_view value)
{
    const std::string newLine = std::string(ident) + "=" + std::string(value);
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines[i]);
        if (parsed.kind == LineKind::Header) {
            if (namesMatch(parsed.name, section)) {
                inside = true;
            } else if (inside) {
                // The first block ends here: the entry goes after its blank lines.
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), newLine);
                return;
            }
        } else if (parsed.kind == LineKind::Entry && inside && namesMatch(parsed.name, ident)) {
            lines[i] = parsed.name + "=" + std::string(value);
            return;
        }
    }
    if (!inside)
        lines.push_back("[" + platform::Trim(section) + "]");
    lines.push_back(newLine);
}

std::vector<std::string> sectionKeys(const std::vector<std::string>& lines, std::string_view section)
{
    std::vector<std::string> keys;
    forEachEntryOf(lines, section, [&](std::size_t, const ParsedLine& entry) {
        if (entry.name.empty())
            return false;
        for (const std::string& key : keys)
            if (namesMatch(key, entry.name))
                return false;
        keys.push_back(entry.name);
        return false;
    });
    return keys;
}

bool sectionExists(const std::vector<std::string>& lines, std::string_view section)
{
    for (const std::string& line : lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Header && namesMatch(parsed.name, section))
            return true;
    }
    return false;
}

bool eraseSection(std::vector<std::string>& lines, std::string_view section)
{
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    bool inside = false;
    bool removed = false;
    for (std::string& line : lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Header)
            inside = namesMatch(parsed.name, section);
        if (inside)
            removed = true;
        else
            kept.push_back(std::move(line));
    }
    lines = std::move(kept);
    return removed;
}

} // namespace inilines
