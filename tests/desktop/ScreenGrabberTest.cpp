// The parts of the screen reads that need no screen: which road the reads
// take, how a picture of the whole desktop is cut into the X screens, and
// how the portal's picture file is taken.
#include "desktop/ScreenGrabber.h"
#include "desktop/ScreenshotPortal.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ScreenGrabber;
using Road = ScreenGrabber::Road;

// ------------------------------------------------------------------ roads

struct RoadCase {
    // Used as the test's name suffix and printed on failure.
    const char* name;
    // The Qt platform name handed to roadFor.
    const char* platform;
    // Whether the X server can read back its own screen.
    bool xServerReads;
    Road expected;
};

void PrintTo(const RoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScreenRoadTest : public ::testing::TestWithParam<RoadCase> {};

// Each row of the table below gives the road roadFor must return for one platform name and
// xServerReads value.
TEST_P(ScreenRoadTest, ThePortalOnlyForAnXServerThatCannotReadItsScreen)
{
    const RoadCase& c = GetParam();
    // Both sides are cast to int so that EXPECT_EQ can print readable values on a mismatch.
    EXPECT_EQ(static_cast<int>(ScreenGrabber::roadFor(QString::fromLatin1(c.platform), c.xServerReads)),
              static_cast<int>(c.expected));
}

// xcb takes Platform when the X server reads its screen and Portal when it cannot; the wayland
// names get None; offscreen and minimal take Platform even with xServerReads false.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ScreenRoadTest,
    ::testing::Values(RoadCase{"XorgOrXvfb", "xcb", true, Road::Platform},
                      RoadCase{"RootlessXwayland", "xcb", false, Road::Portal},
                      RoadCase{"NativeWayland", "wayland", false, Road::None},
                      RoadCase{"NativeWaylandEgl", "wayland-egl", false, Road::None},
                      RoadCase{"Offscreen", "offscreen", false, Road::Platform},
                      RoadCase{"Minimal", "minimal", false, Road::Platform}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ cut screens

// Pictures are written as rows of letters, one colour each; '.' is black.
QRgb Shade(char letter)
{
    if (letter == '.')
        return qRgb(0, 0, 0);
    // Letters map to indices from 'a' = 1; for example, 'b' gives i = 2 and so rgb(18, 237, 74).
    const int i = letter - 'a' + 1;
    return qRgb(i * 9, 255 - i * 9, (i * 37) % 256);
}

QImage Picture(const std::vector<std::string>& rows)
{
    // Width comes from the first row and height from the row count, so every row must have the
    // same length.
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Shade(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    }
    return image;
}

std::vector<std::string> Letters(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Forcing full alpha makes the match depend on colour only, since every Shade value is
            // fully opaque.
            const QRgb rgb = image.pixel(x, y) | 0xFF000000u;
            char found = '?';
            // Only the letters the cases use are looked up; any other colour comes out as '?'.
            for (char letter : std::string(".abcdefghz")) {
                if (Shade(letter) == rgb)
                    found = letter;
            }
            row += found;
        }
        rows.push_back(row);
    }
    return rows;
}

