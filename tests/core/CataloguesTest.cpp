/*
 * Checks the three built-in colour catalogues and the text helpers built on them. The tests pin
 * entry counts, entries at fixed positions, the duplicates each catalogue keeps and the form of
 * its names. They also compare the catalogues with outside references: the X colour database, read
 * from disk when it exists, and Qt's table of CSS colour names. Helpers in the anonymous namespace
 * turn entries into value tuples, find 1-based positions of names, and reduce names to keys so
 * that blanks, letter case and the gray/grey spelling can be ignored. The last tests fix the line
 * format of CatalogueEntryText, CatalogueLines and DesignTimeComboLines.
 */
#include "core/Catalogues.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Values = std::tuple<int, int, int>;

// Packs the three channels into one tuple, so a whole colour is compared in one EXPECT_EQ and
// printed as a unit when it fails.
Values ValuesOf(const CatalogueEntry& e)
{
    return {e.red, e.green, e.blue};
}

// Pairs a catalogue accessor with a file name that serves only as a label in failure messages, so
// the generic loops can say which catalogue broke.
struct NamedCatalogue {
    const char* file;
    std::span<const CatalogueEntry> (*entries)();
};

// Every test that loops over this table covers all three catalogues at once.
const NamedCatalogue AllCatalogues[] = {
    {"colors.txt", ColorsCatalogue},
    {"colorslist.txt", ColorsListCatalogue},
    {"htmlcolorlist.txt", HtmlColorListCatalogue},
};

// 1-based positions of every entry with this name.
std::vector<std::size_t> PositionsOf(std::span<const CatalogueEntry> catalogue, std::string_view name)
{
    std::vector<std::size_t> found;
    // A linear scan that returns an empty vector for an absent name. Index i is shifted by one to
    // match the file's numbering, so the first entry reports 1.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].name == name)
            found.push_back(i + 1);
    return found;
}

// For each entry this rescans the whole catalogue, so the cost grows with the square of its size.
// A name seen twice writes the same position list twice, leaving one key per repeated name, e.g.
// "Alice Blue" -> {1, 149}.
std::map<std::string_view, std::vector<std::size_t>> RepeatedNames(std::span<const CatalogueEntry> catalogue)
{
    std::map<std::string_view, std::vector<std::size_t>> repeated;
    for (const CatalogueEntry& e : catalogue) {
        auto positions = PositionsOf(catalogue, e.name);
        if (positions.size() > 1)
            repeated[e.name] = positions;
    }
    return repeated;
}

// A name in lower case without blanks, as a CSS keyword is written.
std::string Squeezed(std::string_view name)
{
    std::string key;
    // Only spaces and tabs are dropped. The unsigned char cast keeps std::tolower defined for
    // bytes above 127, e.g. "Light Goldenrod Yellow" -> "lightgoldenrodyellow".
    for (char c : name)
        if (c != ' ' && c != '\t')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The X database's own rule for one name: blanks and letter case do not
// count, and "gray" is "grey".
std::string XKey(std::string_view name)
{
    std::string key = Squeezed(name);
    // The search resumes at the replaced spot. "grey" has the same length and no longer matches,
    // so the loop moves on, e.g. "Dark Slate Gray 4" -> "darkslategrey4".
    for (std::size_t at = key.find("gray"); at != std::string::npos; at = key.find("gray", at))
        key.replace(at, 4, "grey");
    return key;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool HasDigit(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), IsDigit);
}

bool IsNumber(std::string_view word)
{
    // An empty word is never a number. This is how a shade suffix such as "4" is recognised.
    return !word.empty() && std::all_of(word.begin(), word.end(), IsDigit);
}

// "Goldenrod", not "goldenrod" nor "GoldenRod".
bool IsCapitalised(std::string_view word)
{
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    // ASCII letters only. A single capital letter passes, while "GoldenRod" fails because its
    // inner 'R' is not lower case.
    return !word.empty() && word[0] >= 'A' && word[0] <= 'Z'
        && std::all_of(word.begin() + 1, word.end(), isLower);
}

} // namespace

TEST(Catalogues, HaveTheirEntryCounts)
{
    EXPECT_EQ(ColorsCatalogue().size(), 191u);
    EXPECT_EQ(ColorsListCatalogue().size(), 455u);
    EXPECT_EQ(HtmlColorListCatalogue().size(), 142u);
}

