/*
 * Builds the main window's command icons. Most of them first ask the desktop theme for a standard
 * icon by name through ThemeOr, and only draw their own when the theme has none. Invert,
 * ListToStack, SendToTray and TitleBar are always drawn, and Application prefers the program's
 * window icon. Each drawing is a lambda that paints on a 24-unit square, and Drawn runs it at
 * pixel ratios 1 and 2. The small helpers Sheet, Window, Arrow and Sign give the icons a shared
 * dark outline and shapes they can reuse.
 */
#include "mainwindow/CommandIcons.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace CommandIcons {

namespace {

// Every drawing lambda works in units of this 24-unit square, whatever the pixel ratio.
constexpr int Edge = 24;

// Drawn once for plain screens and once at twice the pixels, so that a
// screen scaled by two shows it sharp instead of enlarged.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    // The ratio-2 pixmap has 48 by 48 pixels but a device pixel ratio of 2, so the same lambda's
    // 24-unit coordinates fill it. The QIcon then holds both sizes and picks one for the screen it
    // is shown on.
    for (const int ratio : {1, 2}) {
        QPixmap pixmap(Edge * ratio, Edge * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // The painter must be done with the pixmap before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ThemeOr(const char* themeName, const std::function<void(QPainter&)>& draw)
{
    // A theme that lacks the name gives a null icon, and only then is the fallback drawn.
    const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
    return themed.isNull() ? Drawn(draw) : themed;
}

void Sheet(QPainter& p, const QRectF& r)
{
    // The outline and white fill shared by the paper shapes. Copy, Paste, NewList and EditList
    // draw later shapes over a sheet, so the sheet drawn last lies on top.
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.5, 1.5);
}

} // namespace

QIcon Copy()
{
    return ThemeOr("edit-copy", [](QPainter& p) {
        Sheet(p, QRectF(3.5, 3.5, 12, 14));
        // The second sheet is drawn after the first and covers its lower right part, which gives
        // the look of two stacked pages.
        Sheet(p, QRectF(8.5, 7.5, 12, 14));
    });
}

QIcon Paste()
{
    return ThemeOr("edit-paste", [](QPainter& p) {
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
        p.setBrush(QColor(0xC8, 0x9B, 0x5E));
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 17), 2, 2);
        p.setBrush(QColor(0x88, 0x88, 0x88));
        // The grey clip sits across the board's top edge, and the white sheet is drawn last, over
        // the board.
        p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1, 1);
        Sheet(p, QRectF(7.5, 8.5, 9, 10));
    });
}

QIcon ColorDialog()
{
    return ThemeOr("color-management", [](QPainter& p) {
        const QColor colours[] = {QColor(0xE8, 0x13, 0x13), QColor(0x2E, 0xA0, 0x43),
                                  QColor(0x1E, 0x64, 0xE6), QColor(0xF5, 0xC2, 0x11)};
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // i % 2 picks the column and i / 2 the row. Each cell is 8 wide on a 9 stride, which
            // leaves a one-unit gap; for example, i = 3 gives the cell at (12.5, 12.5).
            p.drawRect(QRectF(3.5 + (i % 2) * 9, 3.5 + (i / 2) * 9, 8, 8));
        }
    });
}

QIcon Invert()
{
    return Drawn([](QPainter& p) {
        const QRectF circle(3.5, 3.5, 17, 17);
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
        QPainterPath half;
        half.moveTo(circle.center());
        // Qt counts angles counter-clockwise from three o'clock, so starting at 90 and sweeping
        // 180 runs from the top through the left to the bottom. With the move to the centre and
        // the closed path, this fills the left half black.
        half.arcTo(circle, 90, 180);
        half.closeSubpath();
        p.setBrush(Qt::black);
        p.drawPath(half);
    });
}

