/*
 * Converts between RGB bytes and the integer ranges of HSVRange: hue in degrees, saturation and
 * value 0-255. RGBToHSVRange computes in floating point and rounds half to even.
 * HSVRangeToRGBTriple works in integers with truncating division. The colour helpers each run the
 * full conversion on a value's low three bytes, so system colours are not resolved.
 */
#include "colour/HSVRangeConv.h"

#include "colour/Rounding.h"

#include <algorithm>

HSVRange RGBToHSVRange(int R, int G, int B)
{
    const int v = std::max({R, G, B});
    const int m = std::min({R, G, B});
    const double delta = v - m;
    const double saturation = v == 0 ? 0.0 : delta / v;

    double hue = 0.0;
    if (saturation != 0.0) {
        // Example: R 255, G 128, B 0 gives delta 255 and hue 60 * 128 / 255 = 30.1. That is stored
        // as 30, with S 255 and V 255.
        if (v == R)
            hue = 60 * (G - B) / delta;
        else if (v == G)
            hue = 60 * (B - R) / delta + 120;
        else
            hue = 60 * (R - G) / delta + 240;
        if (hue < 0)
            hue += 360;
    }
    return {RoundHalfEven(hue), RoundHalfEven(saturation * 255), v};
}

TRGBTriple HSVRangeToRGBTriple(int H, int S, int V)
{
    // Each wrap step is taken at most once: 721 stays out of range and gives black.
    if (H > 360)
        H -= 360;
    if (H < 0)
        H += 360;
    if (S == 0)
        return MakeRGBTriple(V, V, V);

    const int h = H == 360 ? 0 : H;
    const int f = h % 60;
    const int sector = h / 60;
    const int sv = S * V;
    constexpr int DegreesTimesRange = 15300; // 255 * 60
    // For H 30, S 255, V 255, f is 30 and p is 0, and t is 255 - 1950750 / 15300 = 255 - 127 =
    // 128, giving back (255, 128, 0).
    const int p = V - sv / 255;
    const int q = V - (sv * f) / DegreesTimesRange;
    const int t = V - (sv * (60 - f)) / DegreesTimesRange;

    switch (sector) {
    case 0: return MakeRGBTriple(V, t, p);
    case 1: return MakeRGBTriple(q, V, p);
    case 2: return MakeRGBTriple(p, V, t);
    case 3: return MakeRGBTriple(p, q, V);
    case 4: return MakeRGBTriple(t, p, V);
    case 5: return MakeRGBTriple(V, p, q);
    default: return MakeRGBTriple(0, 0, 0);
    }
}

RGBBytes HSVRangeToRGB(int H, int S, int V)
{
    const TRGBTriple triple = HSVRangeToRGBTriple(H, S, V);
    return {triple.rgbtRed, triple.rgbtGreen, triple.rgbtBlue};
}

TRGBTriple MakeRGBTriple(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    TRGBTriple triple;
    triple.rgbtRed = R;
    triple.rgbtGreen = G;
    triple.rgbtBlue = B;
    return triple;
}

int ColorHue(TColor c)
{
    return RGBToHSVRange(RedOf(c), GreenOf(c), BlueOf(c)).H;
}

int ColorSaturation(TColor c)
{
    return RGBToHSVRange(RedOf(c), GreenOf(c), BlueOf(c)).S;
}

int ColorValue(TColor c)
{
    return RGBToHSVRange(RedOf(c), GreenOf(c), BlueOf(c)).V;
}
