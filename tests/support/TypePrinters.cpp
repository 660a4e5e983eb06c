/*
 * GoogleTest picks these overloads by argument type, so a failed comparison shows coordinates and
 * sizes instead of raw bytes.
 */
#include "support/TypePrinters.h"

void PrintTo(const TRect& rect, std::ostream* os) {
  *os << "(" << rect.Left << ", " << rect.Top << ") " << rect.Width() << " x " << rect.Height();
}

void PrintTo(const TFrameExtents& frame, std::ostream* os) {
  *os << "frame left " << frame.Left << ", top " << frame.Top << ", right " << frame.Right << ", bottom "
      << frame.Bottom;
}
