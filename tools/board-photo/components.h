#pragma once
// Through-hole parts: DIP chips, passives, the crystal oscillator, and the mounting holes.

#include "raster.h"

#include <array>
#include <string>
#include <vector>

constexpr float kPitch = 14.7f;   // 0.1 inch in photo pixels

// A plated through-hole pad, with a solder joint if a lead is soldered in it.
struct Pad {
    Vec2 centre;
    float radius = 4.6f;
    bool square = false;   // marks pin 1
    bool soldered = true;
};

// A dual in-line package. Pin 1 is at the left end (bottom row) or, if vertical, at the top end
// (left column); numbers run anticlockwise as seen from above.
struct DipChip {
    Vec2 centre;
    int pinCount = 20;
    float rowSpacing = 3 * kPitch;   // 0.3 inch; wide packages use 0.6 inch
    bool vertical = false;
    std::vector<std::string> marking;

    Vec2 pin(int number) const;   // 1-based
    Box body() const;
    Box footprint() const;   // body and pads
};

// A leaded resistor lying flat between two pads on a common row or column.
struct AxialResistor {
    Vec2 from;
    Vec2 to;
    std::array<Color, 4> bands;
};

// A dipped ceramic capacitor standing over two pads one pitch apart.
struct CeramicCapacitor {
    Vec2 from;
    Vec2 to;
    Color coating;
};

// An aluminium electrolytic capacitor seen from above.
struct Electrolytic {
    Vec2 centre;
    float radius = 17;
};

// A metal-can crystal oscillator.
struct Oscillator {
    Vec2 centre;
    float size = 62;
    std::vector<std::string> marking;
};

// A single in-line resistor network lying along a row of pads.
struct ResistorNetwork {
    Vec2 firstPin;
    int pinCount = 9;
    std::string marking;

    Vec2 pin(int index) const;   // 0-based from the left
    Box body() const;
};

// A paper serial-number label with a barcode, stuck on after assembly.
struct Sticker {
    Box box;
    std::string serial;
};

struct MountingHole {
    Vec2 centre;
    float outerRadius = 10.5f;
    float drillRadius = 5.8f;
};

void draw(Canvas& canvas, const Pad& pad);
void draw(Canvas& canvas, const DipChip& chip);
void draw(Canvas& canvas, const AxialResistor& resistor);
void draw(Canvas& canvas, const CeramicCapacitor& capacitor);
void draw(Canvas& canvas, const Electrolytic& capacitor);
void draw(Canvas& canvas, const Oscillator& oscillator);
void draw(Canvas& canvas, const ResistorNetwork& network);
void draw(Canvas& canvas, const Sticker& sticker);
void draw(Canvas& canvas, const MountingHole& hole);
