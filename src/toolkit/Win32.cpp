/*
 * Provides a few Win32-style calls on top of the toolkit's Qt classes: a window handle is a
 * MessageWindow that carries messages and timers, pointer positions come from the window system or
 * the mouse tracker, and BitBlt becomes a canvas copy. Sending a message or using a timer with a
 * null handle does nothing and returns 0 or false.
 */
#include "toolkit/Win32.h"

#include "toolkit/Canvas.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/WindowSystem.h"
#include "toolkit/qt/MessageWindow.h"

namespace {
// While set, SetTimer starts nothing; timers already running go on.
bool refuseTimers = false;
}

bool GetCursorPos(TPoint& point) {
  point = WindowSystem().QueryPointer();
  return true;
}

TPoint GetMessagePos() {
  // Before the first pointer event there is no position to reuse, so the window system is asked.
  if (std::optional<TPoint> seen = MouseTracker::Instance().LastSeen()) return *seen;
  TPoint now;
  GetCursorPos(now);
  return now;
}

// The caller owns the window and gives it back through DeallocateHWnd.
HWND AllocateHWnd(TWndMethod method) { return new MessageWindow(std::move(method)); }

void DeallocateHWnd(HWND window) { delete window; }

LRESULT SendMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam) {
  return window ? window->Send(msg, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND, unsigned, WPARAM, LPARAM) { return 0; }

unsigned SetTimer(HWND window, unsigned id, unsigned milliseconds) {
  if (!window || refuseTimers) return 0;
  return window->StartTimer(id, milliseconds);
}

bool KillTimer(HWND window, unsigned id) { return window && window->StopTimer(id); }

bool TimerIsSet(HWND window, unsigned id) { return window && window->HasTimer(id); }

void RefuseTimersForTesting(bool refuse) { refuseTimers = refuse; }

bool BitBlt(TCanvas& dest, int x, int y, int width, int height, TCanvas& src, int srcX, int srcY, unsigned) {
  dest.CopyRect(Bounds(x, y, width, height), src, Bounds(srcX, srcY, width, height));
  return true;
}
