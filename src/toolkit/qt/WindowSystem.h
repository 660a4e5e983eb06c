#pragma once
// The window system's side of a top-level window: the frame the window manager puts around it,
// where it lies, activation, the taskbar, and the work area of its screen. This is where real
// desktops differ, so all of it lives here.
#include "toolkit/Types.h"

class QWidget;

// The window manager's decoration around a window's client area, side by side.
struct TFrameExtents {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Left + Right; }
  int Height() const { return Top + Bottom; }
  bool operator==(const TFrameExtents& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
};

// Window managers decorate by kind: a tool window gets a smaller title than a normal one.
enum class TWindowKind { Normal, Tool, Dialog };

namespace WindowSystem {

// The frame between an outer and an inner rectangle.
TFrameExtents FrameBetween(const TRect& outer, const TRect& inner);
// Whether a frame reported around a client area of this size can be believed. While a window
// is being mapped the reports can be transient (a 1 x 1 frame): no side may be negative, and
// the frame must be smaller than the client area in each direction.
bool PlausibleFrame(const TFrameExtents& frame, int clientWidth, int clientHeight);

// The frame a window of this kind gets, known before any such window is shown: asked of the
// window manager ahead of the first map, then kept up to date by what shown windows report.
// Window managers frame a window that belongs to another (owner) apart from one that stands alone.
TFrameExtents ExpectedFrame(TWindowKind kind, QWidget* owner);
// What a shown window reports of its frame: the window manager's word where it gives one,
// otherwise Qt's. False when the report cannot be believed (the window is being mapped).
bool ShownFrame(QWidget* window, TFrameExtents& frame);
// The event a window receives when the window manager changes its frame after the window was
// shown (some tell a frame only then); watching starts with the first call.
int FrameChangedEvent();
// The event a window receives when the pointer moves on its frame (the window manager's decoration
// around it, where the window itself hears nothing of the pointer) or leaves it; watching starts
// with WatchPointerOnFrame, once the window is framed. Without a frame there is nothing to watch:
// the window hears the pointer leave by itself.
int PointerOnFrameEvent();
void WatchPointerOnFrame(QWidget* window);
// Takes a believed frame of a shown window as what later windows of its kind will get.
void RememberFrame(TWindowKind kind, bool owned, const TFrameExtents& frame);

// Puts the window so that its outer rectangle, frame included, is outer.
void Place(QWidget* window, const TRect& outer, const TFrameExtents& frame);
// Asks for the window to become the active one, stamped with the time of the latest input so
// that focus-stealing prevention lets it through.
void Activate(QWidget* window);
// Keeps a tool window off the taskbar and the pager. Window managers forget this whenever the
// window is hidden, so it is asked again before every show.
void SkipTaskbar(QWidget* window);
// The work area (screen less panels) of the screen that holds most of the window; with no
// window, of the primary screen.
TRect WorkAreaOf(QWidget* window);

}  // namespace WindowSystem
