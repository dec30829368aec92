/*
 * Checks the splitter TNewCSV. A table of texts, each with its separator and expected fields, goes
 * through SetSeparator and then SetSourceString, and the fields, their count and the kept text are
 * compared. Single tests check a new splitter, a written field list that is ignored, a separator
 * or quote character that only acts from the next SetSourceString, and a long text that still
 * gives the right count.
 */
#include "support/NewCSV.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

// One table row: name becomes the suffix of the generated test's name through the lambda at the
// instantiation, and fields is the exact list expected, empty fields included.
struct SplitCase {
    const char* name;
    std::string separator;
    std::string text;
    Fields fields;
};

class SplitTable : public testing::TestWithParam<SplitCase> {};

// The separator is set before the text because the split happens when the text is written, as
// ChangingSeparatorOrQuoteWaitsForTheNextSplit shows.
TEST_P(SplitTable, SplitsOutsideQuotes)
{
    const SplitCase& c = GetParam();
    TNewCSV csv;
    csv.SetSeparator(c.separator);
    csv.SetSourceString(c.text);
    EXPECT_EQ(csv.FieldList(), c.fields);
    EXPECT_EQ(csv.FieldCount(), static_cast<int>(c.fields.size()));
    EXPECT_EQ(csv.SourceString(), c.text);
}

// The rows pin the rules. A quote toggles quoting anywhere in a field and is dropped, so
// "a\"b,c\"d" gives ab,cd. A doubled quote inside quotes gives one quote, but outside it opens and
// closes at once, so "a\"\"b" gives ab. An unclosed quote runs to the end. Only a one-byte
// separator splits, so ", ", "" and a two-byte UTF-8 character never do. Empty text gives one
// empty field, and nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(
    NewCSV, SplitTable,
    testing::Values(
        SplitCase{"Empty", ",", "", {""}},
        SplitCase{"Two", ",", "a,b", {"a", "b"}},
        SplitCase{"TrailingSeparator", ",", "a,", {"a", ""}},
        SplitCase{"LeadingSeparator", ",", ",a", {"", "a"}},
        SplitCase{"DoubleSeparator", ",", "a,,b", {"a", "", "b"}},
        SplitCase{"QuotedSeparator", ",", "\"x,y\",z", {"x,y", "z"}},
        SplitCase{"DoubledQuoteInsideQuotes", ",", "\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        SplitCase{"QuotesAnywhere", ",", "a\"b,c\"d", {"ab,cd"}},
        SplitCase{"TwoQuotesAlone", ",", "\"\"", {""}},
        SplitCase{"OneQuoteAlone", ",", "\"", {""}},
        SplitCase{"UnclosedQuote", ",", "\"a,b", {"a,b"}},
        SplitCase{"DoubledQuoteOutsideQuotesLeavesNothing", ",", "a\"\"b,c", {"ab", "c"}},
        SplitCase{"QuoteAtEndInsideQuotes", ",", "\"a\"\"", {"a\""}},
        SplitCase{"BlankSeparator", " ", "255 250 250", {"255", "250", "250"}},
        SplitCase{"TwoBlanks", " ", "255  250", {"255", "", "250"}},
        SplitCase{"TwoByteSeparatorNeverMatches", ", ", "a, b", {"a, b"}},
        SplitCase{"EmptySeparatorNeverMatches", "", "a, b", {"a, b"}},
        SplitCase{"NonAsciiSeparatorNeverMatches", "\xC3\xA9", "a\xC3\xA9" "b", {"a\xC3\xA9" "b"}},
        SplitCase{"Utf8Name", ",", "Caf\xC3\xA9,1 2 3", {"Caf\xC3\xA9", "1 2 3"}},
        SplitCase{"NoTrimming", ",", " a , b ", {" a ", " b "}},
        SplitCase{"ListLine", ",", "\"Red, dark\",139 0 0", {"Red, dark", "139 0 0"}},
        SplitCase{"NulByteIsData", ",", std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Even with no text, the splitter reports one empty field, a comma separator and the double quote.
TEST(NewCSV, NewSplitterHoldsOneEmptyField)
{
    const TNewCSV csv;
    EXPECT_EQ(csv.FieldCount(), 1);
    EXPECT_EQ(csv.FieldList(), Fields{""});
    EXPECT_EQ(csv.SourceString(), "");
    EXPECT_EQ(csv.Separator(), ",");
    EXPECT_EQ(csv.DQ(), '"');
}

// SetFieldList is ignored: the fields still come from the last source text.
TEST(NewCSV, WritingFieldListChangesNothing)
{
    TNewCSV csv;
    csv.SetSourceString("a,b");
    csv.SetFieldList({"x", "y", "z"});
    EXPECT_EQ(csv.FieldList(), (Fields{"a", "b"}));
    EXPECT_EQ(csv.FieldCount(), 2);
}

// The new separator and quote leave the current fields alone. On the next text 'x y' is quoted and
// the blank splits, while the double quote is now plain data and stays in z,"w.
TEST(NewCSV, ChangingSeparatorOrQuoteWaitsForTheNextSplit)
{
    TNewCSV csv;
    csv.SetSourceString("a b,c");
    csv.SetSeparator(" ");
    csv.SetDQ('\'');
    EXPECT_EQ(csv.FieldList(), (Fields{"a b", "c"}));
    EXPECT_EQ(csv.FieldCount(), 2);
    csv.SetSourceString("'x y' z,\"w");
    EXPECT_EQ(csv.FieldList(), (Fields{"x y", "z,\"w"}));
}

TEST(NewCSV, EveryWriteSplitsAgain)
{
    TNewCSV csv;
    csv.SetSourceString("a,b");
    csv.SetSeparator(";");
    csv.SetSourceString("a,b");  // the same text, split by the new separator
    EXPECT_EQ(csv.FieldList(), Fields{"a,b"});
    EXPECT_EQ(csv.FieldCount(), 1);
    // Empty text resets the result to one empty field, not to none.
    csv.SetSourceString("");
    EXPECT_EQ(csv.FieldList(), Fields{""});
}

// Each piece is "n,""i", which gives n," and then the digits as one field. Every piece ends in a
// comma, so 200000 pieces give 200001 fields, the last one empty.
TEST(NewCSV, HugeTextSplitsInOnePass)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "\"n,\"\"" + std::to_string(i) + "\",";
    TNewCSV csv;
    csv.SetSourceString(text);
    ASSERT_EQ(csv.FieldCount(), 200001);
    EXPECT_EQ(csv.FieldList()[12345], "n,\"12345");
    EXPECT_EQ(csv.FieldList().back(), "");
}

} // namespace
