#pragma once
// A form's top-level window as the window system sees it: where it lies with the window
// manager's frame around it, its state and activation, and the desktop's monitors. Desktops
// differ here, so a form speaks to its window only through these interfaces, and tests can put a
// window manager of their own behind them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/FrameExtents.h"
#include "toolkit/Placement.h"
#include "toolkit/Types.h"

class TForm;

// Window managers decorate and place by kind: a tool window gets a smaller title than a normal
// one; a dialog floats even on a tiling desktop.
enum class TWindowKind { Normal, Tool, Dialog };

// What the window system tells a form about its window.
class TWindowEvents {
 public:
  // The window moved, was resized or framed anew, or became maximised.
  virtual void WindowChanged() = 0;
  // The window manager has finished restoring the maximised window.
  virtual void WindowRestored() = 0;
  virtual void WindowActivationChanged(bool active) = 0;
  virtual void WindowCloseRequested() = 0;
  // The pointer moved on the window's frame or left it (see TWindow::WatchPointerOnFrame).
  virtual void WindowPointerOnFrame() = 0;
  // Monitors came or went, or a work area changed (a panel appeared).
  virtual void MonitorsChanged() = 0;

 protected:
  ~TWindowEvents() = default;
};

// One top-level window. Rectangles are in screen pixels; "outer" includes the frame.
class TWindow {
 public:
  virtual ~TWindow() = default;
  // The kind of window, the window it belongs to (none for one on its own), and whether it stays
  // above other programs' windows. Tells whether that made it another window.
  virtual bool SetKind(TWindowKind kind, TWindow* owner, bool stayOnTop) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ShowNormal() = 0;
  virtual void ShowMaximized() = 0;
  virtual void ShowMinimized() = 0;
  virtual void Hide() = 0;
  // Puts the window so that its outer rectangle, with this frame, is outer.
  virtual void Place(const TRect& outer, const TFrameExtents& frame) = 0;
  // Gives the window its outer size only: the window manager chooses where it goes.
  virtual void Resize(int outerWidth, int outerHeight, const TFrameExtents& frame) = 0;
  // The smallest client area the window may be given.
  virtual void SetMinimumClientSize(int width, int height) = 0;
  virtual void Raise() = 0;
  // Asks for the window to become the active one, stamped with the time of the latest input so
  // that focus-stealing prevention lets it through.
  virtual void Activate() = 0;
  // Keeps the window off the taskbar and the pager.
  virtual void SkipTaskbar() = 0;
  // The pointer has left the client area, maybe only for the frame, where the window hears
  // nothing of it: tells WindowPointerOnFrame when it moves on the frame or leaves it. Without a
  // frame there is nothing to watch.
  virtual void WatchPointerOnFrame() = 0;

  virtual bool Visible() const = 0;
  virtual bool Active() const = 0;
  virtual bool Maximized() const = 0;
  // Whether the window manager maximises windows (some speak no standard that asks it to, and
  // without a window manager nobody does).
  virtual bool CanMaximize() const = 0;
  // The window within its frame (menu bar included) on the desktop, as the window system has it now.
  virtual TRect InnerRect() const = 0;
  // The frame the window manager reports around the shown window; none until it has framed it.
  // Reports made while a window is mapped can be transient: the form judges them.
  virtual std::optional<TFrameExtents> ReportedFrame() const = 0;
};

// The window system: makes the windows, and knows the screen and the frames to expect.
class TWindowSystem {
 public:
  virtual ~TWindowSystem() = default;
  // The window-system side of a form's window, once the form has its peer, telling events until
  // it is destroyed.
  virtual std::unique_ptr<TWindow> WindowFor(TForm& form, TWindowEvents& events) = 0;
  // The frame a window of this kind belonging to owner (or to none) gets, before one is shown.
  // Never waits: the window manager is asked at the first call, and until it has told, the best
  // guess is a frame already seen for the kind, else none.
  virtual TFrameExtents ExpectedFrame(TWindowKind kind, TWindow* owner) = 0;
  // Asks now what frames windows of every kind belonging to owner (or to none) will get, so that
  // the answers are in when they are first shown.
  virtual void AskFramesAhead(TWindow* owner) = 0;
  // Takes a believed frame of a shown window as what later windows of its kind will get.
  virtual void RememberFrame(TWindowKind kind, TWindow* owner, const TFrameExtents& frame) = 0;
  // The desktop's monitors, one of them primary.
  virtual std::vector<TMonitor> Monitors() const = 0;
  // Where the pointer is now, wherever it is: asks the window system and waits for the answer,
  // so nothing on the way of a hover asks it (the pointer events tell where they happened).
  virtual TPoint QueryPointer() = 0;

  // Some window managers (i3) disregard a window's gravity when they map it, and put the frame,
  // not the client, where the client was asked to go (moved once mapped, they place the client).
  // Learnt from the first window they map so, and asked for the frame's place from then on.
  bool MapsFrameAtClientPlace() const { return FMapsFrameAtClientPlace; }
  void LearnMapsFrameAtClientPlace() { FMapsFrameAtClientPlace = true; }

 private:
  bool FMapsFrameAtClientPlace = false;
};

// The application's window system; the desktop's for forms made without an application.
TWindowSystem& WindowSystem();
