#include "mainwindow/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace CommandIcons {

namespace {

constexpr int Edge = 24;

QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(Edge, Edge);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

QIcon ThemeOr(const char* themeName, const std::function<void(QPainter&)>& draw)
{
    const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
    return themed.isNull() ? Drawn(draw) : themed;
}

void Sheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.5, 1.5);
}

} // namespace

QIcon Copy()
{
    return ThemeOr("edit-copy", [](QPainter& p) {
        Sheet(p, QRectF(3.5, 3.5, 12, 14));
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
            p.drawRect(QRectF(11.5, 3.5 + i * 6, 9, 5));
        }
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.8));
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
        p.drawLine(QPointF(11, 20), QPointF(20, 11));
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.0));
        p.drawLine(QPointF(9.5, 21.5), QPointF(11, 20));
    });
}

} // namespace CommandIcons