TEST(Catalogues, StartAndEndWithTheirKnownEntries)
{
    struct Case {
        std::span<const CatalogueEntry> catalogue;
        std::string_view firstName;
        Values first;
        std::string_view lastName;
        Values last;
    };
    const Case cases[] = {
        {ColorsCatalogue(), "Alice Blue", {240, 248, 255}, "Violet Red Pale", {219, 112, 147}},
        {HtmlColorListCatalogue(), "Indian Red", {205, 92, 92}, "Black", {0, 0, 0}},
        {ColorsListCatalogue(), "Snow", {255, 250, 250}, "Light Green", {144, 238, 144}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.catalogue.front().name, c.firstName);
        EXPECT_EQ(ValuesOf(c.catalogue.front()), c.first) << c.firstName;
        EXPECT_EQ(c.catalogue.back().name, c.lastName);
        EXPECT_EQ(ValuesOf(c.catalogue.back()), c.last) << c.lastName;
    }
}

TEST(Catalogues, NoNameHoldsTheSplitSeparatorACommaOrAQuote)
{
    // The writers join the entries at "/" and split them again, and the lines
    // are read back at ","; a name with one of these would break a line.
    for (const NamedCatalogue& c : AllCatalogues) {
        for (const CatalogueEntry& e : c.entries()) {
            EXPECT_EQ(e.name.find_first_of("/,\""), std::string_view::npos) << c.file << ": " << e.name;
            // Beyond the separators, each name must be non-empty and have no blank at either end.
            // Inner blanks, such as the double blank in "Dark Orange  3", are allowed.
            EXPECT_FALSE(e.name.empty()) << c.file;
            EXPECT_NE(e.name.front(), ' ') << c.file << ": " << e.name;
            EXPECT_NE(e.name.back(), ' ') << c.file << ": " << e.name;
        }
    }
}

TEST(Catalogues, ValuesAreBytes)
{
    // Each channel is checked on its own, and the failing value is printed beside the name.
    for (const NamedCatalogue& c : AllCatalogues)
        for (const CatalogueEntry& e : c.entries())
            for (int v : {e.red, e.green, e.blue})
                EXPECT_TRUE(v >= 0 && v <= 255) << c.file << ": " << e.name << " " << v;
}

TEST(Catalogues, KeepTheirDuplicateRowsAndNoOthers)
{
    using Repeats = std::map<std::string_view, std::vector<std::size_t>>;
    // Positions here are 1-based, as PositionsOf reports them.
    EXPECT_EQ(RepeatedNames(ColorsCatalogue()), (Repeats{{"Alice Blue", {1, 149}}}));
    EXPECT_EQ(RepeatedNames(HtmlColorListCatalogue()),
              (Repeats{{"Light Salmon", {5, 16}}, {"Medium Slate Blue", {50, 92}}}));
    EXPECT_EQ(RepeatedNames(ColorsListCatalogue()), Repeats{});

    // The same duplicates in 0-based indices: position 149 is index 148. Each repeated name must
    // carry identical values in both rows.
    EXPECT_EQ(ValuesOf(ColorsCatalogue()[0]), ValuesOf(ColorsCatalogue()[148]));
    EXPECT_EQ(ValuesOf(HtmlColorListCatalogue()[4]), ValuesOf(HtmlColorListCatalogue()[15]));
    EXPECT_EQ(ValuesOf(HtmlColorListCatalogue()[49]), ValuesOf(HtmlColorListCatalogue()[91]));
}

TEST(ColorsCatalogue, HoldsItsEntriesAcrossTheHues)
{
    struct Case {
        std::size_t position; // 1-based, as in the file
        std::string_view name;
        Values values;
    };
    const Case cases[] = {
        {8, "Gainsboro", {220, 220, 220}},
        {26, "Titanium White", {252, 255, 240}},
        {31, "Cold Grey", {128, 138, 135}},
        {52, "Indian Red", {176, 23, 31}},
        {76, "Greenish Umber", {255, 61, 13}},
        {91, "Cadmium Red Light", {255, 3, 13}},
        {109, "Light Goldenrod", {238, 221, 130}},
        {133, "Sea Green Dark", {143, 188, 143}},
        {135, "Sea Green Light", {32, 178, 170}},
        {158, "Indigo", {46, 8, 84}},
        {175, "Ultramarine", {18, 10, 143}},
        {184, "Purple", {160, 32, 240}},
        {189, "Violet Red", {208, 32, 144}},
    };
    for (const Case& c : cases) {
        // Converts the file's 1-based numbering to a span index.
        const CatalogueEntry& e = ColorsCatalogue()[c.position - 1];
        EXPECT_EQ(e.name, c.name) << "entry " << c.position;
        EXPECT_EQ(ValuesOf(e), c.values) << c.name;
    }
}

