/*
 * Works out a form's rectangles and monitor from plain values, without touching a window.
 * PlaceForm first fixes the outer size, then positions it by the requested rule, then names the
 * monitor, and last lets a filling window take that monitor's work area; each step builds on the
 * ones before. Rectangles exclude their right and bottom edges, and monitors are named by index,
 * with -1 for none.
 */
#include "toolkit/Placement.h"

#include <algorithm>
#include <limits>

namespace {

long Overlap(const TRect& a, const TRect& b) {
  const long width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const long height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance from the rectangle's centre to the nearest pixel of the monitor, 0 inside it.
// Right is exclusive: on a monitor from 0 to 1920, x = 1919 gives a dx of 0 and x = 1920 gives 1.
long DistanceToCentre(const TRect& rect, const TRect& monitor) {
  const int x = (rect.Left + rect.Right) / 2, y = (rect.Top + rect.Bottom) / 2;
  const int dx = x < monitor.Left ? monitor.Left - x : std::max(0, x - monitor.Right + 1);
  const int dy = y < monitor.Top ? monitor.Top - y : std::max(0, y - monitor.Bottom + 1);
  return static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
}

// A size larger than the area overhangs evenly: width 2000 on an area from 0 to 1920 starts at
// -40.
TRect CentredOn(const TRect& area, int width, int height) {
  return Bounds(area.Left + (area.Width() - width) / 2, area.Top + (area.Height() - height) / 2, width, height);
}

const TRect* WorkAreaAt(const std::vector<TMonitor>& monitors, int index) {
  return index >= 0 ? &monitors[static_cast<size_t>(index)].WorkArea : nullptr;
}

}  // namespace

int MonitorOf(const TRect& rect, const std::vector<TMonitor>& monitors) {
  int best = -1;
  long bestOverlap = 0, nearest = std::numeric_limits<long>::max();
  for (size_t i = 0; i < monitors.size(); ++i) {
    const long overlap = Overlap(rect, monitors[i].Bounds);
    // Strictly greater, so equal overlaps go to the earlier monitor, and a zero overlap picks none
    // and leaves the choice to the distance pass.
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      best = static_cast<int>(i);
    }
  }
  if (best >= 0) return best;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const long distance = DistanceToCentre(rect, monitors[i].Bounds);
    if (distance < nearest) {
      nearest = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int PrimaryMonitor(const std::vector<TMonitor>& monitors) {
  for (size_t i = 0; i < monitors.size(); ++i)
    if (monitors[i].Primary) return static_cast<int>(i);
  return monitors.empty() ? -1 : 0;
}

TRect KeptOn(const TRect& rect, const TRect& area) {
  int left = rect.Left;
  if (left < area.Left) left = area.Left;
  else if (left + rect.Width() > area.Right) left = area.Right - rect.Width();
  // The outer max wins when the height does not fit: with an area from 0 to 1000, a height of 1200
  // and a top of 50, min gives -200 and max brings it back to 0.
  const int top = std::max(area.Top, std::min(rect.Top, area.Bottom - rect.Height()));
  return Bounds(left, top, rect.Width(), rect.Height());
}

TPlacement PlaceForm(const TPlacementRequest& r) {
  TPlacement placement;
  placement.MinimumClientSize = {std::max(0, r.MinimumClientSize.cx), std::max(0, r.MinimumClientSize.cy)};
  // The minimum applies to the client area, before the frame is added: client width 300, minimum
  // 400 and a Frame.Width() of 10 give 410.
  const int width = std::max(r.ClientSize.cx, placement.MinimumClientSize.cx) + r.Frame.Width();
  const int height = std::max(r.ClientSize.cy, placement.MinimumClientSize.cy) + r.Frame.Height();
  const int primary = PrimaryMonitor(r.Monitors);
  const TPoint origin = primary >= 0 ? TPoint{r.Monitors[primary].Bounds.Left, r.Monitors[primary].Bounds.Top}
                                     : TPoint{};
  // A window that belongs to another goes on its owner's monitor.
  const int ownerMonitor = r.Owner ? MonitorOf(*r.Owner, r.Monitors) : -1;

  TRect outer = Bounds(r.Place.X, r.Place.Y, width, height);
  switch (r.Rule) {
    case TPlacementRule::AsItStands: break;
    case TPlacementRule::WindowManager: placement.Action = TPlacementAction::Resize; break;
    case TPlacementRule::Designed: outer = Shifted(outer, origin); break;
    case TPlacementRule::ScreenCentre:
      if (primary >= 0) outer = CentredOn(r.Monitors[primary].Bounds, width, height);
      break;
    case TPlacementRule::OwnerCentre:
      if (r.Owner) outer = CentredOn(*r.Owner, width, height);
      else if (primary >= 0) outer = CentredOn(r.Monitors[primary].Bounds, width, height);
      break;
    case TPlacementRule::InOwner:
      // Without an owner the place is left as desktop coordinates.
      if (r.Owner) outer = Shifted(outer, {r.Owner->Left, r.Owner->Top});
      break;
  }
  // A window placed with its owner stays on its owner's work area, wherever the owner went.
  if (ownerMonitor >= 0 && (r.Rule == TPlacementRule::InOwner || r.Rule == TPlacementRule::OwnerCentre))
    outer = KeptOn(outer, *WorkAreaAt(r.Monitors, ownerMonitor));

  // A window the window manager puts goes on the primary monitor as far as the form can tell.
  placement.Monitor = ownerMonitor >= 0                         ? ownerMonitor
                      : r.Rule == TPlacementRule::WindowManager ? primary
                                                                : MonitorOf(outer, r.Monitors);
  placement.Restored = outer;
  placement.Outer = outer;
  if (r.FillsWorkArea) {
    if (const TRect* area = WorkAreaAt(r.Monitors, placement.Monitor)) placement.Outer = *area;
    // The window manager maximises a window on the monitor it stands on: it stands there first.
    if (r.WindowManagerMaximizes) {
      placement.Action = TPlacementAction::Maximize;
      // Under this rule Place need not lie on the chosen monitor, but Restored has to stand there
      // for the window to be maximised on it.
      if (r.Rule == TPlacementRule::WindowManager && placement.Monitor >= 0)
        placement.Restored = KeptOn(outer, *WorkAreaAt(r.Monitors, placement.Monitor));
    } else {
      placement.Action = TPlacementAction::Place;
    }
  }
  return placement;
}