QIcon OpenList()
{
    return ThemeOr("document-open", [](QPainter& p) {
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
        p.setBrush(QColor(0xE8, 0xC0, 0x60));
        QPainterPath folder;
        // The outline rises from 6.5 to 8.5 at x 9.5 to 11.5, and that step forms the folder's
        // tab.
        folder.moveTo(3.5, 6.5);
        folder.lineTo(9.5, 6.5);
        folder.lineTo(11.5, 8.5);
        folder.lineTo(20.5, 8.5);
        folder.lineTo(20.5, 19.5);
        folder.lineTo(3.5, 19.5);
        folder.closeSubpath();
        p.drawPath(folder);
    });
}

QIcon ListToStack()
{
    return Drawn([](QPainter& p) {
        const QColor colours[] = {QColor(0xB0, 0xC4, 0xDE), QColor(0x87, 0xCE, 0xEB), QColor(0x1E, 0x90, 0xFF)};
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            // Three bars at y 3.5, 9.5 and 15.5, each 5 tall, drawn to the right of the arrow.
            p.drawRect(QRectF(11.5, 3.5 + i * 6, 9, 5));
        }
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.8));
        // A shaft and two barbs that meet at (9, 12), pointing at the bars.
        p.drawLine(QPointF(3, 12), QPointF(9, 12));
        p.drawLine(QPointF(6.5, 9), QPointF(9, 12));
        p.drawLine(QPointF(6.5, 15), QPointF(9, 12));
    });
}

QIcon AddToList()
{
    return ThemeOr("list-add", [](QPainter& p) {
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QIcon DeleteFromList()
{
    return ThemeOr("list-remove", [](QPainter& p) {
        p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

} // namespace CommandIcons

namespace CommandIcons {

QIcon NewList()
{
    return ThemeOr("document-new", [](QPainter& p) {
        Sheet(p, QRectF(4, 3, 13, 18));
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x57), 2.4));
        // The green plus sits on the sheet's lower right corner and reaches outside the sheet to
        // the icon's edge.
        p.drawLine(QPointF(17, 12), QPointF(17, 22));
        p.drawLine(QPointF(12, 17), QPointF(22, 17));
    });
}

QIcon EditList()
{
    return ThemeOr("document-edit", [](QPainter& p) {
        Sheet(p, QRectF(4, 3, 13, 18));
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
        for (qreal y : {7.5, 11.0, 14.5})
            p.drawLine(QPointF(7, y), QPointF(14, y));
        // A pencil across the sheet's corner.
        p.setPen(QPen(QColor(0xC0, 0x80, 0x00), 3.0, Qt::SolidLine, Qt::FlatCap));
        // A pencil shaft from lower left to upper right; the short dark line below it is the tip.
        p.drawLine(QPointF(11, 20), QPointF(20, 11));
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.0));
        p.drawLine(QPointF(9.5, 21.5), QPointF(11, 20));
    });
}

} // namespace CommandIcons

namespace CommandIcons {

namespace {

// The dark outline colour used by the helpers and icons that follow.
const QColor Ink(0x44, 0x44, 0x44);

// A small window: its outline and, when titled, a dark title strip.
void Window(QPainter& p, const QRectF& r, bool titled)
{
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.5, 1.5);
    if (titled) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x64, 0xE6));
        // The strip is inset by 0.7, half the 1.4 pen, so it stays inside the outline, and it is 4
        // units tall.
        p.drawRect(QRectF(r.left() + 0.7, r.top() + 0.7, r.width() - 1.4, 4));
    }
}

void Arrow(QPainter& p, QPointF from, QPointF to, qreal head)
{
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // along is the unit vector from from to to, and across is that vector turned a quarter turn.
    // The two barbs go back by head along the shaft and out by head to either side. For Shrink,
    // from (12, 19) to (12, 5) with head 6, along is (0, -1) and across is (1, 0), so the barbs
    // end at (18, 11) and (6, 11). The length divides here, so from and to must differ.
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    p.drawLine(to, to - along * head + across * head);
    p.drawLine(to, to - along * head - across * head);
}

