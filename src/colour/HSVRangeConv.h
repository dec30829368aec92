#pragma once

#include "colour/ColorValue.h"

#include <cstdint>

// Hue 0-360, saturation and value 0-255, as the main window's HSV controls
// show them. Hue 360 and hue 0 are the same red.
struct HSVRange {
    int H = 0;
    int S = 0;
    int V = 0;
    friend bool operator==(const HSVRange&, const HSVRange&) = default;
};

// The platform's 24-bit pixel triple, stored blue first.
struct TRGBTriple {
    std::uint8_t rgbtBlue = 0;
    std::uint8_t rgbtGreen = 0;
    std::uint8_t rgbtRed = 0;
    friend bool operator==(const TRGBTriple&, const TRGBTriple&) = default;
};

HSVRange RGBToHSVRange(int R, int G, int B);
TRGBTriple HSVRangeToRGBTriple(int H, int S, int V);
RGBBytes HSVRangeToRGB(int H, int S, int V);
TRGBTriple MakeRGBTriple(std::uint8_t R, std::uint8_t G, std::uint8_t B);

int ColorHue(TColor c);
int ColorSaturation(TColor c);
int ColorValue(TColor c);
