/*
 * Converts between colour values and Qt colours. ToQColor builds on ToQRgb, which resolves system
 * colours first, and the From functions keep only red, green and blue.
 */
#include "colour/QtColor.h"

#include "colour/SystemColors.h"

namespace platform {

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ToQRgb(color));
}

QRgb ToQRgb(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor FromQColor(const QColor& color)
{
    return RGBToColor(color.red(), color.green(), color.blue());
}

TColor FromQRgb(QRgb rgb)
{
    return RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace platform