TEST(ColorsListCatalogue, HasBaseNamesThenShadesThenGreysThenTheLastSix)
{
    auto list = ColorsListCatalogue();
    // ASSERT ends the test on a wrong size, so the fixed indices below stay inside the span.
    ASSERT_EQ(list.size(), 455u);

    // 128 base names from "Snow" to "Thistle", none with a number.
    EXPECT_EQ(list[127].name, "Thistle");
    for (std::size_t i = 0; i < 128; ++i)
        EXPECT_FALSE(HasDigit(list[i].name)) << list[i].name;

    // Entries 26 to 33, with the Gray and Grey spellings exactly as stored.
    const std::string_view basesFrom26[] = {"White", "Black", "Dark Slate Gray", "Dim Grey",
                                            "Slate Grey", "Light Slate Gray", "Grey", "Light Gray"};
    for (std::size_t i = 0; i < std::size(basesFrom26); ++i)
        EXPECT_EQ(list[25 + i].name, basesFrom26[i]) << "entry " << 26 + i;

    // 312 shades: 78 names, each with its shades 1 to 4 in a row.
    EXPECT_EQ(list[128].name, "Snow 1");
    EXPECT_EQ(list[439].name, "Thistle 4");
    // Groups of four from index 128 to 439: (440 - 128) / 4 = 78 groups. Comparing XKey forms
    // ignores spacing and gray/grey. For example, "Deep Sky Blu e3" becomes "deepskyblue3", and
    // the stem is taken from the shade-1 key minus its last digit, so "Snow 1" -> "snow1" ->
    // "snow", and the group must read snow1 to snow4.
    for (std::size_t i = 128; i < 440; i += 4) {
        const std::string key = XKey(list[i].name);
        // ASSERT stops the test if a group does not open with shade 1, since the stem would then
        // be wrong for all four rows.
        ASSERT_EQ(key.back(), '1') << list[i].name;
        const std::string stem = key.substr(0, key.size() - 1);
        for (std::size_t shade = 0; shade < 4; ++shade)
            EXPECT_EQ(XKey(list[i + shade].name), stem + std::to_string(shade + 1)) << list[i + shade].name;
    }

    // The 15 entries from index 440 up to the last one, 454.
    const std::string_view tail[] = {"Grey 11", "Grey 21", "Grey 31", "Grey 41", "Grey 51",
                                     "Grey 61", "Grey 71", "Gray 81", "Gray 91", "Dark Grey",
                                     "Dark Blue", "Dark Cyan", "Dark Magenta", "Dark Red",
                                     "Light Green"};
    for (std::size_t i = 0; i < std::size(tail); ++i)
        EXPECT_EQ(list[440 + i].name, tail[i]) << "entry " << 441 + i;
}

TEST(ColorsListCatalogue, KeepsItsOddlyWrittenNames)
{
    auto list = ColorsListCatalogue();
    // Index 362 counted from zero, the file's line 363.
    EXPECT_EQ(list[362].name, "Dark Orange  3");
    EXPECT_EQ(ValuesOf(list[362]), (Values{205, 102, 0}));

    // Each irregular spelling is present exactly once.
    const std::string_view odd[] = {"Med Spring Green", "Ligh tGoldenrod", "Viole tRed",
                                    "Bisque4", "Deep Sky Blu e3", "Sky Blu e4", "Khaki4",
                                    "Sienna4", "Burlywoo d4", "Slate Gray 1", "Dark Slate Gray 4"};
    for (std::string_view name : odd)
        EXPECT_EQ(PositionsOf(list, name).size(), 1u) << name;

    // The regular forms of those names are absent, and so are some names that X lists. The
    // catalogue has "Navy Blue" and "Khaki 1" instead, as checked below.
    const std::string_view absent[] = {"Navy", "Khaki", "Medium Spring Green", "Light Goldenrod",
                                       "Violet Red", "Dark Orange 3", "Grey 0", "Grey 50",
                                       "Gray 100", "Debian Red"};
    for (std::string_view name : absent)
        EXPECT_TRUE(PositionsOf(list, name).empty()) << name;

    EXPECT_EQ(PositionsOf(list, "Navy Blue").size(), 1u);
    EXPECT_EQ(PositionsOf(list, "Khaki 1").size(), 1u);
}

