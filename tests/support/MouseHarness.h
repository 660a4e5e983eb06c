#pragma once
#include "toolkit/Types.h"

class TControl;
class TWinControl;

// Moves and clicks a simulated mouse through the same tracking code that real mouse events feed.
namespace MouseHarness {
// Puts the cursor at a screen point and lets the toolkit follow it.
void MoveTo(TPoint screenPoint);
// Moves to a point of a control's client area (default: its centre).
void MoveOnto(TControl* control);
void MoveOnto(TControl* control, TPoint clientPoint);
// Presses and releases the left button at the cursor, on whatever widget lies there.
void Click();
void ClickOn(TControl* control);
// Gives the control the keyboard focus and types text into it, key by key.
void TypeInto(TWinControl* control, const char* text);
// Lets pending window-system events arrive.
void Settle();
}  // namespace MouseHarness
