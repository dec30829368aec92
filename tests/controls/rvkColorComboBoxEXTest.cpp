// The colour combo box: its list and rows, the entry reading, the drawing of
// a row, HTMLcolor and SelectColor, and what the main window relies on (user
// picks, the drop-down event and width).
#include "controls/rvkColorComboBoxEX.h"

#include "ColorTestUtils.h"
#include "core/Catalogues.h"
#include "core/ColorListModel.h"
#include "core/ColorLists.h"
#include "core/DropDownWidth.h"
#include "core/MainSettings.h"
#include "widgets/Panel.h"
#include "colour/SystemColors.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <optional>
#include <random>
#include <string>
#include <vector>

// These declarations let std::string and vectors of it serve as QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Lines = std::vector<std::string>;

// Each line holds a name, then Separator1 ",", then red, green and blue joined by Separator2 " ".
// The last line, More, is the one SelectColor rewrites when no colour matches.
const Lines FiveLines = {"Snow,255 250 250", "Red,255 0 0", "Teal,0 128 128", "Black,0 0 0",
                         "More,200 200 200"};

// Teal as a TColor. The ColorRole check below shows the layout: red in the low byte, blue in the
// third.
constexpr TColor Teal = RGBToColor(0, 128, 128);
// The row background that DrawRow paints, taken from its white brush.
constexpr TColor Background = RGBToColor(255, 255, 255);
// The grey that DrawRow fills the whole picture with before the row is drawn. Any pixel still this
// colour lies outside what DrawItem touched.
constexpr TColor Outside = RGBToColor(90, 90, 90);
// The colour of the panel a combo sits on, unlike any colour of a style.
constexpr TColor PanelColour = RGBToColor(212, 208, 200);

// A parent panel painted in PanelColour, as the main window's bottom panel is.
void PaintPanel(QWidget& panel)
{
    QPalette palette = panel.palette();
    // The window colour that the combo and its drop-down rows show through wherever they paint
    // nothing.
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    panel.setPalette(palette);
    // Without autofill, the palette's Window colour would not be painted behind the children.
    panel.setAutoFillBackground(true);
}

// The main window's instance values.
void UseMainWindowValues(TRVKColorComboBoxEX& combo)
{
    combo.SetRectWidth(MainColorComboLook.RectWidth);
    combo.SetBottomMargin(MainColorComboLook.BottomMargin);
    combo.SetSpacing(MainColorComboLook.Spacing);
    combo.SetDropDownCount(MainColorComboLook.DropDownCount);
    combo.SetItemHeight(MainColorComboLook.ItemHeight);
}

// A combo as the main window has it: its values and size, on a panel
// painted in PanelColour.
struct MainWindowBox {
    QWidget panel;
    // Owned by panel through the parent, so it is deleted together with the struct.
    TRVKColorComboBoxEX* combo = new TRVKColorComboBoxEX(&panel);

    MainWindowBox()
    {
        PaintPanel(panel);
        UseMainWindowValues(*combo);
        combo->resize(MainColorComboLook.Width, MainColorComboLook.Height);
    }
};

// The drop-down width by the rule, every row measured as it stands: what
// the main window computed before the combo kept its widths.
int MeasuredDropDownWidth(TRVKColorComboBoxEX& combo)
{
    // Measures each row's whole item text with the combo's current font, so the result follows
    // rows changed by any route.
    const QFontMetrics metrics(combo.font());
    std::vector<int> widths;
    for (int i = 0; i < combo.count(); ++i)
        widths.push_back(metrics.horizontalAdvance(combo.itemText(i)));
    // DropDownListWidth takes the combo width, the swatch width and the text widths.
    // KeptDropDownWidth feeds it the combo's own kept widths instead, so the two agree only if the
    // kept widths match the rows.
    return DropDownListWidth(combo.width(), combo.RectWidth(), widths);
}

int KeptDropDownWidth(TRVKColorComboBoxEX& combo)
{
    return DropDownListWidth(combo.width(), combo.RectWidth(), combo.RowTextWidths());
}

// Lines of random names: mostly short, some long, some with kerning pairs,
// some not ASCII; in random order, so that the widest comes anywhere.
Lines RandomLines(std::size_t count, unsigned seed)
{
    // The pieces include kerning pairs, a piece with non-ASCII bytes and one with a quote and a
    // comma, so row widths vary widely.
    static const char* const pieces[] = {"Snow", "AVAVAV", "Light Goldenrod Yellow", "WWW", "iii", "To Ty",
                                         "Caf\xC3\xA9", "\"Red, dark\"", "x", "Medium Spring Green 4", "L'T"};
    // A fixed seed gives the same lines on every run of a given build.
    std::mt19937 random(seed);
    Lines lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name;
        // About one name in fifty takes one to twelve pieces; the rest take one to three.
        const int parts = 1 + static_cast<int>(random() % (random() % 50 == 0 ? 12 : 3));
        for (int p = 0; p < parts; ++p)
            name += std::string(p ? " " : "") + pieces[random() % std::size(pieces)];
        // Red is random, green is 0 and blue is the row index modulo 256, so no generated line has
        // a green value above 0.
        lines.push_back(name + "," + std::to_string(random() % 256) + " 0 " + std::to_string(i % 256));
    }
    return lines;
}

