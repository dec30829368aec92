// The cheap width bounds must never be below the width the text engine
// measures, in any font, or the drop-down list would come out narrower than
// the rule gives.
#include "core/TextWidthBound.h"

#include "core/Catalogues.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

std::vector<QFont> Fonts()
{
    std::vector<QFont> fonts{QFont()};
    const struct {
        const char* family;
        int pointSize;
        bool bold;
        bool italic;
    } others[] = {
        {"DejaVu Sans", 9, false, false}, {"DejaVu Serif", 13, true, false}, {"Nimbus Roman", 17, false, true},
        {"URW Gothic", 11, false, false}, {"C059", 24, true, true},           {"DejaVu Sans Mono", 10, false, false},
    };
    for (const auto& o : others) {
        QFont font(QString::fromLatin1(o.family), o.pointSize);
        font.setBold(o.bold);
        font.setItalic(o.italic);
        fonts.push_back(font);
    }
    QFont pixels;
    pixels.setPixelSize(31);
    fonts.push_back(pixels);
    return fonts;
}

// Pairs that kern in most fonts, both ways, and texts from the catalogues.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts = {"", " ", "AV", "VA", "To", "LT", "Yo", "WA", "AWAY", "T.", "r,", "f)",
                                      "ff", "fi", "ffi", "\"A\"", "LY'", "P.A.V.", "Tu Ty Tr",
                                      std::string(400, 'W'), std::string(400, 'i'), std::string(1000, '.')};
    for (const std::string& line : CatalogueLines(ColorsListCatalogue(), ",", " "))
        texts.push_back(line);
    std::mt19937 random(2024);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 60);
        for (int k = 0; k < length; ++k)
            text += static_cast<char>(0x20 + random() % 95);
        texts.push_back(text);
    }
    return texts;
}

TEST(TextWidthBound, NeverBelowTheMeasuredWidth)
{
    const std::vector<std::string> texts = Texts();
    for (const QFont& font : Fonts()) {
        const TTextWidthBound bound(font);
        const QFontMetrics metrics(font);
        long long slackSum = 0;
        long long widthSum = 0;
        for (const std::string& text : texts) {
            const int width = metrics.horizontalAdvance(QString::fromStdString(text));
            const int upper = bound.UpperBound(text);
            ASSERT_GE(upper, width) << font.toString().toStdString() << ": \"" << text << "\"";
            slackSum += upper - width;
            widthSum += width;
        }
        // Tight enough to spare the measurement of most lines: within a
        // few per cent of the widths.
        EXPECT_LT(slackSum * 100, widthSum * 6) << font.toString().toStdString() << ": " << slackSum << " over "
                                                 << widthSum;
    }
}

TEST(TextWidthBound, OnlyPrintableAsciiGetsABound)
{
    const TTextWidthBound bound{QFont()};
    for (const char* text : {"Caf\xC3\xA9", "tab\there", "line\nbreak", "\x7F", "\x1F", "\xFF", "\x9C"})
        EXPECT_EQ(bound.UpperBound(text), INT_MAX) << text;
    EXPECT_LT(bound.UpperBound("Snow,255 250 250"), INT_MAX);
    EXPECT_GE(bound.UpperBound(""), 0);
}

} // namespace
