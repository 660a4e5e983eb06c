#pragma once
// Pin headers, jumper blocks with their shunts, shrouded box headers and the bus edge fingers.

#include "raster.h"

#include <vector>

// Square posts on a regular grid, held by a black plastic strip.
struct PinGrid {
    Vec2 firstPin;   // centre of the top-left post
    int columns = 1;
    int rows = 1;
    float pitch = 14.7f;

    Vec2 pin(int column, int row) const;
    Box body() const;   // the plastic strip: half a pitch around the outer posts
};

enum class CapColour { Black, Maroon };

// A shunt bridging the post at (column, row) with its neighbour to the right, or below if vertical.
struct ShuntCap {
    int column = 0;
    int row = 0;
    bool vertical = false;
    CapColour colour = CapColour::Black;
};

// Bare posts on a strip, some of them bridged by shunts. A plain pin header has no shunts.
struct JumperBlock {
    PinGrid pins;
    std::vector<ShuntCap> caps;
};

// Two rows of posts inside a tall plastic shroud with a polarising key in one long wall.
struct BoxHeader {
    PinGrid pins;
    bool keyOnTop = false;

    Box shroud() const;
};

// Gold-plated contacts running off the board's left edge.
struct EdgeFingers {
    std::vector<float> centresY;
    float reach = 27;   // how far they extend onto the board
    float thickness = 10.3f;
};

void draw(Canvas& canvas, const JumperBlock& block);
void draw(Canvas& canvas, const BoxHeader& header);
void draw(Canvas& canvas, const EdgeFingers& fingers);
