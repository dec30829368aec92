#include "colour/GeneralUtils.h"

#include "colour/HexColorConv.h"
#include "base/StdIniFile.h"
#include "colour/SystemColors.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cctype>

std::string ColorToHexRGB(TColor c)
{
    return ColorToHex(platform::ColorToRGB(c));
}

namespace {

// Like Pascal's Copy: a range past the end gives what is there, or nothing.
std::string CopyClamped(const std::string& s, std::size_t pos, std::size_t count)
{
    return pos < s.size() ? s.substr(pos, count) : std::string();
}

} // namespace

std::string HexRGBToDollarBGR(const std::string& hex)
{
    return "$00" + CopyClamped(hex, 4, 2) + CopyClamped(hex, 2, 2) + CopyClamped(hex, 0, 2);
}

TColor HTMLToColor(const std::string& webText)
{
    if (webText.size() != 7)
        return 0;
    int value = 0;
    // Blue, green and red pairs, as the $BBGGRR colour text reads them.
    for (const std::size_t pos : {5u, 6u, 3u, 4u, 1u, 2u}) {
        const unsigned char ch = static_cast<unsigned char>(webText[pos]);
        if (!std::isxdigit(ch))
            return 0;
        const int digit = std::isdigit(ch) ? ch - '0' : std::toupper(ch) - 'A' + 10;
        value = value * 16 + digit;
    }
    return value;
}

std::string RedText(TColor c) { return std::to_string(RedOf(c)); }
std::string GreenText(TColor c) { return std::to_string(GreenOf(c)); }
std::string BlueText(TColor c) { return std::to_string(BlueOf(c)); }

TColor InvertColor(TColor c)
{
    return RGBToColor(255 - RedOf(c), 255 - GreenOf(c), 255 - BlueOf(c));
}

TColor ContrastColor(TColor c)
{
    // Black and every system colour (negative through its top bit) get white.
    if (c <= 0)
        return clWhite;
    if (c == clWhite)
        return clBlack;
    const double x = 1 - ((RedOf(c) * 0.299 + GreenOf(c) * 0.587) + BlueOf(c) * 0.114) / 255;
    return x < 0.5 ? clBlack : clWhite;
}

TColor ContrastColorSum(TColor c)
{
    const TColor rgb = platform::ColorToRGB(c);
    return RedOf(rgb) + GreenOf(rgb) + BlueOf(rgb) >= 384 ? clBlack : clWhite;
}

CMYFractions RGBToCMYMinusK(double r, double g, double b, double k)
{
    return {(1 - r) - k, (1 - g) - k, (1 - b) - k};
}

std::string LeftChars(const std::string& s, int n)
{
    if (static_cast<long long>(s.size()) <= n)
        return s;
    return n <= 0 ? std::string() : s.substr(0, static_cast<std::size_t>(n));
}

std::string RightChars(const std::string& s, int n)
{
    if (static_cast<long long>(s.size()) <= n)
        return s;
    return n <= 0 ? std::string() : s.substr(s.size() - static_cast<std::size_t>(n));
}

std::string ReplaceAll(const std::string& s, const std::string& oldText, const std::string& newText)
{
    if (oldText.empty())
        return s;
    std::string result;
    std::size_t from = 0;
    for (std::size_t p = s.find(oldText); p != std::string::npos; p = s.find(oldText, from)) {
        result.append(s, from, p - from);
        result += newText;
        from = p + oldText.size();
    }
    result.append(s, from, std::string::npos);
    return result;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

void SortList::Exchange(int i, int j)
{
    texts[static_cast<std::size_t>(i)].swap(texts[static_cast<std::size_t>(j)]);
    keys[static_cast<std::size_t>(i)].swap(keys[static_cast<std::size_t>(j)]);
}

namespace {

// The one Hoare quicksort; Before tells whether an item belongs before the
// pivot in the wanted direction.
template <int Direction>
void QuickSort(int l, int r, SortList& list)
{
    const auto key = [&](int k) -> const platform::CollationKey& { return list.keys[static_cast<std::size_t>(k)]; };
    int i = 0;
    do {
        i = l;
        int j = r;
        // A copy: the pivot keeps its value while the pass moves items.
        const platform::CollationKey pivot = key((l + r) / 2);
        do {
            while (key(i).compare(pivot) * Direction < 0)
                ++i;
            while (key(j).compare(pivot) * Direction > 0)
                --j;
            if (i <= j) {
                list.Exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSort<Direction>(l, j, list);
        l = i;
    } while (i < r);
}

template <int Direction>
void SortWith(std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    // One key per text up front: comparing keys is far cheaper than asking
    // the collator about two texts at every step.
    const platform::LocaleCollator collator;
    SortList list{texts, {}};
    list.keys.reserve(texts.size());
    for (const std::string& text : texts)
        list.keys.push_back(collator.sortKey(text));
    QuickSort<Direction>(0, static_cast<int>(texts.size()) - 1, list);
}

} // namespace

void QuickSortAscending(int l, int r, SortList& list)
{
    QuickSort<1>(l, r, list);
}

void QuickSortDescending(int l, int r, SortList& list)
{
    QuickSort<-1>(l, r, list);
}

void SortAscending(std::vector<std::string>& list)
{
    SortWith<1>(list);
}

void SortDescending(std::vector<std::string>& list)
{
    SortWith<-1>(list);
}

namespace {

QUrl ShellTarget(const QString& text)
{
    // A scheme of two letters or more: one letter alone would be a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QFileInfo local(text);
    if (!local.exists() && scheme.match(text).hasMatch())
        return QUrl(text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(local.absoluteFilePath());
}

} // namespace

int ShellExecuteOpen(const std::string& s)
{
    if (s.empty())
        return ShellOpenFailed;
    const QUrl url = ShellTarget(QString::fromStdString(s));
    if (!url.isValid())
        return ShellOpenFailed;
    return QDesktopServices::openUrl(url) ? ShellOpenSucceeded : ShellOpenFailed;
}

int ShellOpen(const std::string& s)
{
    return ShellExecuteOpen(s);
}

namespace {

const std::string kFilesSection = "Files";

FilesWriteResult Saved(const platform::StdIniFile& ini, bool saved)
{
    return saved ? FilesWriteResult{true, {}} : FilesWriteResult{false, ini.ErrorText()};
}

} // namespace

FilesWriteResult WriteFilesPath(const std::string& fileName, const std::string& key, const std::string& iniPath)
{
    if (fileName.empty())
        return {};
    const std::size_t last = fileName.find_last_of("\\/:");
    const std::string folder = last == std::string::npos ? std::string() : fileName.substr(0, last + 1);
    platform::StdIniFile ini(iniPath);
    return Saved(ini, ini.WriteString(kFilesSection, key, folder));
}

FilesWriteResult WriteFilesInteger(int value, const std::string& key, const std::string& iniPath)
{
    if (value == -1)
        return {};
    platform::StdIniFile ini(iniPath);
    return Saved(ini, ini.WriteInteger(kFilesSection, key, value));
}

int ReadFilesInteger(const std::string& key, const std::string& iniPath)
{
    return platform::StdIniFile(iniPath).ReadInteger(kFilesSection, key, 0);
}
