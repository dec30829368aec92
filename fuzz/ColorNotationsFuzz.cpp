// The notation parser on any typed or pasted text. A colour it reads,
// written in the notation it was read in, reads back as the same colour;
// RGB and HSV fields read back as the same fields; every outcome agrees
// with the notation it was read in.
//
// The first input byte picks the notation the user has chosen (0-9, or
// none), the rest is the text.

#include "FuzzSupport.h"

#include "colour/ColorValue.h"
#include "core/ColorNotations.h"
#include "base/RuntimeText.h"

#include <string>

namespace {

// The hexadecimal notations carry the three colour bytes only; a decimal
// text may set the top byte too ("$12345678"), which no notation but
// Integer writes back.
bool CarriesTopByte(int index)
{
    return index == NotationInteger;
}

// Decimal and Delphi texts look alike and read alike.
bool ReadsAlike(int a, int b)
{
    auto group = [](int index) { return index == NotationDelphi ? NotationDecimal : index; };
    return group(a) == group(b);
}

// Whether the text written in notation index reads back in it. The texts
// of the hexadecimal notations are recognised by their form and always do.
// RGB and Integer texts are read in the chosen notation only while no form
// rule claims them: a six-character text ("2,2,96", "123456") is taken as
// hex by design, and is then no round trip.
bool ReadsBackInItsNotation(const std::string& written, int index)
{
    const int detected = DetectNotation(platform::Trim(written), index);
    if (index == NotationRGB || index == NotationInteger)
        return detected == index;
    FUZZ_REQUIRE(ReadsAlike(detected, index));
    return true;
}

void CheckColorRoundTrip(const ParseOutcome& read)
{
    NotationControls controls;
    const std::optional<std::string> written = FormatColorText(read.index, read.color, controls);
    FUZZ_REQUIRE(written.has_value());
    if (!ReadsBackInItsNotation(*written, read.index))
        return;
    const ParseOutcome reread = ParseColorText(*written, read.index);
    FUZZ_REQUIRE(reread.kind == ParseOutcome::Kind::Color);
    FUZZ_REQUIRE(ReadsAlike(reread.index, read.index));
    if (CarriesTopByte(read.index))
        FUZZ_REQUIRE(reread.color == read.color);
    else
        FUZZ_REQUIRE(reread.color == (read.color & 0xFFFFFF));
    // Written once more, the text is the same.
    FUZZ_REQUIRE(FormatColorText(reread.index, reread.color, controls) == written);
}

void CheckRGBFields(const std::string& text)
{
    const auto fields = ParseRGBFields(text);
    if (!fields)
        return;
    for (const int value : *fields)
        FUZZ_REQUIRE(value >= 0);
    bool bytes = true;
    for (const int value : *fields)
        bytes = bytes && value <= 255;
    if (!bytes)
        return;  // a large negative field: the spin edits limit it
    const TColor color = RGBToColor((*fields)[0], (*fields)[1], (*fields)[2]);
    NotationControls controls;
    const std::optional<std::string> written = FormatColorText(NotationRGB, color, controls);
    FUZZ_REQUIRE(written.has_value());
    FUZZ_REQUIRE(ParseRGBFields(*written) == fields);
    if (ReadsBackInItsNotation(*written, NotationRGB))
        FUZZ_REQUIRE(ParseColorText(*written, NotationRGB).kind == ParseOutcome::Kind::RGBText);
}

void CheckHSVFields(const std::string& text)
{
    const auto fields = ParseHSVFields(text);
    if (!fields)
        return;
    FUZZ_REQUIRE(fields->values[0] <= 360 && fields->values[1] <= 255 && fields->values[2] <= 255);
    // The edit text is what the spin edits show; it reads back unchanged.
    const auto again = ParseHSVFields(fields->editText);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->values == fields->values);
    FUZZ_REQUIRE(again->editText == fields->editText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int chosen = data[0] % 11 == 10 ? -1 : data[0] % 11;
    const std::string text(fuzzsupport::AsText(data + 1, size - 1));

    const ParseOutcome read = ParseColorText(text, chosen);
    FUZZ_REQUIRE(read.index == DetectNotation(platform::Trim(text), chosen));
    switch (read.kind) {
    case ParseOutcome::Kind::Color:
        CheckColorRoundTrip(read);
        break;
    case ParseOutcome::Kind::RGBText:
        FUZZ_REQUIRE(read.index == NotationRGB);
        break;
    case ParseOutcome::Kind::HSVText:
        FUZZ_REQUIRE(read.index == NotationHSV);
        break;
    case ParseOutcome::Kind::Nothing:
        FUZZ_REQUIRE(read.index == NotationCMYK);
        break;
    case ParseOutcome::Kind::Message:
        FUZZ_REQUIRE(!read.message.empty());
        break;
    }
    CheckRGBFields(text);
    CheckHSVFields(text);
    return 0;
}
