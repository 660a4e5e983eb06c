#pragma once
// A window manager of the tests' own behind the window system's interface. It frames, places and
// activates windows as a well-behaved one does, and can be told to misbehave the ways real ones
// do. It does nothing for the program that a desktop would not do.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/WindowSystem.h"

class TForm;
class FakeWindow;
class QWidget;

class FakeWindowManager : public TWindowSystem {
 public:
  // How this window manager behaves; a test changes what it needs before it makes its forms.
  bool present = true;                  // false: a bare X server, no frames, nothing placed
  bool answersFrameRequests = true;     // false: tells no frame before a window is shown
  bool honoursMinimumSize = true;       // false: lets a resize through below the smallest size
  bool reportsTransientFrame = false;   // reports a 1 x 1 frame while it maps a window
  bool maximizes = true;                // false: speaks no standard that asks it to maximise
  bool restoresWithoutFrame = false;    // restores a maximised window at its outer size as client size
  bool mapsFrameAtClientPlace = false;  // maps a window with its frame where its client was asked to go
  // Restores a maximised window first to a size of its own, then to its size from before; tells of
  // the restore when it is done (the window system waits for it to settle).
  bool restoresInSteps = false;
  // Grants client sizes only in steps of this many pixels, as at a fractional scale, where Qt asks
  // for whole device pixels per step.
  int sizeStep = 1;
  std::map<TWindowKind, TFrameExtents> frames = {
      {TWindowKind::Normal, {4, 24, 4, 4}}, {TWindowKind::Tool, {2, 18, 2, 2}}, {TWindowKind::Dialog, {3, 22, 3, 3}}};
  // One monitor with a panel along the bottom, unless a test sets up others.
  std::vector<TMonitor> monitors = {{Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 740), true}};
  TPoint defaultPlace{37, 37};  // where it puts a window the program did not place, on the primary monitor

  std::unique_ptr<TWindow> WindowFor(TForm& form, TWindowEvents& events) override;
  TFrameExtents ExpectedFrame(TWindowKind kind, TWindow* owner) override;
  void AskFramesAhead(TWindow*) override {}
  void RememberFrame(TWindowKind kind, TWindow* owner, const TFrameExtents& frame) override;
  std::vector<TMonitor> Monitors() const override { return monitors; }
  // Where the harness put the pointer; an answer the desktop would wait for.
  TPoint QueryPointer() override;
  // The answers of the window system that the program waited for: where the pointer is, and the
  // frame window and the pointer looked up when a watch of a window's frame starts.
  int synchronousQueries = 0;
  // The work area of a monitor, the primary one unless told.
  TRect WorkArea(int monitor = -1) const;
  // Two monitors of 1280 x 1024 side by side, each with a panel along its bottom; the right one
  // primary if asked.
  void UseTwoMonitors(bool rightPrimary);
  // The monitors change while the program runs, and every window is told.
  void ChangeMonitors(std::vector<TMonitor> now);

  // The frame this window manager gives a window of this kind; none without a window manager.
  TFrameExtents FrameOf(TWindowKind kind) const;
  FakeWindow& WindowOf(TForm* form);
  // The window manager tells the frames it was asked for, late.
  void AnswerFrameRequests() { answersFrameRequests = true; }
  // What a user does with the window manager's decoration.
  void ResizeByUser(TForm* form, int outerWidth, int outerHeight);
  void RestoreByUser(TForm* form);
  void MaximizeByUser(TForm* form);
  // Moves the window by its frame, as a user drags it.
  void MoveByUser(TForm* form, int left, int top);
  // The window manager moves a withdrawn window, as some do to where its frame was.
  void MoveWithdrawn(TForm* form, int dx, int dy);
  // The user closes the window by its frame's close box.
  void CloseByUser(TForm* form);
  // The pointer moves on the form's frame (after leaving its client area).
  void PointerOnFrame(TForm* form);
  void Forget(FakeWindow* window);
  void Activated(FakeWindow* window);

 private:
  std::map<TWindowKind, TFrameExtents> FSeenFrames;
  std::vector<FakeWindow*> FWindows;
};

class FakeWindow : public TWindow {
 public:
  FakeWindow(FakeWindowManager& manager, QWidget* widget, TWindowEvents& events);
  ~FakeWindow() override;

  bool SetKind(TWindowKind kind, TWindow* owner, bool stayOnTop) override;
  void SetCaption(const std::string& caption) override;
  void ShowNormal() override;
  void ShowMaximized() override;
  void ShowMinimized() override { ShowNormal(); }
  void Hide() override;
  void Place(const TRect& outer, const TFrameExtents& frame) override;
  void Resize(int outerWidth, int outerHeight, const TFrameExtents& frame) override;
  void SetMinimumClientSize(int width, int height) override;
  void Raise() override {}
  void Activate() override;
  void SkipTaskbar() override { skipsTaskbar = true; }
  void WatchPointerOnFrame() override;
  bool Visible() const override { return visible; }
  bool Active() const override { return active; }
  bool Maximized() const override { return maximized; }
  bool CanMaximize() const override;
  TRect InnerRect() const override { return client; }
  std::optional<TFrameExtents> ReportedFrame() const override;

  // The window as the window manager has it.
  TRect Outer() const { return OuterRect(client, Frame()); }
  TFrameExtents Frame() const;
  QWidget* Widget() const { return FWidget; }
  TWindowEvents& Events() { return FEvents; }
  // Clamps to the smallest size if the window manager honours it, and tells the form.
  void ResizeClient(int width, int height);
  void Deactivate();

  TWindowKind kind = TWindowKind::Normal;
  TWindow* owner = nullptr;
  bool stayOnTop = false, visible = false, maximized = false, active = false, skipsTaskbar = false;
  bool watchesFrame = false;
  bool placedByProgram = false;  // the program gave it a place, not only a size
  bool shownOnce = false;
  int minWidth = 0, minHeight = 0;
  TRect client = Bounds(0, 0, 1, 1);
  TRect beforeMaximized;
  std::vector<TRect> placed;  // every outer rectangle the program asked for
  bool mapping = false;

 private:
  // Keeps Qt's widget where the window is, for what is drawn and clicked in it.
  void Mirror();
  // The size it grants for one asked.
  int Granted(int size) const;
  FakeWindowManager& FManager;
  QWidget* FWidget;
  TWindowEvents& FEvents;
};
