#pragma once
#include "toolkit/Canvas.h"
#include "toolkit/Colors.h"

// Blends an elliptical ring of colour, with a faint tint inside it, over the pixels of a canvas
// (a bitmap's, or a window's during a paint) in place, within its clip. The ellipse passes
// through the centres of the outermost pixel columns and rows (lastX, lastY). With glow, the ring
// is doubled in strength and shows a white line along its middle.
void ShadeRing(TCanvas& canvas, int lastX, int lastY, bool glow, TColor colour, float strength);
