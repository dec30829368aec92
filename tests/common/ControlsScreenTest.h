#pragma once

// Shared ground of the screen tests of the controls: reading back what the
// X server shows for a widget, and keeping it as a picture to look at.

#include "colour/ColorValue.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

// The pixels the screen shows for the widget's window, as on the screen.
inline QImage GrabFromScreen(const QWidget& window)
{
    const QRect area = window.frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

inline TColor PixelColor(const QImage& image, QPoint at)
{
    const QRgb p = image.pixel(at);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

// Saves the picture in the build's shots folder; true when it was written.
inline bool KeepShot(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(HH_SHOT_DIR);
    return QDir().mkpath(folder) && image.save(folder + QLatin1Char('/') + name);
}