struct CutCase {
    const char* name;
    std::vector<std::string> desktop;
    // Where the picture lies in desktop coordinates; the picture may have more pixels than this
    // rectangle.
    QRect desktopRect;
    QRect screenRect;
    std::vector<std::string> expected;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class CutScreenTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutScreenTest, EachDevicePixelTakesThePicturePixelUnderItsCentre)
{
    const CutCase& c = GetParam();
    // Each pixel of screenRect is placed in the desktop, scaled into the picture, and takes the
    // picture pixel under its centre.
    const QImage part = ScreenGrabber::cutScreen(Picture(c.desktop), c.desktopRect, c.screenRect);
    EXPECT_EQ(part.size(), c.screenRect.size());
    EXPECT_EQ(part.format(), QImage::Format_RGB32);
    EXPECT_EQ(Letters(part), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CutScreenTest,
    ::testing::Values(
        CutCase{"OneScreenAtItsOwnSize", {"abcd", "efgh"}, {0, 0, 4, 2}, {0, 0, 4, 2}, {"abcd", "efgh"}},
        CutCase{"TheRightOfTwoScreens", {"abcd", "efgh"}, {0, 0, 4, 2}, {2, 0, 2, 2}, {"cd", "gh"}},
        CutCase{"TheLowerOfTwoScreens", {"abcd", "efgh"}, {0, 0, 4, 2}, {0, 1, 4, 1}, {"efgh"}},
        // A compositor output at scale 2: the picture has twice the root's
        // pixels each way.
        CutCase{"CompositorAtScaleTwo",
                {"zzzzzzzz", "zazbzczd", "zzzzzzzz", "zezfzgzh"},
                {0, 0, 4, 2},
                {0, 0, 4, 2},
                {"abcd", "efgh"}},
        CutCase{"CompositorAtScaleOneAndAHalf", {"azb", "zzz", "czd"}, {0, 0, 2, 2}, {0, 0, 2, 2}, {"ab", "cd"}},
        CutCase{"DesktopNotAtTheOrigin", {"ab", "cd"}, {100, 50, 2, 2}, {101, 51, 1, 1}, {"d"}},
        CutCase{"ScreenReachingPastThePicture", {"ab"}, {0, 0, 2, 1}, {1, 0, 2, 1}, {"b."}},
        CutCase{"ScreenBeforeThePicture", {"ab"}, {0, 0, 2, 1}, {-1, 0, 2, 1}, {".a"}}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(CutScreen, NoPictureGivesABlackScreen)
{
    // A null picture still yields an image of the screen's size, 2x1, all black.
    const QImage part = ScreenGrabber::cutScreen(QImage(), {0, 0, 4, 2}, {0, 0, 2, 1});
    EXPECT_EQ(Letters(part), (std::vector<std::string>{".."}));
}

// ------------------------------------------------------- the portal's file

const char* const UnreadableText = "The screen cannot be read: the screenshot portal's picture could not be read.";

TEST(PortalFile, IsReadOnceAndRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Screenshot.png"));
    ASSERT_TRUE(Picture({"ab", "cd"}).save(path));

    // TakeFile is given the file as a URI string, as the portal's Response carries it.
    const platform::DesktopShot shot = platform::ScreenshotPortal::TakeFile(QUrl::fromLocalFile(path).toString());

    ASSERT_TRUE(shot.ok()) << shot.failure.toStdString();
    EXPECT_EQ(Letters(shot.image), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(shot.failure.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PortalFile, ThatIsNoPictureIsRemovedAndReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const platform::DesktopShot shot = platform::ScreenshotPortal::TakeFile(QUrl::fromLocalFile(path).toString());

    EXPECT_FALSE(shot.ok());
    EXPECT_EQ(shot.failure.toStdString(), UnreadableText);
    // The file is removed even when it could not be read as a picture.
    EXPECT_FALSE(QFile::exists(path));
}

struct UriCase {
    const char* name;
    const char* uri;
};

void PrintTo(const UriCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortalUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(PortalUriTest, OtherThanALocalFileIsReported)
{
    const platform::DesktopShot shot = platform::ScreenshotPortal::TakeFile(QString::fromLatin1(GetParam().uri));
    EXPECT_FALSE(shot.ok());
    EXPECT_EQ(shot.failure.toStdString(), UnreadableText);
}

// An empty URI, a non-file scheme and a missing local file must all end in the same message.
INSTANTIATE_TEST_SUITE_P(Uris, PortalUriTest,
                         ::testing::Values(UriCase{"Empty", ""}, UriCase{"Web", "https://example.org/a.png"},
                                           UriCase{"MissingFile", "file:///nonexistent/hh-no-such-shot.png"}),
                         [](const ::testing::TestParamInfo<UriCase>& info) { return std::string(info.param.name); });

} // namespace
