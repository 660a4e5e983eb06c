#pragma once
// Renders the board as a photograph: bare laminate under the solder mask, copper, silkscreen,
// parts, and finally the lamp and the lens.

#include "image.h"
#include "layout.h"

Image photograph(const BoardLayout& layout);
