#pragma once
#include "toolkit/Bitmap.h"
#include "toolkit/Colors.h"

// Blends an elliptical ring of colour, with a faint tint inside it, over a 32-bit bitmap in place.
// The ellipse passes through the centres of the outermost pixel columns and rows (lastX, lastY).
// With glow, the ring is doubled in strength and shows a white line along its middle.
void ShadeRing(TBitmap& bitmap, int lastX, int lastY, bool glow, TColor colour, float strength);
