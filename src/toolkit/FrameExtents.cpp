/*
 * Converts between a window's outer rectangle and its client area by adding or taking off the
 * frame's sides.
 */
#include "toolkit/FrameExtents.h"

TFrameExtents FrameBetween(const TRect& outer, const TRect& inner) {
  return {inner.Left - outer.Left, inner.Top - outer.Top, outer.Right - inner.Right, outer.Bottom - inner.Bottom};
}

TRect OuterRect(const TRect& inner, const TFrameExtents& frame) {
  return Rect(inner.Left - frame.Left, inner.Top - frame.Top, inner.Right + frame.Right, inner.Bottom + frame.Bottom);
}

TRect InnerRect(const TRect& outer, const TFrameExtents& frame) {
  return Rect(outer.Left + frame.Left, outer.Top + frame.Top, outer.Right - frame.Right, outer.Bottom - frame.Bottom);
}

bool PlausibleFrame(const TFrameExtents& frame, int clientWidth, int clientHeight) {
  if (frame.Left < 0 || frame.Top < 0 || frame.Right < 0 || frame.Bottom < 0) return false;
  // Strictly smaller: sides of 5 and 5 around a client 10 wide make 10 and are refused.
  return frame.Width() < clientWidth && frame.Height() < clientHeight;
}
