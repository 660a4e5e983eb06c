#pragma once
#include "toolkit/Types.h"

// The window manager's decoration around a window's client area, side by side.
struct TFrameExtents {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Left + Right; }
  int Height() const { return Top + Bottom; }
  bool operator==(const TFrameExtents& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  bool operator!=(const TFrameExtents& o) const { return !(*this == o); }
};

// The frame between an outer and an inner rectangle.
TFrameExtents FrameBetween(const TRect& outer, const TRect& inner);
// The outer rectangle of a client area inside a frame, and the client area of an outer rectangle.
TRect OuterRect(const TRect& inner, const TFrameExtents& frame);
TRect InnerRect(const TRect& outer, const TFrameExtents& frame);
// Whether a frame reported around a client area of this size can be believed. While a window
// is being mapped the reports can be transient (a 1 x 1 frame): no side may be negative, and
// the frame must be smaller than the client area in each direction.
bool PlausibleFrame(const TFrameExtents& frame, int clientWidth, int clientHeight);
