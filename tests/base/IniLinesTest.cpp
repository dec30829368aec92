/*
 * These table tests pin down inilines::Document, which holds a settings file as its lines and
 * reads and writes entries in place. setValue writes and findValue reads. sectionKeys,
 * sectionExists, eraseSection and release work on whole sections and on the line list. Section
 * names and keys match when trimmed and without regard to the case of a-z. A key that is missing
 * goes into the first block of its section, and a missing section is appended at the end.
 */
#include "base/IniLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One setValue call: the section, key and value exactly as passed.
struct Write {
    std::string section;
    std::string ident;
    std::string value;
};

// The lines the document starts from, the writes in their order, and the lines expected after all
// of them; operator<< below prints what as the case's name.
struct WriteCase {
    const char* what;
    Lines start;
    std::vector<Write> writes;
    Lines expected;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.what; }

class DocumentWrites : public testing::TestWithParam<WriteCase> {};

// All writes run on one document, so each write sees the lines that the earlier ones added.
TEST_P(DocumentWrites, PutEachEntryWhereTheLineRulesSay)
{
    inilines::Document document(GetParam().start);
    for (const Write& write : GetParam().writes)
        document.setValue(write.section, write.ident, write.value);
    EXPECT_EQ(document.lines(), GetParam().expected);
}

// Example, second row: "options","a","new" finds "  A = old" and writes "A=new". The key keeps the
// case found in the file, but the padding around the key and the value is gone. Third row: b=2
// goes after the blank line that ends [Options], just before [Other]. The last two rows write the
// key "[x", whose line "[x=1" a read takes as a header (see the read table). The expected lines
// show where the later writes land.
INSTANTIATE_TEST_SUITE_P(Table, DocumentWrites, testing::Values(
    WriteCase{"into an empty file", {}, {{"Options", "a", "1"}}, {"[Options]", "a=1"}},
    WriteCase{"replaces the entry, keeping its key as found",
              {"[Options]", "  A = old", "b=2"}, {{"options", "a", "new"}}, {"[Options]", "A=new", "b=2"}},
    WriteCase{"a new key ends the first block, after its blank lines",
              {"[Options]", "a=1", "", "[Other]", "x=1"}, {{"Options", "b", "2"}},
              {"[Options]", "a=1", "", "b=2", "[Other]", "x=1"}},
    WriteCase{"new keys follow each other in the order written",
              {"[Options]", "a=1", "[Other]"}, {{"Options", "b", "2"}, {"Options", "c", "3"}},
              {"[Options]", "a=1", "b=2", "c=3", "[Other]"}},
    WriteCase{"a key written twice is replaced the second time",
              {"[Options]"}, {{"Options", "b", "2"}, {"Options", "B", "3"}}, {"[Options]", "b=3"}},
    WriteCase{"a key only in a later block gets one in the first",
              {"[S]", "a=1", "[T]", "[s]", "k=old"}, {{"S", "k", "new"}},
              {"[S]", "a=1", "k=new", "[T]", "[s]", "k=old"}},
    WriteCase{"the first of two equal keys in the first block is replaced",
              {"[S]", "k=1", "k=2"}, {{"S", "k", "3"}}, {"[S]", "k=3", "k=2"}},
    WriteCase{"a missing section is appended, and takes the next key too",
              {"[A]", "x=1"}, {{"B", "y", "2"}, {"A", "z", "3"}, {"B", "w", "4"}},
              {"[A]", "x=1", "z=3", "[B]", "y=2", "w=4"}},
    WriteCase{"a new section is named trimmed", {}, {{"  Pad ", "k", "v"}}, {"[Pad]", "k=v"}},
    WriteCase{"lines before the first header are in no section",
              {"k=1", "[S]"}, {{"S", "k", "2"}}, {"k=1", "[S]", "k=2"}},
    WriteCase{"a key asked for untrimmed matches no trimmed key",
              {"[S]", "k=1"}, {{"S", " k", "2"}}, {"[S]", "k=1", " k=2"}},
    WriteCase{"an entry that reads as a header still goes into the first block",
              {"[S]", "a=1", "[T]", "b=2"}, {{"S", "[x", "1"}, {"T", "c", "3"}},
              {"[S]", "a=1", "[x=1", "[T]", "b=2", "c=3"}},
    WriteCase{"an entry that reads as a header in a new section",
              {"[S]"}, {{"N", "[x", "1"}, {"", "k", "2"}}, {"[S]", "[N]", "[x=1", "k=2"}}
));

// Lines, section and key to look up, and the value findValue must give, or nullopt when it must
// find none.
struct ReadCase {
    const char* what;
    Lines lines;
    std::string section;
    std::string ident;
    std::optional<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.what; }

class DocumentReads : public testing::TestWithParam<ReadCase> {};

// The document is const, so findValue finds its answer without changing the lines.
TEST_P(DocumentReads, FindTheFirstMatchingEntry)
{
    const inilines::Document document(GetParam().lines);
    EXPECT_EQ(document.findValue(GetParam().section, GetParam().ident), GetParam().expected);
}

