#pragma once
// A tiny 5 x 7 dot font, enough for silkscreen legends and chip markings.

#include "shapes.h"

#include <string>

enum class Align { Left, Centre, Right };

// One line of text. `anchor` is the vertical middle of the line at its left end, its centre
// or its right end, depending on `align`.
struct Text {
    std::string content;
    Vec2 anchor;
    float dotSize = 1;   // photo pixels per font dot
    Align align = Align::Centre;
};

Box textBounds(const Text& text);
Shape textShape(const Text& text);
