#pragma once

// The three named-colour catalogues that the program carries inside itself
// and writes as colour-list files into the configuration folder when they are
// missing there. The entries are constant data in their file's order;
// duplicates and odd spellings are part of the catalogues as users know them.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueEntry {
    std::string_view name; // never holds "/", "," or a double quote
    int red;
    int green;
    int blue;
};

inline constexpr std::string_view ColorsFileName = "colors.txt";
inline constexpr std::string_view ColorsListFileName = "colorslist.txt";
inline constexpr std::string_view HtmlColorListFileName = "htmlcolorlist.txt";

// "colors.txt": common and artists' pigment colour names, grouped by hue (191).
std::span<const CatalogueEntry> ColorsCatalogue();
// "colorslist.txt": the X11 colour names with their numbered shades (455).
std::span<const CatalogueEntry> ColorsListCatalogue();
// "htmlcolorlist.txt": the CSS named colours, grouped by hue (142).
std::span<const CatalogueEntry> HtmlColorListCatalogue();

// name + nameSeparator + red + valueSeparator + green + valueSeparator + blue,
// the values in decimal. The name is written as it stands: no catalogue name
// needs trimming or quoting.
std::string CatalogueEntryText(const CatalogueEntry& entry, std::string_view nameSeparator,
                               std::string_view valueSeparator);

// One entry text per catalogue entry, in order.
std::vector<std::string> CatalogueLines(std::span<const CatalogueEntry> catalogue,
                                        std::string_view nameSeparator,
                                        std::string_view valueSeparator);

// The lines the main window's colour combo is built with: the lines of
// "colorslist.txt" with "," and " " as separators, then "More,200 200 200".
std::vector<std::string> DesignTimeComboLines();
