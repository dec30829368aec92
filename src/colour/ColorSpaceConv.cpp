/*
 * Converts a TColor's red, green and blue bytes into CIE XYZ, Lab and LCh, into CMYK bytes and
 * into HSL and HSV fractions, and HSV fractions back into bytes. The CIE conversions chain, XYZ
 * from linearised channels, Lab from XYZ, LCh from Lab, so each one-value accessor such as
 * ColorCIEH runs the whole chain for one number. Byte results are rounded half to even.
 */
#include "colour/ColorSpaceConv.h"

#include "colour/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double OneThird = 0.3333333333333333;

// sRGB companding, scaled to 0-100.
double LinearChannel(int byte)
{
    // Channels come out on a 0-100 scale: byte 255 gives 100, and byte 10 falls on the linear
    // branch and gives 10 / 255 / 12.92 * 100, about 0.30.
    double x = byte / 255.0;
    if (x > 0.04045)
        x = std::pow((x + 0.055) / 1.055, 2.4);
    else
        x = x / 12.92;
    return x * 100;
}

double LabCurve(double t)
{
    if (t > 0.008856)
        return std::pow(t, OneThird);
    // 0.138 is the stored constant, not 16/116.
    return 7.787 * t + 0.138;
}

struct Extremes {
    double r, g, b, mx, mn, delta;
};

Extremes FractionsOf(int R, int G, int B)
{
    Extremes e{R / 255.0, G / 255.0, B / 255.0, 0, 0, 0};
    e.mx = std::max({e.r, e.g, e.b});
    e.mn = std::min({e.r, e.g, e.b});
    e.delta = e.mx - e.mn;
    return e;
}

} // namespace

XYZ RGBToXYZ(TColor c)
{
    const double r = LinearChannel(RedOf(c));
    const double g = LinearChannel(GreenOf(c));
    const double b = LinearChannel(BlueOf(c));
    return {(r * 0.4124 + g * 0.3576) + b * 0.1805,
            (r * 0.2126 + g * 0.7152) + b * 0.0722,
            (r * 0.0193 + g * 0.1192) + b * 0.9505};
}

Lab XYZToLab(const XYZ& xyz)
{
    // The reference white is D50's, not the D65 white of the matrix above,
    // so white has a = -2.38 and b = -19.37 rather than 0.
    const double fx = LabCurve(xyz.X / 96.422);
    const double fy = LabCurve(xyz.Y / 100);
    const double fz = LabCurve(xyz.Z / 82.521);
    Lab lab{116 * fy - 16, (fx - fy) * 500, (fy - fz) * 200};
    ClampFloat(lab.L, 0, 100);
    ClampFloat(lab.a, -128, 127);
    ClampFloat(lab.b, -128, 127);
    return lab;
}

Lab ColorToLab(TColor c)
{
    return XYZToLab(RGBToXYZ(c));
}

LCh LabToLCh(const Lab& lab)
{
    double d = std::atan2(lab.b, lab.a);
    if (d == -Pi) // the angle lies above -pi and up to pi
        d = Pi;
    // Hue lands above 0 and up to 360 degrees: a positive angle maps directly, a negative one is
    // measured back from 360, and an angle of zero, as for grey with a = b = 0, gives 360 rather
    // than 0.
    const double h = d > 0 ? d / Pi * 180 : 360 - std::fabs(d) / Pi * 180;
    return {lab.L, std::sqrt(lab.b * lab.b + lab.a * lab.a), h};
}

LCh ColorToLCh(TColor c)
{
    return LabToLCh(ColorToLab(c));
}

double ColorCIEX(TColor c) { return RGBToXYZ(c).X; }
double ColorCIEY(TColor c) { return RGBToXYZ(c).Y; }
double ColorCIEZ(TColor c) { return RGBToXYZ(c).Z; }
double ColorCIEL(TColor c) { return ColorToLab(c).L; }
double ColorCIEA(TColor c) { return ColorToLab(c).a; }
double ColorCIEB(TColor c) { return ColorToLab(c).b; }
double ColorCIEC(TColor c) { return ColorToLCh(c).C; }
double ColorCIEH(TColor c) { return ColorToLCh(c).h; }

