#pragma once

// The one place where colour values meet Qt's colours.
//
// Going to Qt resolves a system colour: a value with the top bit set becomes
// the colour the application palette shows for its index (through
// SystemColors), and the top byte of any other value is dropped, so clNone
// shows as white. Every widget that paints a colour value goes this way;
// the colour rules that read a system colour's low bytes as they stand
// (ColorToHex, InvertColor, the notations) never come through here.
//
// Coming from Qt takes the red, green and blue of the colour and gives a
// value with a zero top byte; alpha is dropped.

#include "colour/ColorValue.h"

#include <QColor>
#include <QRgb>

namespace platform {

// The colour a widget shows for a colour value, opaque.
QColor ToQColor(TColor color);
// The same as an opaque pixel value (0xFFRRGGBB), for painting into images.
QRgb ToQRgb(TColor color);

// The colour value of a Qt colour or pixel.
TColor FromQColor(const QColor& color);
TColor FromQRgb(QRgb rgb);

} // namespace platform
