/*
 * Gives GoogleTest readable text for the toolkit's values; it finds these overloads by
 * argument-dependent lookup, so they must stay in the namespace of their types.
 */
#include "support/TypePrinters.h"

void PrintTo(const TRect& rect, std::ostream* os) {
  *os << "(" << rect.Left << ", " << rect.Top << ") " << rect.Width() << " x " << rect.Height();
}

void PrintTo(const TFrameExtents& frame, std::ostream* os) {
  *os << "frame left " << frame.Left << ", top " << frame.Top << ", right " << frame.Right << ", bottom "
      << frame.Bottom;
}

void PrintTo(const TSize& size, std::ostream* os) { *os << size.cx << " x " << size.cy; }

void PrintTo(TPlacementAction action, std::ostream* os) {
  // A value outside the listed actions prints nothing, so a new action needs its case here.
  switch (action) {
    case TPlacementAction::Place: *os << "place"; break;
    case TPlacementAction::Resize: *os << "resize"; break;
    case TPlacementAction::Maximize: *os << "maximize"; break;
  }
}
