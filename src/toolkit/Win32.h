#pragma once
// The few system calls the program uses, over Qt.
#include <functional>

#include "toolkit/Messages.h"
#include "toolkit/Types.h"

class TCanvas;
class MessageWindow;
using HWND = MessageWindow*;
using TWndMethod = std::function<void(TMessage&)>;

// Where the pointer is now: asks the window system, and waits for its answer.
bool GetCursorPos(TPoint& point);
// Where the pointer was at the latest pointer event, the one being handled: known without asking.
TPoint GetMessagePos();

// A hidden window that only receives messages, through its window procedure.
HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND window);
LRESULT SendMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);
// Timers arrive as WM_TIMER with the timer number in WParam. SetTimer returns 0 when refused.
unsigned SetTimer(HWND window, unsigned id, unsigned milliseconds);
bool KillTimer(HWND window, unsigned id);
bool TimerIsSet(HWND window, unsigned id);
// Lets tests make the system refuse timers.
void RefuseTimersForTesting(bool refuse);

constexpr unsigned SRCCOPY = 0x00CC0020;
bool BitBlt(TCanvas& dest, int x, int y, int width, int height, TCanvas& src, int srcX, int srcY, unsigned rop);

// Message boxes.
constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
                   MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON2 = 0x100, MB_SETFOREGROUND = 0x10000, MB_TOPMOST = 0x40000;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