CMYK ColorToCMYK(TColor c)
{
    const int R = RedOf(c), G = GreenOf(c), B = BlueOf(c);
    // Black would make k equal 1, and each division below would divide by zero, so it is answered
    // directly.
    if (R == 0 && G == 0 && B == 0)
        return {0, 0, 0, 255};
    const double r = R / 255.0, g = G / 255.0, b = B / 255.0;
    // Pure red (255, 0, 0) gives k 0, cyan 0 and magenta and yellow 1, so the bytes 0, 255, 255,
    // 0.
    const double k = std::min({1 - r, 1 - g, 1 - b});
    const double cyan = ((1 - r) - k) / (1 - k);
    const double magenta = ((1 - g) - k) / (1 - k);
    const double yellow = ((1 - b) - k) / (1 - k);
    return {RoundHalfEven(255 * cyan), RoundHalfEven(255 * magenta),
            RoundHalfEven(255 * yellow), RoundHalfEven(255 * k)};
}

int ColorCyan(TColor c) { return ColorToCMYK(c).C; }
int ColorMagenta(TColor c) { return ColorToCMYK(c).M; }
int ColorYellow(TColor c) { return ColorToCMYK(c).Y; }
int ColorBlackness(TColor c) { return ColorToCMYK(c).K; }

HSLFractions RGBToHSL(int R, int G, int B)
{
    const Extremes e = FractionsOf(R, G, B);
    HSLFractions hsl;
    hsl.L = (e.mx + e.mn) * 0.5;
    // Grey has no hue or saturation; H and S keep whatever HSLFractions starts them at.
    if (e.delta == 0)
        return hsl;

    double degrees;
    // FloatMod wraps a negative red-sector value into 0 to 6: (255, 0, 128) gives -0.502, wrapped
    // to 5.498, which is 329.9 degrees and H 0.916.
    if (e.mx == e.r)
        degrees = FloatMod((e.g - e.b) / e.delta, 6) * 60;
    else if (e.mx == e.g)
        degrees = ((e.b - e.r) / e.delta + 2) * 60;
    else
        degrees = ((e.r - e.g) / e.delta + 4) * 60;
    hsl.H = degrees / 360;
    // delta above zero means the largest and smallest channels differ, so L lies strictly between
    // 0 and 1 and the divisor is never zero.
    hsl.S = e.delta / (1 - std::fabs(2 * hsl.L - 1));
    return hsl;
}

HSLFractions ColorToHSL(TColor c)
{
    return RGBToHSL(RedOf(c), GreenOf(c), BlueOf(c));
}

HSVFractions RGBToHSV(int R, int G, int B)
{
    const Extremes e = FractionsOf(R, G, B);
    HSVFractions hsv;
    hsv.V = e.mx;
    if (e.delta == 0)
        return hsv;

    double h;
    if (e.mx == e.r)
        h = (e.g < e.b ? 6 : 0) + (e.g - e.b) / e.delta;
    else if (e.mx == e.g)
        h = (e.b - e.r) / e.delta + 2;
    else
        h = (e.r - e.g) / e.delta + 4;
    hsv.H = h / 6;
    hsv.S = e.delta / e.mx;
    return hsv;
}

HSVFractions ColorToHSV(TColor c)
{
    return RGBToHSV(RedOf(c), GreenOf(c), BlueOf(c));
}

RGBBytes HSVToRGB(double H, double S, double V)
{
    // H = 1 gives i = 6, which the remainder below turns into sector 0 with f = 0, the same red as
    // H = 0; H = 0.5 with S and V of 1 gives sector 3 and bytes 0, 255, 255.
    const int i = static_cast<int>(std::floor(6 * H));
    const double f = 6 * H - i;
    const double p = (1 - S) * V;
    const double q = (1 - f * S) * V;
    const double t = (1 - (1 - f) * S) * V;

    double x = 0, y = 0, z = 0;
    switch (i % 6) { // the remainder keeps the sign of i; negative gives black
    case 0: x = V; y = t; z = p; break;
    case 1: x = q; y = V; z = p; break;
    case 2: x = p; y = V; z = t; break;
    case 3: x = p; y = q; z = V; break;
    case 4: x = t; y = p; z = V; break;
    case 5: x = V; y = p; z = q; break;
    default: break;
    }
    return {RoundHalfEven(x * 255), RoundHalfEven(y * 255), RoundHalfEven(z * 255)};
}

TColor HSVToColor(double H, double S, double V)
{
    const RGBBytes rgb = HSVToRGB(H, S, V);
    return RGBToColor(rgb.R, rgb.G, rgb.B);
}

void ClampFloat(double& value, double low, double high)
{
    // A NaN fails both tests and comes back unchanged.
    if (value < low)
        value = low;
    if (value > high)
        value = high;
}

double FloatMod(double a, double b)
{
    // The result takes the sign of b, unlike std::fmod: FloatMod(-0.502, 6) is 5.498.
    return a - std::floor(a / b) * b;
}
