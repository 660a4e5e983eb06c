#pragma once
// Where a form's window goes, as one function of plain values: every rule of places and sizes
// lives here, and a table of cases proves them without any window.
#include <optional>
#include <vector>

#include "toolkit/FrameExtents.h"
#include "toolkit/Types.h"

// One monitor of the desktop, in the desktop's coordinates.
struct TMonitor {
  TRect Bounds;
  TRect WorkArea;  // the monitor less its panels
  bool Primary = false;
};

// How a form asks to be placed.
enum class TPlacementRule {
  AsItStands,     // where the form is: moved by the program, or placed once already
  Designed,       // at its design place, counted from the primary monitor's origin
  WindowManager,  // where the window manager puts a new window
  ScreenCentre,   // centred on the primary monitor
  OwnerCentre,    // centred on the window it belongs to
  InOwner,        // at a place counted from its owner's top-left corner
};

struct TPlacementRequest {
  TPlacementRule Rule = TPlacementRule::AsItStands;
  // The form's top-left corner as it stands (AsItStands, Designed), or from its owner's (InOwner).
  TPoint Place;
  TSize ClientSize;
  TFrameExtents Frame;
  TSize MinimumClientSize;
  // The outer rectangle of the window the form belongs to, once that one is placed.
  std::optional<TRect> Owner;
  // Fills the work area of its monitor: maximised, or aligned to the client area.
  bool FillsWorkArea = false;
  // Maximised by the window manager (otherwise a filling window takes the work area itself).
  bool WindowManagerMaximizes = false;
  std::vector<TMonitor> Monitors;
};

// What the window is asked for.
enum class TPlacementAction {
  Place,     // the outer rectangle
  Resize,    // the outer size only: the window manager chooses the place
  Maximize,  // placed at Restored on its monitor, then maximised there
};

struct TPlacement {
  TPlacementAction Action = TPlacementAction::Place;
  TRect Outer;       // where the window will stand, frame included
  TRect Restored;    // where it goes when no longer maximised (Outer unless maximised)
  int Monitor = -1;  // the monitor it lies on, by index; -1 with no monitor known
  TSize MinimumClientSize;
};

TPlacement PlaceForm(const TPlacementRequest& request);

// The monitor that holds most of the rectangle (the nearest one if none does); -1 without monitors.
int MonitorOf(const TRect& rect, const std::vector<TMonitor>& monitors);
// The primary monitor, or the first one if none is marked.
int PrimaryMonitor(const std::vector<TMonitor>& monitors);
// Moves the rectangle onto the area: across, a left side before the area's start goes to it,
// otherwise a right side past its end comes back to it (a window wider than the area that starts on
// it ends with it); down, the top stays on the area whatever the height, for the title bar.
TRect KeptOn(const TRect& rect, const TRect& area);