TEST(ColorsListCatalogue, WritesOtherNamesAsCapitalisedWordsAndANumber)
{
    // Names exempt from the word-form rule. "Dark Orange  3" is here because its double blank
    // would fail the rebuild check.
    const std::set<std::string_view> odd = {"Ligh tGoldenrod", "Viole tRed", "Bisque4",
                                            "Deep Sky Blu e3", "Sky Blu e4", "Khaki4",
                                            "Sienna4", "Burlywoo d4", "Dark Orange  3"};
    for (const CatalogueEntry& e : ColorsListCatalogue()) {
        if (odd.count(e.name))
            continue;
        // Stream extraction splits at any run of whitespace. Rebuilding with single blanks and
        // comparing with the original therefore catches doubled or edge blanks.
        std::istringstream words{std::string(e.name)};
        std::string word, rebuilt;
        bool numbered = false;
        while (words >> word) {
            // Each word resets the flag. A number followed by another word fails here, so a number
            // may only end a name, as in "Grey 11".
            EXPECT_FALSE(numbered) << e.name << ": the number comes last";
            numbered = IsNumber(word);
            EXPECT_TRUE(numbered || IsCapitalised(word)) << e.name;
            rebuilt += (rebuilt.empty() ? "" : " ") + word;
        }
        EXPECT_EQ(rebuilt, e.name) << "single blanks only";
    }
}

TEST(ColorsListCatalogue, MatchesTheInstalledXColourDatabase)
{
    std::ifstream rgb("/usr/share/X11/rgb.txt");
    // Skipping lets the test pass on machines without the file instead of failing.
    if (!rgb)
        GTEST_SKIP() << "no X colour database on this machine";

    // First appearance of every name, with its values and its position.
    std::map<std::string, std::pair<Values, int>> database;
    std::string line;
    int position = 0;
    while (std::getline(rgb, line)) {
        // Blank lines and lines starting with '!' are ignored, as are lines that do not begin with
        // three integers.
        if (line.empty() || line[0] == '!')
            continue;
        std::istringstream fields(line);
        int r, g, b;
        if (!(fields >> r >> g >> b))
            continue;
        std::string name;
        // The rest of the line, leading blanks included, is the name. XKey removes those blanks.
        std::getline(fields, name);
        // try_emplace keeps the first line for a key, so a later gray/grey twin does not replace
        // it. The position argument is evaluated on every parsed line, whether or not it is
        // inserted.
        database.try_emplace(XKey(name), Values{r, g, b}, position++);
    }
    ASSERT_FALSE(database.empty());

    int previous = -1;
    for (const CatalogueEntry& e : ColorsListCatalogue()) {
        std::string key = XKey(e.name);
        // The catalogue's abbreviated "Med Spring Green" is looked up under the database's full
        // key.
        if (key == "medspringgreen")
            key = "mediumspringgreen";
        auto found = database.find(key);
        ASSERT_NE(found, database.end()) << e.name;
        EXPECT_EQ(ValuesOf(e), found->second.first) << e.name;
        // Positions must rise strictly, so the catalogue follows the database's order. previous
        // starts at -1, so the first entry may sit anywhere.
        EXPECT_GT(found->second.second, previous) << e.name << " is out of the database's order";
        previous = found->second.second;
    }
}