// Example, first row: the header " [ oPTIONS ] " and the line "  Zoom =  4 " give "4" for
// "Options","ZOOM", because name, key and value are all trimmed and a-z match either case. Last
// row: the bytes C3 A4 and C3 84 do not match, because only a-z fold.
INSTANTIATE_TEST_SUITE_P(Table, DocumentReads, testing::Values(
    ReadCase{"trimmed, without regard to the case of a-z", {" [ oPTIONS ] ", "  Zoom =  4 "}, "Options", "ZOOM",
             "4"},
    ReadCase{"the first of two blocks", {"[S]", "k=1", "[T]", "k=2", "[S]", "k=3"}, "S", "k", "1"},
    ReadCase{"a later block when the first lacks it", {"[S]", "a=1", "[T]", "k=2", "[s]", "k=3"}, "S", "k", "3"},
    ReadCase{"nothing in another section", {"[S]", "a=1", "[T]", "k=2"}, "S", "k", std::nullopt},
    ReadCase{"nothing before the first header", {"k=1", "[S]"}, "S", "k", std::nullopt},
    ReadCase{"nothing in a missing section", {"[S]", "k=1"}, "T", "k", std::nullopt},
    ReadCase{"the line without = has the empty key", {"[S]", "just text"}, "S", "", "just text"},
    ReadCase{"a header without ] is the empty name", {"[S", "k=1"}, "", "k", "1"},
    ReadCase{"only the first ] ends the name", {"[S]x]", "k=1"}, "S", "k", "1"},
    ReadCase{"not a letter outside a-z", {"[\xC3\xA4]", "k=1"}, "\xC3\x84", "k", std::nullopt}
));

// Reads between the writes see each write, whether the section's keys were
// looked up before or not.
TEST(DocumentWritesAndReads, EachWriteReadsBackAtOnce)
{
    // findValue runs before any write, so the reads after the writes check that each write shows
    // in lookups that were made earlier.
    inilines::Document document({"[S]", "a=1", "[T]", "b=2"});
    EXPECT_EQ(document.findValue("S", "a"), "1");
    document.setValue("S", "c", "3");
    // "s","A" matches the a=1 of [S]. The line becomes "a= 4 ": the found key "a" is kept and the
    // value is written as given, but it reads back trimmed as "4".
    document.setValue("s", "A", " 4 ");
    // There is no [U], so it is appended at the end with its header. The later write of e goes
    // after d.
    document.setValue("U", "d", "5");
    document.setValue("T", "b", "6");
    EXPECT_EQ(document.findValue("S", "c"), "3");
    EXPECT_EQ(document.findValue("S", "a"), "4");
    EXPECT_EQ(document.findValue("u", "D"), "5");
    EXPECT_EQ(document.findValue("T", "b"), "6");
    document.setValue("U", "e", "7");
    EXPECT_EQ(document.findValue("U", "e"), "7");
    EXPECT_EQ(document.lines(), (Lines{"[S]", "a= 4 ", "c=3", "[T]", "b=6", "[U]", "d=5", "e=7"}));
}

TEST(DocumentSections, KeysInFileOrderOnceFromEveryBlock)
{
    // Keys come from both [S] and [s], each once and in file order, with the spelling first seen
    // ("b", not "B"). The blank line and "just text" (the empty key) add none.
    const inilines::Document document({"[S]", "b=1", "", "just text", "A=2", "[T]", "c=3", "[s]", "B=4", "d=5"});
    EXPECT_EQ(document.sectionKeys("s"), (Lines{"b", "A", "d"}));
    EXPECT_TRUE(document.sectionKeys("U").empty());
    EXPECT_TRUE(document.sectionExists("t"));
    EXPECT_FALSE(document.sectionExists("U"));
}

TEST(DocumentSections, EraseRemovesEveryBlockAndKeepsTheRest)
{
    // "k=0" stands before any header, so it belongs to no section and survives the erase.
    inilines::Document document({"k=0", "[S]", "a=1", "[T]", "b=2", "[s]", "c=3", "[U]"});
    EXPECT_TRUE(document.eraseSection("S"));
    EXPECT_EQ(document.lines(), (Lines{"k=0", "[T]", "b=2", "[U]"}));
    // Both blocks are already gone, so the second erase finds nothing and answers false.
    EXPECT_FALSE(document.eraseSection("S"));
    // The blocks after the erased ones are still found.
    document.setValue("U", "d", "4");
    // d lands under [U], so the document still finds the blocks after the lines before them were
    // removed.
    EXPECT_EQ(document.lines(), (Lines{"k=0", "[T]", "b=2", "[U]", "d=4"}));
    EXPECT_EQ(document.findValue("T", "b"), "2");
}

TEST(DocumentLines, ReleaseHandsOverEveryLineAndEmpties)
{
    inilines::Document document({"top", "[S]", "a=1", ""});
    // The trailing empty line counts as a line too.
    EXPECT_EQ(document.lineCount(), 4u);
    // release hands over all four lines and leaves the document empty, so a later lookup finds
    // nothing.
    EXPECT_EQ(document.release(), (Lines{"top", "[S]", "a=1", ""}));
    EXPECT_TRUE(document.empty());
    EXPECT_EQ(document.findValue("S", "a"), std::nullopt);
}

} // namespace