void Sign(QPainter& p, const QColor& fill, const QString& text)
{
    // The ring is the fill darkened by 130 percent. The letter is drawn bold at 14 pixels, white,
    // and centred in the same circle.
    p.setPen(QPen(fill.darker(130), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, text);
}

} // namespace

QIcon StayOnTop()
{
    return ThemeOr("window-keep-above", [](QPainter& p) {
        Window(p, QRectF(2.5, 9.5, 13, 11), false);
        // The titled window is drawn second and lies over the untitled one, and the arrow points
        // up through it.
        Window(p, QRectF(8.5, 4.5, 13, 11), true);
        Arrow(p, QPointF(15, 13.5), QPointF(15, 7.5), 2.5);
    });
}

QIcon SendToTray()
{
    return Drawn([](QPainter& p) {
        Window(p, QRectF(4.5, 2.5, 15, 10), true);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(2, 19, 20, 3), 1, 1);
        // A window above a dark bar, with an arrow going down from the window into the bar.
        Arrow(p, QPointF(12, 9), QPointF(12, 16.5), 3);
    });
}

QIcon Shrink()
{
    // Shrink and Expand draw the same arrow with its ends swapped.
    return ThemeOr("go-up", [](QPainter& p) { Arrow(p, QPointF(12, 19), QPointF(12, 5), 6); });
}

QIcon Expand()
{
    return ThemeOr("go-down", [](QPainter& p) { Arrow(p, QPointF(12, 5), QPointF(12, 19), 6); });
}

QIcon Options()
{
    return ThemeOr("preferences-system", [](QPainter& p) {
        p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 4; ++i) {
            // save and restore keep each turn from adding onto the last one. Four lines through
            // the centre at 0, 45, 90 and 135 degrees give eight spokes, and the grey disc and
            // white hub are drawn over their inner parts.
            p.save();
            p.translate(12, 12);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, -9.5), QPointF(0, 9.5));
            p.restore();
        }
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(0xB0, 0xB0, 0xB0));
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
    });
}

QIcon CloseApplication()
{
    return ThemeOr("application-exit", [](QPainter& p) {
        p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QIcon About()
{
    return ThemeOr("help-about", [](QPainter& p) { Sign(p, QColor(0x1E, 0x64, 0xE6), QStringLiteral("i")); });
}

QIcon Help()
{
    return ThemeOr("help-contents", [](QPainter& p) { Sign(p, QColor(0x2E, 0x8B, 0x3A), QStringLiteral("?")); });
}

QIcon TitleBar()
{
    return Drawn([](QPainter& p) {
        Window(p, QRectF(2.5, 4.5, 19, 15), true);
        p.setPen(QPen(Qt::white, 1.2));
        // A short white line near the right end of the title strip.
        p.drawLine(QPointF(17, 6.2), QPointF(19, 6.2));
    });
}

QIcon Application()
{
    // The program's own icon, which the entry sets for the whole
    // application; the drawn drops serve where none is set (the tests).
    const QIcon program = QGuiApplication::windowIcon();
    if (!program.isNull())
        return program;
    return Drawn([](QPainter& p) {
        p.setPen(QPen(Ink, 1));
        // Three drops 6 units in radius with red at the top and green and blue below. The blue
        // drop is drawn last and overlaps the other two.
        const struct {
            QPointF centre;
            QColor colour;
        } drops[] = {{{12, 8}, QColor(0xE8, 0x13, 0x13)},
                     {{8, 15}, QColor(0x2E, 0xA0, 0x43)},
                     {{16, 15}, QColor(0x1E, 0x64, 0xE6)}};
        for (const auto& drop : drops) {
            p.setBrush(drop.colour);
            p.drawEllipse(drop.centre, 6, 6);
        }
    });
}

} // namespace CommandIcons