TEST(HtmlColorListCatalogue, HoldsTheCssValuesExceptDarkSeaGreen)
{
    // Qt 6.4 predates rebeccapurple in its table of CSS names.
    const std::map<std::string, Values> missingFromQt = {{"rebeccapurple", {102, 51, 153}}};

    std::set<std::string> keywords;
    for (const CatalogueEntry& e : HtmlColorListCatalogue()) {
        std::string key = Squeezed(e.name);
        // "Medium Pring Green" squeezes to "mediumpringgreen" and is counted as the CSS keyword.
        if (key == "mediumpringgreen")
            key = "mediumspringgreen";
        keywords.insert(key);

        // Dark Sea Green is pinned to its own values instead of Qt's. Its key was already inserted
        // above, so it still counts in the keyword comparison at the end.
        if (e.name == "Dark Sea Green") {
            EXPECT_EQ(ValuesOf(e), (Values{143, 188, 139}));
            continue;
        }
        // An unknown name yields an invalid QColor, which sends the lookup to the fallback table.
        const QColor css = QColor::fromString(QString::fromStdString(key));
        Values expected;
        if (css.isValid())
            expected = {css.red(), css.green(), css.blue()};
        else if (auto known = missingFromQt.find(key); known != missingFromQt.end())
            expected = known->second;
        else
            FAIL() << e.name << " is no CSS colour keyword";
        EXPECT_EQ(ValuesOf(e), expected) << e.name;
    }

    // Every CSS keyword but tomato and the seven written with "grey".
    std::set<std::string> css;
    // Starts from Qt's names without "transparent" and adds rebeccapurple. Each erase must remove
    // exactly one name, which proves these keywords are in the set. The catalogue's keys, where
    // duplicate rows collapse, must then equal exactly what remains.
    for (const QString& name : QColor::colorNames())
        if (name != "transparent")
            css.insert(name.toStdString());
    css.insert("rebeccapurple");
    for (const char* left : {"tomato", "darkgrey", "darkslategrey", "dimgrey", "grey",
                             "lightgrey", "lightslategrey", "slategrey"})
        EXPECT_EQ(css.erase(left), 1u) << left;
    EXPECT_EQ(keywords, css);
}

TEST(HtmlColorListCatalogue, WritesTheKeywordsAsWords)
{
    auto html = HtmlColorListCatalogue();
    struct Case {
        std::size_t position;
        std::string_view name;
    };
    // 1-based positions whose names keep their irregular spacing, such as "Dark SlateBlue".
    const Case cases[] = {
        {25, "Light Goldenrod Yellow"}, {41, "Rebecca Purple"}, {49, "Dark SlateBlue"},
        {58, "Medium Pring Green"},     {104, "Burly Wood"},    {118, "Honey Dew"},
        {124, "Sea Shell"},             {139, "Light Slate Gray"}, {141, "Dark SlateGray"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(html[c.position - 1].name, c.name) << "entry " << c.position;
    // Index 40 is position 41, Rebecca Purple.
    EXPECT_EQ(ValuesOf(html[40]), (Values{102, 51, 153}));
}

TEST(CatalogueEntryText, JoinsNameAndValuesWithTheGivenSeparators)
{
    const CatalogueEntry snow{"Snow", 255, 250, 250};
    const CatalogueEntry black{"Black", 0, 0, 0};
    const CatalogueEntry orange{"Dark Orange  3", 205, 102, 0};
    // The name is written unchanged, then the first separator, then the three values joined by the
    // second separator. Empty separators simply concatenate: "Snow255250250".
    EXPECT_EQ(CatalogueEntryText(snow, ",", " "), "Snow,255 250 250");
    EXPECT_EQ(CatalogueEntryText(black, ",", " "), "Black,0 0 0");
    EXPECT_EQ(CatalogueEntryText(orange, ",", " "), "Dark Orange  3,205 102 0");
    EXPECT_EQ(CatalogueEntryText(snow, ";", "|"), "Snow;255|250|250");
    EXPECT_EQ(CatalogueEntryText(snow, "", ""), "Snow255250250");
}

TEST(CatalogueLines, GivesOneLinePerEntryInOrder)
{
    const auto lines = CatalogueLines(HtmlColorListCatalogue(), ",", " ");
    ASSERT_EQ(lines.size(), 142u);
    EXPECT_EQ(lines.front(), "Indian Red,205 92 92");
    // Index 69 is position 70, the Dark Sea Green row with its own values.
    EXPECT_EQ(lines[69], "Dark Sea Green,143 188 139");
    EXPECT_EQ(lines.back(), "Black,0 0 0");
}

TEST(DesignTimeComboLines, AreTheX11CatalogueAndMore)
{
    const auto lines = DesignTimeComboLines();
    // 455 catalogue lines plus one final "More" line.
    ASSERT_EQ(lines.size(), 456u);
    EXPECT_EQ(lines.front(), "Snow,255 250 250");
    EXPECT_EQ(lines[362], "Dark Orange  3,205 102 0");
    EXPECT_EQ(lines[454], "Light Green,144 238 144");
    EXPECT_EQ(lines.back(), "More,200 200 200");
    const auto list = ColorsListCatalogue();
    // The first 455 lines must equal CatalogueEntryText of the matching entry with "," and " ".
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(lines[i], CatalogueEntryText(list[i], ",", " ")) << "line " << i + 1;
}