TColor Pixel(const QImage& image, int x, int y)
{
    // QImage pixels are ARGB. The channels are repacked through RGBToColor so they compare with
    // TColor constants.
    const QRgb p = image.pixel(x, y);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

// Draws one row into a picture of the given size, the row rectangle inside
// it, on a white row background with black text; the rest of the picture
// stays grey.
QImage DrawRow(TRVKColorComboBoxEX& combo, int index, const QRect& row, QSize size = {260, 30},
               QColor text = Qt::black)
{
    QImage image(size, QImage::Format_RGB32);
    // The grey matches Outside.
    image.fill(QColor(90, 90, 90));
    QPainter canvas(&image);
    // The brush gives the row background and the pen gives the text colour.
    // theNameTakesTheCanvasTextColour shows that DrawItem takes the text colour from this pen.
    canvas.setBrush(Qt::white);
    canvas.setPen(text);
    canvas.setFont(combo.font());
    combo.DrawItem(canvas, index, row, QStyle::State_Enabled);
    return image;
}

// The box around every pixel of the area that is neither the row's
// background nor one of the given colours: where text was drawn.
QRect InkBox(const QImage& image, const QRect& area, std::initializer_list<TColor> notInk = {})
{
    // Stays an empty QRect when no pixel counts as ink; |= grows the box by each ink pixel.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const TColor c = Pixel(image, x, y);
            bool ink = c != Background;
            // A pixel is ink only if it differs from Background and from every colour in notInk.
            for (const TColor other : notInk)
                ink = ink && c != other;
            if (ink)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A swatch drawn from (left, top) to the exclusive (right, bottom): a black
// one-pixel frame around the colour, and the row's background around it.
void VerifySwatch(const QImage& image, int left, int top, int right, int bottom, TColor fill)
{
    // For example, with (3, 2, 95, 24) the corners are at (3, 2), (94, 2), (3, 23) and (94, 23),
    // and the edge middles are at x 49 and y 13; all must be black.
    const int midX = (left + right) / 2;
    const int midY = (top + bottom) / 2;
    for (const QPoint p : {QPoint(left, top), QPoint(right - 1, top), QPoint(left, bottom - 1),
                           QPoint(right - 1, bottom - 1), QPoint(midX, top), QPoint(midX, bottom - 1),
                           QPoint(left, midY), QPoint(right - 1, midY)}) {
        QCOMPARE_COLOR(Pixel(image, p.x(), p.y()), clBlack);
    }
    // Just inside the frame and at the middle the swatch colour shows, so the frame is exactly one
    // pixel wide.
    for (const QPoint p : {QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2), QPoint(midX, midY)})
        QCOMPARE_COLOR(Pixel(image, p.x(), p.y()), fill);
    // One pixel left and right of the frame, and one above it, is row background, so the swatch
    // has no extra border.
    QCOMPARE_COLOR(Pixel(image, left - 1, midY), Background);
    QCOMPARE_COLOR(Pixel(image, right, midY), Background);
    // A swatch at the top of the picture has no pixel above it to check.
    if (top > 0)
        QCOMPARE_COLOR(Pixel(image, midX, top - 1), Background);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Filters the given widget's events from construction on.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every paint through; the filter only counts.
        return false;
    }
};

} // namespace

class RVKColorComboBoxEXTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheConstructorValues()
    {
        TRVKColorComboBoxEX combo;
        QCOMPARE(combo.RectWidth(), 80);
        QCOMPARE(combo.TopMargin(), 2);
        QCOMPARE(combo.BottomMargin(), 2);
        QCOMPARE(combo.Spacing(), 5);
        QVERIFY(combo.ShowNames());
        QCOMPARE(combo.Separator1(), std::string(","));
        QCOMPARE(combo.Separator2(), std::string(" "));
        QCOMPARE(combo.ItemHeight(), 30);
        QCOMPARE(combo.DropDownCount(), 8);
        QCOMPARE(combo.HTMLcolor(), std::string());
        QVERIFY(combo.ColorList().empty());
        QCOMPARE(combo.count(), 0);
        // ItemIndex 0 is kept only once rows exist.
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.LastIndex(), 0);
        QVERIFY(!combo.isEditable());
        // The splitter's separator starts as "," even though Separator2 is " ".
        // readsWithItsOwnSeparators shows that it takes Separator2 when a value part is split.
        QCOMPARE(combo.ItemSplitter().Separator(), std::string(","));
    }

    void itsAccessibleNameIsItsHint()
    {
        TRVKColorComboBoxEX combo;
        // With an empty tool tip the accessible name is the class name. A tool tip replaces it,
        // and clearing the tip brings the class name back.
        QCOMPARE(combo.accessibleName(), QStringLiteral("RVKColorComboBoxEX"));
        combo.setToolTip(QStringLiteral("Snow"));
        QCOMPARE(combo.accessibleName(), QStringLiteral("Snow"));
        combo.setToolTip(QString());
        QCOMPARE(combo.accessibleName(), QStringLiteral("RVKColorComboBoxEX"));
    }

    void assigningAListFillsTheRowsAndSelectsTheFirst()
    {
        TRVKColorComboBoxEX combo;
        int changes = 0;
        QObject::connect(&combo, &TRVKColorComboBoxEX::changed, [&] { ++changes; });
        combo.SetColorList(FiveLines);
        // One row per line; row 0 is selected and LastIndex is count - 1.
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.LastIndex(), 4);
        // Row 0, Snow 255 250 250, leaves its colour in HTMLcolor as FF FA FA.
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
        QCOMPARE(combo.ColorList(), FiveLines);
        const QStringList items = combo.Items();
        QCOMPARE(items.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(items[i], QString::fromStdString(FiveLines[static_cast<std::size_t>(i)]));
        // The row's accessible description holds the name read from its line.
        QCOMPARE(combo.itemData(2, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Teal"));
        // Assigning a list is not a user pick, so changed stays silent.
        QCOMPARE(changes, 0);

        // Every later list replaces the rows.
        combo.SetItemIndex(3);
        // The selection returns to row 0, and HTMLcolor to Red's text, even though row 3 was
        // selected.
        combo.SetColorList({"Red,255 0 0", "Snow,255 250 250"});
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.LastIndex(), 1);
        QCOMPARE(combo.HTMLcolor(), std::string("#FF0000"));
        QCOMPARE(changes, 0);
    }

    void handingTheComboItsOwnListChangesNothing()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        combo.SetItemIndex(3);
        // Reading row 2 leaves Teal's #008080 in HTMLcolor, where a newly assigned list would set
        // it from row 0.
        combo.GetItemColor(2);
        // Passing in the list it already holds keeps the selection, the rows and HTMLcolor. A
        // different list resets them, as the previous test shows.
        combo.SetColorList(combo.ColorList());
        QCOMPARE(combo.ItemIndex(), 3);
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.HTMLcolor(), std::string("#008080"));
        QCOMPARE(combo.ColorList(), FiveLines);
    }

    void anEmptyListLeavesNoRowsAndKeepsHTMLcolor()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        combo.SetColorList({});
        QCOMPARE(combo.count(), 0);
        // With no rows both indexes become -1, while HTMLcolor keeps the Snow text read from the
        // earlier list.
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.LastIndex(), -1);
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
        QVERIFY(combo.ColorList().empty());
    }

    void storedLinesLeaveTheRowsAlone()
    {
        TRVKColorComboBoxEX combo;
        const Lines designTime = DesignTimeComboLines();
        // LoadColorList stores the 456 lines without making rows, so LastIndex keeps 0 rather than
        // becoming count - 1.
        combo.LoadColorList(designTime);
        QCOMPARE(combo.ColorList().size(), std::size_t(456));
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.LastIndex(), 0);
        // The entries are readable although no row shows them.
        QCOMPARE_COLOR(combo.GetItemColor(455), RGBToColor(200, 200, 200));
    }

    void theBuildTimeHTMLcolorSelectsNothing()
    {
        // As the main window is built: the stored lines, then "e" while no
        // row exists at LastIndex.
        TRVKColorComboBoxEX combo;
        combo.LoadColorList(DesignTimeComboLines());
        // With no rows there is nothing to select, yet the text is accepted and kept as given.
        QVERIFY(combo.SetHTMLcolor("e"));
        QCOMPARE(combo.HTMLcolor(), std::string("e"));
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.ColorList(), DesignTimeComboLines());

        // A real list then replaces both the lines and HTMLcolor.
        combo.SetColorList(FiveLines);
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
    }

    void clearRemovesTheRowsButNotTheLines()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        // Clear empties the rows, but the stored lines survive.
        combo.Clear();
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.currentText(), QString());
        QCOMPARE(combo.ColorList(), FiveLines);
    }

    void takingTheLinesLeavesNeitherRowsNorLines()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        combo.SetItemIndex(2);
        // TakeColorList hands over the lines, leaving rows and lines empty and the selection at
        // -1.
        QCOMPARE(combo.TakeColorList(), FiveLines);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
        QVERIFY(combo.ColorList().empty());
        // Also when Clear has already put the lines apart from the rows.
        combo.SetColorList(FiveLines);
        combo.Clear();
        // After Clear the lines are still there to take.
        QCOMPARE(combo.TakeColorList(), FiveLines);
        QVERIFY(combo.ColorList().empty());
        // A fresh list fills the rows and lines again after the take.
        combo.SetColorList({"Red,255 0 0"});
        QCOMPARE(combo.ColorList(), Lines{"Red,255 0 0"});
        QCOMPARE(combo.count(), 1);
    }

    void itsRowsAreAListModelOfTheLines()
    {
        TRVKColorComboBoxEX combo;
        auto* rows = qobject_cast<TColorListModel*>(combo.model());
        QVERIFY(rows != nullptr);
        // The tester checks the model's signals and counts at every change below and reports
        // through QTest.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        combo.SetColorList(FiveLines);
        QCOMPARE(rows->Lines(), FiveLines);
        QCOMPARE(rows->data(rows->index(2), TColorListModel::NameRole).toString(), QStringLiteral("Teal"));
        // 0x00808000 is Teal as a TColor: red 0 in the low byte, green 0x80 in the second, blue
        // 0x80 in the third.
        QCOMPARE(rows->data(rows->index(2), TColorListModel::ColorRole).toUInt(), 0x00808000u);

        // SelectColor rewrites the last row in place.
        combo.SelectColor(RGBToColor(51, 102, 153));
        // RGB 51, 102, 153 matches no row, so the last line gets the new values under its old name
        // and becomes the selection.
        QCOMPARE(rows->Lines()[4], std::string("More,51 102 153"));
        QCOMPARE(rows->Name(4), std::string("More"));
        QCOMPARE(combo.ItemIndex(), 4);

        // New separators: the rows read their names anew.
        combo.SetSeparator1(";");
        // With ";" the line holds no Separator1, so the whole line is taken as the name.
        QCOMPARE(rows->Name(2), std::string("Teal,0 128 128"));
        combo.SetSeparator1(",");
        QCOMPARE(rows->Name(2), std::string("Teal"));

        combo.Clear();
        QCOMPARE(rows->rowCount(), 0);
        // A row added outside the combo's list functions; SetColorList still replaces every row
        // and line.
        combo.addItem(QStringLiteral("Extra,1 2 3"));
        combo.SetColorList({"Red,255 0 0"});
        QCOMPARE(rows->Lines(), Lines{"Red,255 0 0"});
        QCOMPARE(combo.ColorList(), Lines{"Red,255 0 0"});
    }

    void itemIndexIgnoresRowsThatDoNotExist()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        combo.SetItemIndex(2);
        // With five rows, row 5 does not exist, so the selection stays at 2. -2 is ignored as
        // well, but -1 clears the selection.
        combo.SetItemIndex(5);
        QCOMPARE(combo.ItemIndex(), 2);
        combo.SetItemIndex(-2);
        QCOMPARE(combo.ItemIndex(), 2);
        combo.SetItemIndex(-1);
        QCOMPARE(combo.ItemIndex(), -1);
        combo.SetItemIndex(4);
        QCOMPARE(combo.ItemIndex(), 4);
    }

    void readsTheEntryOfALine_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<int>("colour"); // -1: no colour
        QTest::addColumn<std::string>("name");
        QTest::addColumn<std::string>("html"); // HTMLcolor after reading the line
        QTest::newRow("plain") << std::string("Snow,255 250 250") << int(RGBToColor(255, 250, 250))
                               << std::string("Snow") << std::string("#FFFAFA");
        // Values outside 0 to 255 keep their low byte: 300 - 256 = 44 = 0x2C, 256 becomes 0, and
        // -1 becomes 255 in two's complement.
        QTest::newRow("300 is 44") << std::string("A,300 0 0") << int(RGBToColor(44, 0, 0)) << std::string("A")
                                   << std::string("#2C0000");
        QTest::newRow("256 is 0") << std::string("A,1 256 3") << int(RGBToColor(1, 0, 3)) << std::string("A")
                                  << std::string("#010003");
        QTest::newRow("-1 is 255") << std::string("A,0 0 -1") << int(RGBToColor(0, 0, 255)) << std::string("A")
                                   << std::string("#0000FF");
        // Values after the third and fields after the second are ignored.
        QTest::newRow("more values") << std::string("A,1 2 3 4") << int(RGBToColor(1, 2, 3)) << std::string("A")
                                     << std::string("#010203");
        QTest::newRow("more fields") << std::string("A,1 2 3,x") << int(RGBToColor(1, 2, 3)) << std::string("A")
                                     << std::string("#010203");
        // A name in double quotes may hold Separator1, and a doubled quote inside stands for one
        // quote.
        QTest::newRow("quoted name") << std::string("\"Red, dark\",139 0 0") << int(RGBToColor(139, 0, 0))
                                     << std::string("Red, dark") << std::string("#8B0000");
        QTest::newRow("doubled quote") << std::string("\"Say \"\"hi\"\"\",1 1 1") << int(RGBToColor(1, 1, 1))
                                       << std::string("Say \"hi\"") << std::string("#010101");
        // An empty name still gives a colour.
        QTest::newRow("empty name") << std::string(",0 128 128") << int(Teal) << std::string()
                                    << std::string("#008080");
        // A line that does not give three numbers separated by single blanks yields clNone and
        // leaves HTMLcolor alone, though its name is still read.
        QTest::newRow("no value part") << std::string("Snow") << -1 << std::string("Snow") << std::string();
        QTest::newRow("two values") << std::string("A,1 2") << -1 << std::string("A") << std::string();
        QTest::newRow("two blanks") << std::string("A,1  2 3") << -1 << std::string("A") << std::string();
        QTest::newRow("not a number") << std::string("A,1 x 3") << -1 << std::string("A") << std::string();
        QTest::newRow("empty line") << std::string() << -1 << std::string() << std::string();
    }

    void readsTheEntryOfALine()
    {
        QFETCH(std::string, line);
        QFETCH(int, colour);
        QFETCH(std::string, name);
        QFETCH(std::string, html);
        TRVKColorComboBoxEX combo;
        // Black comes first so HTMLcolor holds #000000 before row 1 is read; that shows whether a
        // failed read kept it.
        combo.LoadColorList({"Black,0 0 0", line});
        QCOMPARE_COLOR(combo.GetItemColor(0), clBlack);
        QCOMPARE(combo.HTMLcolor(), std::string("#000000"));
        QCOMPARE(combo.GetItemName(1), name);
        if (colour < 0) {
            QCOMPARE_COLOR(combo.GetItemColor(1), clNone);
            QCOMPARE(combo.HTMLcolor(), std::string("#000000")); // kept
        } else {
            // A readable line leaves its colour text in HTMLcolor.
            QCOMPARE_COLOR(combo.GetItemColor(1), colour);
            QCOMPARE(combo.HTMLcolor(), html);
        }
    }

    void readsOutsideTheListAsNothing()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        // Index -1 and any index from count on give clNone and an empty name, without touching
        // HTMLcolor.
        for (const int index : {-1, 5, 100}) {
            QCOMPARE_COLOR(combo.GetItemColor(index), clNone);
            QCOMPARE(combo.GetItemName(index), std::string());
        }
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
    }

    void readsWithItsOwnSeparators()
    {
        TRVKColorComboBoxEX combo;
        combo.LoadColorList({"Mint;1/2/3", "Old,4 5 6"});
        // With ";" and "/" the first line splits into Mint and 1, 2, 3. The old-style second line
        // has neither separator, so it gives no colour.
        combo.SetSeparator1(";");
        combo.SetSeparator2("/");
        QCOMPARE_COLOR(combo.GetItemColor(0), RGBToColor(1, 2, 3));
        // The value part was split with the combo's own splitter.
        QCOMPARE(combo.ItemSplitter().Separator(), std::string("/"));
        QCOMPARE(combo.GetItemName(0), std::string("Mint"));
        QCOMPARE_COLOR(combo.GetItemColor(1), clNone);
        // A separator of more than one byte never splits.
        combo.SetSeparator1(";;");
        QCOMPARE_COLOR(combo.GetItemColor(0), clNone);
    }

    void drawsTheRowWithTheMainWindowGeometry()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128"});
        // Here the swatch starts 3 pixels in and TopMargin 2 below the row top, ends at x 95 and
        // reaches the row's bottom. The name starts 8 pixels past the swatch, at 103.
        const QImage image = DrawRow(combo, 0, QRect(0, 0, 194, 24));
        // Swatch (3, 2)-(95, 24).
        VerifySwatch(image, 3, 2, 95, 24, Teal);
        // Rows 0 and 1 lie above TopMargin and stay background.
        QCOMPARE_COLOR(Pixel(image, 50, 0), Background);
        QCOMPARE_COLOR(Pixel(image, 50, 1), Background);
        // The name lies in (103, 0)-(194, 24): nothing between the swatch
        // and x 103, nothing outside the row.
        QCOMPARE(InkBox(image, QRect(95, 0, 8, 24)), QRect());
        const QRect ink = InkBox(image, QRect(103, 0, 91, 24));
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.left() <= 105); // left-aligned
        QVERIFY(std::abs((ink.top() + ink.bottom()) / 2 - 12) <= 2); // vertically centred
        // Outside the row only the grey fill remains, so DrawItem paints nothing past the row.
        QCOMPARE(InkBox(image, QRect(194, 0, 66, 30), {Outside}), QRect());
        QCOMPARE(InkBox(image, QRect(0, 24, 260, 6), {Outside}), QRect());
    }

    void drawsTheSwatchAcrossTheRowWithoutNames()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128"});
        // Without names the swatch runs to 3 pixels short of the row's right edge: 194 - 3 = 191.
        combo.SetShowNames(false);
        const QImage image = DrawRow(combo, 0, QRect(0, 0, 194, 24));
        // Swatch (3, 2)-(191, 24), and no text.
        VerifySwatch(image, 3, 2, 191, 24, Teal);
        // Black and Teal are the frame and the fill; any other pixel would be text.
        QCOMPARE(InkBox(image, QRect(0, 0, 194, 24), {clBlack, Teal}), QRect());
    }

    void anEmptyNameGetsTheWideSwatch()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        // An empty name is drawn like hidden names: the wide swatch and no text.
        combo.LoadColorList({",0 128 128"});
        const QImage image = DrawRow(combo, 0, QRect(0, 0, 194, 24));
        VerifySwatch(image, 3, 2, 191, 24, Teal);
        QCOMPARE(InkBox(image, QRect(0, 0, 194, 24), {clBlack, Teal}), QRect());
    }

    void drawsTheValueCutToItsLowByte()
    {
        TRVKColorComboBoxEX combo;
        combo.LoadColorList({"Dark,300 0 0"});
        // With no main window values, RectWidth 80 ends the swatch at x 80 and BottomMargin 2 ends
        // it at 30 - 2 = 28. The value 300 is drawn as 44.
        const QImage image = DrawRow(combo, 0, QRect(0, 0, 194, 30));
        // The constructor's geometry: swatch (3, 2)-(80, 28).
        VerifySwatch(image, 3, 2, 80, 28, RGBToColor(44, 0, 0));
    }

    void theSwatchEndsAtRectWidthWhereverTheRowStarts()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128"});
        // A row from (10, 3) to (194, 27).
        const QImage image = DrawRow(combo, 0, QRect(10, 3, 184, 24));
        VerifySwatch(image, 13, 5, 95, 27, Teal);
        // The name starts at the row's left + RectWidth + Spacing.
        QCOMPARE(InkBox(image, QRect(95, 3, 18, 24)), QRect());
        QVERIFY(!InkBox(image, QRect(113, 3, 81, 24)).isEmpty());
        // The 10 pixels left of the row keep the grey fill.
        QCOMPARE(InkBox(image, QRect(0, 0, 10, 30), {Outside}), QRect());
    }

    void drawsTheNameOnOneLineAsItStands()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"A&&B,1 2 3", "AB,1 2 3", "A very long name that can never fit in the row,1 2 3"});
        const QRect row(0, 0, 194, 24);
        const QRect nameArea(103, 0, 157, 30);
        // The ink widths of the names in the area right of the swatch, with the Outside grey
        // excluded.
        const int withAmpersands = InkBox(DrawRow(combo, 0, row), nameArea, {Outside}).width();
        const int without = InkBox(DrawRow(combo, 1, row), nameArea, {Outside}).width();
        // "&" is drawn like any other character, not taken as a mnemonic.
        QVERIFY2(withAmpersands > without + 2 * QFontMetrics(combo.font()).horizontalAdvance(QLatin1Char('&')) - 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(withAmpersands).arg(without)));
        // A long name is cut at the row's right edge.
        const QImage long_ = DrawRow(combo, 2, row);
        QCOMPARE(InkBox(long_, QRect(194, 0, 66, 30), {Outside}), QRect());
        // The long name's ink reaches x 180 or beyond inside the row, so it is drawn up to the
        // edge rather than dropped.
        QVERIFY(InkBox(long_, QRect(103, 0, 91, 24)).right() >= 180);
    }

    void theNameTakesTheCanvasTextColour()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128"});
        const QImage image = DrawRow(combo, 0, QRect(0, 0, 194, 24), {260, 30}, Qt::blue);
        bool blue = false;
        for (int y = 0; y < 24; ++y) {
            for (int x = 103; x < 194; ++x) {
                const QRgb p = image.pixel(x, y);
                // Every pixel in the name area leans to blue, the pen colour, and at least one
                // pixel is nearly pure blue.
                QVERIFY(qBlue(p) >= qRed(p) && qBlue(p) >= qGreen(p));
                blue = blue || (qBlue(p) > 200 && qRed(p) < 60);
            }
        }
        QVERIFY(blue);
        // The frame stays black.
        QCOMPARE_COLOR(Pixel(image, 3, 12), clBlack);
    }

    void aRowWithoutALineIsEmpty()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128"});
        for (const int index : {-1, 1}) {
            // Index -1 and index 1 of a one-line list both draw nothing inside the row.
            const QImage image = DrawRow(combo, index, QRect(0, 0, 194, 24));
            QCOMPARE(InkBox(image, QRect(0, 0, 194, 24)), QRect());
        }
    }

    void aLineWithoutAColourDrawsAnEmptySwatch()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.LoadColorList({"Teal,0 128 128", "Broken"});
        // Reading row 0 first puts #008080 in HTMLcolor, so the final check shows that drawing the
        // broken row leaves it unchanged.
        combo.GetItemColor(0);
        const QImage image = DrawRow(combo, 1, QRect(0, 0, 194, 24));
        // The broken line gets a framed swatch whose inside is white, the row background, and its
        // name is still drawn beside it.
        VerifySwatch(image, 3, 2, 95, 24, clWhite);
        QVERIFY(!InkBox(image, QRect(103, 0, 91, 24)).isEmpty());
        QCOMPARE(combo.HTMLcolor(), std::string("#008080"));
    }

    void theClosedBoxShowsTheSelectedRow()
    {
        QWidget panel;
        PaintPanel(panel);
        auto* owned = new TRVKColorComboBoxEX(&panel);
        TRVKColorComboBoxEX& combo = *owned;
        UseMainWindowValues(combo);
        combo.resize(MainColorComboLook.Width, MainColorComboLook.Height);
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        // PanelColour shows through wherever the field paints nothing.
        const TColor base = PanelColour;

        // No row selected: an empty field on the panel's colour.
        QImage image = combo.grab().toImage();
        // Samples every third pixel along the field's middle row.
        for (int x = field.left() + 1; x < field.right(); x += 3)
            QCOMPARE_COLOR(Pixel(image, x, field.center().y()), base);

        combo.SetColorList({"Red,255 0 0", "Teal,0 128 128"});
        combo.SetItemIndex(1);
        image = combo.grab().toImage();
        const int y = field.center().y();
        // The left frame is 3 pixels into the field, Teal is at x 50, the right frame is at
        // RectWidth - 1 = 94, and the panel shows at x 96, past the swatch.
        QCOMPARE_COLOR(Pixel(image, field.left() + 3, y), clBlack);
        QCOMPARE_COLOR(Pixel(image, 50, y), Teal);
        QCOMPARE_COLOR(Pixel(image, 94, y), clBlack);
        QCOMPARE_COLOR(Pixel(image, 96, y), base);
    }

    // The closed box is narrower than the drop-down list: a name that does
    // not fit beside the swatch ends in an ellipsis, so that it is seen to
    // be cut; one that fits is shown whole.
    void theClosedBoxCutsALongNameWithAnEllipsis()
    {
        MainWindowBox box;
        TRVKColorComboBoxEX& combo = *box.combo;
        combo.SetColorList({"\"My Salmon, bright\",250 128 114", "Snow,255 250 250"});
        combo.SetItemIndex(0);
        const QString shown = combo.ClosedBoxName();
        // U+2026 is the ellipsis character. The text before it must be a non-empty start of the
        // whole name.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(shown.size() > 1 && QStringLiteral("My Salmon, bright").startsWith(shown.chopped(1)),
                 qPrintable(shown));
        // It fits the name's place: from RectWidth + Spacing to the field's right edge.
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        // field.right() + 1 - field.left() is the field width, and 103 is RectWidth 95 plus
        // Spacing 8.
        QVERIFY(QFontMetrics(combo.font()).horizontalAdvance(shown) <= field.right() + 1 - field.left() - 103);
        // The rows of the drop-down list keep the whole name.
        QCOMPARE(combo.Items().front(), QStringLiteral("\"My Salmon, bright\",250 128 114"));

        combo.SetItemIndex(1);
        // A name that fits is shown whole; hidden names or no selection give an empty string.
        QCOMPARE(combo.ClosedBoxName(), QStringLiteral("Snow"));
        combo.SetShowNames(false);
        QCOMPARE(combo.ClosedBoxName(), QString());
        combo.SetShowNames(true);
        combo.SetItemIndex(-1);
        QCOMPARE(combo.ClosedBoxName(), QString());
    }

    // The ellipsis is what the closed box paints: its name is the text
    // ClosedBoxName gives, not the whole name clipped.
    void theClosedBoxPaintsTheCutName()
    {
        MainWindowBox box;
        TRVKColorComboBoxEX& combo = *box.combo;
        combo.SetColorList({"My Salmon bright and long,250 128 114"});
        combo.SetItemIndex(0);
        const QString shown = combo.ClosedBoxName();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        const QImage cut = combo.grab().toImage();
        // The same picture with the cut name as the entry's whole name.
        combo.SetColorList({shown.toStdString() + ",250 128 114"});
        combo.SetItemIndex(0);
        QCOMPARE(combo.ClosedBoxName(), shown);
        // Equal pictures show that the closed box paints ClosedBoxName's text rather than clipping
        // the full name.
        QCOMPARE(combo.grab().toImage(), cut);
    }

    void htmlColorSelectsTheRowOfItsColour()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        // Red's row, 1, is selected, and the text is kept as written.
        QVERIFY(combo.SetHTMLcolor("#FF0000"));
        QCOMPARE(combo.ItemIndex(), 1);
        QCOMPARE(combo.HTMLcolor(), std::string("#FF0000"));
        // The same colour in small letters is another text: it selects again.
        combo.SetItemIndex(4);
        // The new text is compared with the stored one byte for byte, so lowercase counts as new
        // and selects row 1 again.
        QVERIFY(combo.SetHTMLcolor("#ff0000"));
        QCOMPARE(combo.ItemIndex(), 1);
        QCOMPARE(combo.HTMLcolor(), std::string("#ff0000"));
    }

    void writingTheSameHTMLcolorDoesNothing()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
        combo.SetItemIndex(2);
        // #FFFAFA equals the text stored from reading row 0, so the selection stays at 2 even
        // though row 0 holds that colour.
        QVERIFY(combo.SetHTMLcolor("#FFFAFA"));
        QCOMPARE(combo.ItemIndex(), 2);
        QCOMPARE(combo.ColorList(), FiveLines);
    }

    void anEmptyHTMLcolorIsBlack()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        // An empty text is taken as black: Black's row 3 is selected and the text is stored as
        // #000000.
        QVERIFY(combo.SetHTMLcolor(""));
        QCOMPARE(combo.ItemIndex(), 3);
        QCOMPARE(combo.HTMLcolor(), std::string("#000000"));
        combo.SetItemIndex(0);
        // The stored text is now #000000, and both "" and "#000000" leave row 0 selected.
        QVERIFY(combo.SetHTMLcolor(""));
        QCOMPARE(combo.ItemIndex(), 0);
        QVERIFY(combo.SetHTMLcolor("#000000"));
        QCOMPARE(combo.ItemIndex(), 0);
    }

    void anUnreadableHTMLcolorFailsAndChangesNothing()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        combo.SetItemIndex(2);
        // An unreadable text returns false and leaves HTMLcolor, the selection, the lines and the
        // last row as they were.
        QVERIFY(!combo.SetHTMLcolor("#GG0000"));
        // HTMLcolor still holds Snow's text, since SetItemIndex(2) does not change it.
        QCOMPARE(combo.HTMLcolor(), std::string("#FFFAFA"));
        QCOMPARE(combo.ItemIndex(), 2);
        QCOMPARE(combo.ColorList(), FiveLines);
        QCOMPARE(combo.itemText(4), QStringLiteral("More,200 200 200"));
    }

    void htmlColorHoldsAtMost255Bytes()
    {
        TRVKColorComboBoxEX combo;
        const std::string text = "#FF0000" + std::string(300, '0');
        // 307 bytes go in, the call succeeds, and only the first 255 are kept.
        QVERIFY(combo.SetHTMLcolor(text));
        QCOMPARE(combo.HTMLcolor(), text.substr(0, 255));
    }

    void selectColorTakesTheLaterOfTwoRows()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList({"Red,255 0 0", "Snow,255 250 250", "Rood,255 0 0", "Teal,0 128 128"});
        // Rows 0 and 2 are both red; the later one, row 2, is selected.
        combo.SelectColor(clRed);
        QCOMPARE(combo.ItemIndex(), 2);
        // Every row read leaves its text in HTMLcolor; the last row is Teal.
        QCOMPARE(combo.HTMLcolor(), std::string("#008080"));
    }

    void selectColorRewritesTheLastRowWhenNoneMatches()
    {
        TRVKColorComboBoxEX combo;
        int changes = 0;
        QObject::connect(&combo, &TRVKColorComboBoxEX::changed, [&] { ++changes; });
        combo.SetColorList(FiveLines);
        // 0x336699 as a TColor is red 0x99 = 153, green 0x66 = 102 and blue 0x33 = 51, so the last
        // line becomes More,153 102 51.
        combo.SelectColor(0x336699);
        QCOMPARE(combo.ItemIndex(), 4);
        QCOMPARE(combo.LastIndex(), 4);
        QCOMPARE(combo.ColorList()[4], std::string("More,153 102 51"));
        QCOMPARE(combo.itemText(4), QStringLiteral("More,153 102 51"));
        // The row text, the accessible description and the stored line all follow the rewrite. The
        // other lines are untouched, and changed stays silent.
        QCOMPARE(combo.itemData(4, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("More"));
        QCOMPARE_COLOR(combo.GetItemColor(4), 0x336699);
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(combo.ColorList()[i], FiveLines[i]);
        QCOMPARE(changes, 0);
    }

    void theRewrittenRowKeepsItsNameReadable()
    {
        TRVKColorComboBoxEX combo;
        combo.SetSeparator2("/");
        combo.SetColorList({"Red,255/0/0", "\"Red, dark\",139/0/0"});
        combo.SelectColor(0x336699);
        // The values with single blanks, whatever Separator2 holds; the
        // name in quotes again, as it came.
        QCOMPARE(combo.ColorList()[1], std::string("\"Red, dark\",153 102 51"));
        QCOMPARE(combo.itemText(1), QStringLiteral("\"Red, dark\",153 102 51"));
        // Reading the rewritten line gives back the name with its comma.
        QCOMPARE(combo.GetItemName(1), std::string("Red, dark"));
    }

    void selectColorOnAnEmptyListChangesNothing()
    {
        TRVKColorComboBoxEX combo;
        // With no lines there is nothing to select or rewrite.
        combo.SelectColor(clRed);
        QVERIFY(combo.ColorList().empty());
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);

        // Rows without lines: nothing matches and there is no line to rewrite.
        combo.addItems({QStringLiteral("Red,255 0 0")});
        // The row added with addItems has no line behind it, so the row text stays as it was and
        // the lines stay empty.
        combo.SelectColor(clRed);
        QVERIFY(combo.ColorList().empty());
        QCOMPARE(combo.itemText(0), QStringLiteral("Red,255 0 0"));
    }

    void onChangeRunsOnlyForTheUsersPicks()
    {
        QWidget window;
        auto* combo = new TRVKColorComboBoxEX(&window);
        combo->setGeometry(0, 0, 194, 30);
        std::vector<int> picks;
        QObject::connect(combo, &TRVKColorComboBoxEX::changed, [&] { picks.push_back(combo->ItemIndex()); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus goes to the combo so that the key clicks below reach it.
        combo->setFocus();

        combo->SetColorList(FiveLines);
        combo->SetItemIndex(2);
        combo->SelectColor(clRed);
        combo->SetHTMLcolor("#008080");
        combo->Clear();
        combo->SetColorList(FiveLines);
        // None of the calls above counts as a user pick.
        QVERIFY(picks.empty());

        // A key on the closed box.
        QTest::keyClick(combo, Qt::Key_Down);
        // Down on the closed box moves from row 0 to row 1 and reports one pick.
        QCOMPARE(picks, std::vector<int>({1}));

        // A row picked in the drop-down list.
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(picks.size(), std::size_t(1)); // moving through the list is no pick
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        // Two Downs from row 1 followed by Return pick row 3.
        QCOMPARE(picks, std::vector<int>({1, 3}));

        // Leaving the list with Escape picks nothing.
        QTest::keyClick(combo, Qt::Key_F4);
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(picks, std::vector<int>({1, 3}));
        // Escape keeps row 3 even though the list cursor had moved on to row 4.
        QCOMPARE(combo->ItemIndex(), 3);
    }

    void onDropDownRunsBeforeTheListOpens()
    {
        QWidget window;
        window.resize(600, 600);
        auto* combo = new TRVKColorComboBoxEX(&window);
        UseMainWindowValues(*combo);
        combo->setGeometry(0, 0, MainColorComboLook.Width, MainColorComboLook.Height);
        // The HTML catalogue gives enough rows to fill the sixteen-row list checked below.
        combo->SetColorList(CatalogueLines(HtmlColorListCatalogue(), ",", " "));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QWidget* popup = combo->view()->window();
        int dropDowns = 0;
        bool openAlready = true;
        QObject::connect(combo, &TRVKColorComboBoxEX::dropDown, [&] {
            ++dropDowns;
            // Records whether the popup was already visible when the handler ran.
            openAlready = popup->isVisible();
            // A width set here applies to the list about to open.
            combo->SetDroppedWidth(413);
        });
        combo->showPopup();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(dropDowns, 1);
        QVERIFY(!openAlready);
        // The width set in the handler counts for this opening.
        QCOMPARE(popup->width(), 413);
        // Sixteen rows of 24 show; the list opens below the box.
        QCOMPARE(combo->view()->viewport()->height(), 16 * 24);
        // Each row is 24 pixels high, and the list's top lies at or just above the box's bottom.
        QCOMPARE(combo->view()->visualRect(combo->model()->index(0, 0)).height(), 24);
        QVERIFY(popup->geometry().top() >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
        combo->hidePopup();
        QTRY_VERIFY(!popup->isVisible());

        // Never narrower than the combo.
        QObject::connect(combo, &TRVKColorComboBoxEX::dropDown, [&] { combo->SetDroppedWidth(100); });
        combo->showPopup();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->width(), 194);
        combo->hidePopup();
    }

    // The widths the combo keeps give the drop-down the same width as
    // measuring every row, for short lists (every row measured), longer
    // ones (bounds at the first question) and long ones (bounds with the
    // rows), at several combo and swatch widths.
    void keptRowWidthsGiveTheMeasuredDropDownWidth_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("comboWidth");
        QTest::addColumn<int>("rectWidth");
        QTest::newRow("short") << 300 << 194 << 95;
        QTest::newRow("bounded when asked") << 3000 << 194 << 95;
        QTest::newRow("bounded with the rows") << 12000 << 194 << 95;
        QTest::newRow("wide combo") << 12000 << 600 << 95;
        QTest::newRow("narrow combo, no swatch") << 12000 << 40 << 0;
        QTest::newRow("wide swatch") << 3000 << 194 << 301;
    }

    void keptRowWidthsGiveTheMeasuredDropDownWidth()
    {
        QFETCH(int, rows);
        QFETCH(int, comboWidth);
        QFETCH(int, rectWidth);
        TRVKColorComboBoxEX combo;
        combo.setFixedWidth(comboWidth);
        combo.SetRectWidth(rectWidth);
        // Three seeds per case, so the widest row lands in different places.
        for (const unsigned seed : {1u, 2u, 3u}) {
            combo.SetColorList(RandomLines(static_cast<std::size_t>(rows), seed));
            // The expected width is measured first, from the rows as they stand.
            const int expected = MeasuredDropDownWidth(combo);
            QCOMPARE(KeptDropDownWidth(combo), expected);
            QCOMPARE(KeptDropDownWidth(combo), expected);  // from what was kept
        }
    }

    // Every way the rows, the lines or the font change drops what was kept.
    void keptRowWidthsFollowEveryChange()
    {
        TRVKColorComboBoxEX combo;
        UseMainWindowValues(combo);
        combo.setFixedWidth(194);
        Lines lines = RandomLines(12000, 7);
        // All generated lines have green 0 and this one has 1 2 3, so RGB 1, 1, 1 below matches no
        // row and the last row is rewritten.
        lines.back() = "No such colour here,1 2 3";
        combo.SetColorList(lines);
        QCOMPARE(KeptDropDownWidth(combo), MeasuredDropDownWidth(combo));
        const int before = KeptDropDownWidth(combo);

        // SelectColor gives the last row the colour under its name.
        combo.SelectColor(RGBToColor(1, 1, 1));
        QCOMPARE(KeptDropDownWidth(combo), MeasuredDropDownWidth(combo));

        // A row changed past the combo's own functions.
        combo.setItemText(5, QString(600, QLatin1Char('W')));
        const int widened = KeptDropDownWidth(combo);
        QVERIFY(widened > before);
        QCOMPARE(widened, MeasuredDropDownWidth(combo));
        // Adding and then removing a very wide row must widen the result and then restore it.
        combo.addItem(QString(900, QLatin1Char('M')));
        QCOMPARE(KeptDropDownWidth(combo), MeasuredDropDownWidth(combo));
        combo.removeItem(combo.count() - 1);
        QCOMPARE(KeptDropDownWidth(combo), MeasuredDropDownWidth(combo));

        // New lines under the old rows: the rows are what is shown and measured.
        combo.LoadColorList(RandomLines(12000, 8));
        QCOMPARE(KeptDropDownWidth(combo), MeasuredDropDownWidth(combo));

        // A new list, then a bigger font.
        combo.SetColorList(lines);
        // The same lines as at the start give the first width back; SelectColor changed only the
        // combo's copy, not lines.
        QCOMPARE(KeptDropDownWidth(combo), before);
        QFont large = combo.font();
        // Tripling the point size widens every row's text.
        large.setPointSize(large.pointSize() * 3);
        combo.setFont(large);
        const int larger = KeptDropDownWidth(combo);
        QVERIFY(larger > before);
        QCOMPARE(larger, MeasuredDropDownWidth(combo));

        combo.Clear();
        // With no rows the width is just the combo's own 194.
        QCOMPARE(KeptDropDownWidth(combo), 194);
    }

    void aShortListOpensWithItsRowsOnly()
    {
        QWidget window;
        PaintPanel(window);
        auto* combo = new TRVKColorComboBoxEX(&window);
        UseMainWindowValues(*combo);
        combo->setGeometry(0, 0, MainColorComboLook.Width, MainColorComboLook.Height);
        combo->SetColorList({"Red,255 0 0", "Teal,0 128 128", "Snow,255 250 250"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        // Three rows of 24: the list is no taller than its rows.
        QCOMPARE(combo->view()->viewport()->height(), 3 * 24);

        // The rows are drawn by DrawItem; the selected one on the highlight.
        const QImage rows = combo->view()->viewport()->grab().toImage();
        const TColor highlight = platform::FromQColor(combo->palette().color(QPalette::Highlight));
        // Row 0 is selected, with red at x 50, the frame at x 3 and the highlight at x 1, left of
        // the frame. Row 1, at y 36, shows Teal on the panel colour.
        QCOMPARE_COLOR(Pixel(rows, 50, 12), clRed);
        QCOMPARE_COLOR(Pixel(rows, 3, 12), clBlack);
        QCOMPARE_COLOR(Pixel(rows, 1, 12), highlight);
        QCOMPARE_COLOR(Pixel(rows, 50, 36), Teal);
        QCOMPARE_COLOR(Pixel(rows, 1, 36), PanelColour); // the other rows on the panel's colour
        combo->hidePopup();
    }

    void itemHeightSizesTheRowsAndTheBox()
    {
        TRVKColorComboBoxEX combo;
        combo.SetColorList(FiveLines);
        const int tall = combo.sizeHint().height();
        combo.SetItemHeight(24);
        // Dropping ItemHeight from 30 to 24 shrinks the box's size hint by the same 6 pixels, and
        // the list rows take 24.
        QCOMPARE(combo.sizeHint().height(), tall - 6);
        QCOMPARE(combo.view()->sizeHintForRow(0), 24);
    }

    void settersRepaintOnlyOnANewValue_data()
    {
        QTest::addColumn<int>("property");
        // Each index selects a case of the switch in the test below.
        QTest::newRow("RectWidth") << 0;
        QTest::newRow("TopMargin") << 1;
        QTest::newRow("BottomMargin") << 2;
        QTest::newRow("Spacing") << 3;
        QTest::newRow("ShowNames") << 4;
        QTest::newRow("Separator1") << 5;
        QTest::newRow("Separator2") << 6;
    }

    void settersRepaintOnlyOnANewValue()
    {
        QFETCH(int, property);
        QWidget window;
        auto* combo = new TRVKColorComboBoxEX(&window);
        combo->setGeometry(0, 0, 194, 30);
        combo->SetColorList(FiveLines);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter(combo);
        // false writes back the current value; true writes a different one.
        const auto set = [&](bool change) {
            switch (property) {
            case 0: combo->SetRectWidth(change ? 90 : combo->RectWidth()); break;
            case 1: combo->SetTopMargin(change ? 4 : combo->TopMargin()); break;
            case 2: combo->SetBottomMargin(change ? 4 : combo->BottomMargin()); break;
            case 3: combo->SetSpacing(change ? 9 : combo->Spacing()); break;
            case 4: combo->SetShowNames(change ? !combo->ShowNames() : combo->ShowNames()); break;
            case 5: combo->SetSeparator1(change ? ";" : combo->Separator1()); break;
            case 6: combo->SetSeparator2(change ? "/" : combo->Separator2()); break;
            }
        };
        // Pending paints are flushed before the count starts.
        QCoreApplication::processEvents();
        counter.paints = 0;
        set(false);
        QCoreApplication::processEvents();
        // Writing an unchanged value causes no paint.
        QCOMPARE(counter.paints, 0);
        set(true);
        // A new value leads to a paint.
        QTRY_VERIFY(counter.paints > 0);
    }
};

QTEST_MAIN(RVKColorComboBoxEXTest)
#include "rvkColorComboBoxEXTest.moc"
