/*
 * Builds the lines of new colour lists, either empty or from the colour stack, and writes them to
 * a file. StackColorsText joins one entry per stack slot with "/", and StackEntries splits that
 * text again with the CSV splitter, so both stack builders get the entries as the splitter parses
 * them. New lists are written with UTF-8 encoding. Appending loads the existing file and saves the
 * same document, with its added lines, back over it.
 */
#include "core/NewListFiles.h"

#include "base/RuntimeText.h"
#include "base/TextFile.h"
#include "core/ColorLists.h"
#include "support/NewCSV.h"

#include <utility>

namespace {

const std::string StackEntrySeparator = "/";

// The stack entries as the splitter gives them from StackColorsText.
std::vector<std::string> StackEntries(const StackColorValues& stack, const std::string& nameSeparator,
                                      const std::string& valueSeparator)
{
    TNewCSV splitter;
    splitter.SetSeparator(StackEntrySeparator);
    // The text is built and then split, so an entry is cut wherever the splitter finds a "/"
    // separator.
    splitter.SetSourceString(StackColorsText(stack, nameSeparator, valueSeparator));
    return splitter.FieldList();
}

TStatus SaveNewList(const std::string& fileName, std::vector<std::string> lines)
{
    platform::TextDocument document;
    document.lines = std::move(lines);
    document.encoding = platform::TextEncoding::Utf8;
    return platform::saveTextFile(fileName, document);
}

} // namespace

std::string StackColorsText(const StackColorValues& stack, const std::string& nameSeparator,
                            const std::string& valueSeparator)
{
    std::string text;
    for (std::size_t slot = 0; slot < stack.size(); ++slot) {
        // The slots are named from one: slot 0 becomes "color 1".
        text += ColorEntryLine("color " + std::to_string(slot + 1), nameSeparator,
                               ColorValuePart(stack[slot], valueSeparator));
        // The separator goes only between entries; three slots give "a/b/c" with no "/" after the
        // last one.
        if (slot + 1 < stack.size())
            text += StackEntrySeparator;
    }
    return text;
}

std::vector<std::string> EmptyColorListLines()
{
    return {EmptyColorListLine};
}

std::vector<std::string> StackColorListLines(const StackColorValues& stack, const std::string& nameSeparator,
                                             const std::string& valueSeparator)
{
    std::vector<std::string> lines;
    // Entries for a new list are trimmed; the appended entries below are added as the splitter
    // gives them.
    for (const std::string& entry : StackEntries(stack, nameSeparator, valueSeparator))
        lines.push_back(platform::Trim(entry));
    return lines;
}

std::vector<std::string> AppendStackColorLines(std::vector<std::string> lines, const StackColorValues& stack,
                                               const std::string& nameSeparator,
                                               const std::string& valueSeparator)
{
    for (std::string& entry : StackEntries(stack, nameSeparator, valueSeparator))
        lines.push_back(std::move(entry));
    return lines;
}

TStatus SaveEmptyColorList(const std::string& fileName)
{
    return SaveNewList(fileName, EmptyColorListLines());
}

TStatus SaveStackColorList(const std::string& fileName, const StackColorValues& stack,
                           const std::string& nameSeparator, const std::string& valueSeparator)
{
    return SaveNewList(fileName, StackColorListLines(stack, nameSeparator, valueSeparator));
}

TStatus AppendStackColorsToFile(const std::string& fileName, const StackColorValues& stack,
                                const std::string& nameSeparator, const std::string& valueSeparator)
{
    platform::TextDocument document;
    const platform::FileResult read = platform::loadTextFile(fileName, document);
    // When the file cannot be read, nothing is written and the read's result is returned.
    if (!read.ok())
        return read;
    document.lines = AppendStackColorLines(std::move(document.lines), stack, nameSeparator, valueSeparator);
    // The document keeps the encoding and line ends the load found, so the appended file is
    // written the way it was read.
    return platform::saveTextFile(fileName, document);
}
