#pragma once

#include "colour/ColorValue.h"

// CIE XYZ on the 0-100 scale of Y.
struct XYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// CIE L*a*b*: L 0-100, a and b limited to -128..127.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Polar Lab: chroma C >= 0 and hue angle h in degrees, above 0 and at most 360.
struct LCh {
    double L = 0;
    double C = 0;
    double h = 0;
};

// Cyan, magenta, yellow and black on a 0-255 scale.
struct CMYK {
    int C = 0;
    int M = 0;
    int Y = 0;
    int K = 0;
    friend bool operator==(const CMYK&, const CMYK&) = default;
};

// Three fractions 0-1; the hue fraction is the hue angle / 360.
struct HSLFractions {
    double H = 0;
    double S = 0;
    double L = 0;
};

struct HSVFractions {
    double H = 0;
    double S = 0;
    double V = 0;
};

XYZ RGBToXYZ(TColor c);
Lab XYZToLab(const XYZ& xyz);
Lab ColorToLab(TColor c);
LCh LabToLCh(const Lab& lab);
LCh ColorToLCh(TColor c);

double ColorCIEX(TColor c);
double ColorCIEY(TColor c);
double ColorCIEZ(TColor c);
double ColorCIEL(TColor c);
double ColorCIEA(TColor c);
double ColorCIEB(TColor c);
double ColorCIEC(TColor c);
double ColorCIEH(TColor c);

CMYK ColorToCMYK(TColor c);
int ColorCyan(TColor c);
int ColorMagenta(TColor c);
int ColorYellow(TColor c);
int ColorBlackness(TColor c);

HSLFractions RGBToHSL(int R, int G, int B);
HSLFractions ColorToHSL(TColor c);
HSVFractions RGBToHSV(int R, int G, int B);
HSVFractions ColorToHSV(TColor c);
RGBBytes HSVToRGB(double H, double S, double V);
TColor HSVToColor(double H, double S, double V);

// Sets value to low when below it, then to high when above it; a NaN stays.
void ClampFloat(double& value, double low, double high);
// a - Floor(a / b) * b, so a negative a comes back as a + b.
double FloatMod(double a, double b);
