/*
 * Plays the desktop by bookkeeping: a window is a client rectangle plus flags, and its outer
 * rectangle follows from the frame of its kind. Placing, sizing and showing change that rectangle,
 * mirror it onto the form's Qt widget and then raise events, so handlers find both in step. The
 * user's actions look up the form's window and go through the same state and events. The manager
 * lists its windows by plain pointer, and each takes itself off the list when destroyed, so the
 * manager must outlive them.
 */
#include "support/FakeWindowManager.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "toolkit/Form.h"

std::unique_ptr<TWindow> FakeWindowManager::WindowFor(TForm& form, TWindowEvents& events) {
  // The form's own widget follows the window, for what is drawn and clicked in it.
  auto window = std::make_unique<FakeWindow>(*this, form.Handle(), events);
  // The caller owns the window; this entry stays valid until the window's destructor calls Forget.
  FWindows.push_back(window.get());
  return window;
}

TFrameExtents FakeWindowManager::FrameOf(TWindowKind kind) const {
  return present ? frames.at(kind) : TFrameExtents{};
}

TFrameExtents FakeWindowManager::ExpectedFrame(TWindowKind kind, TWindow*) {
  // Without an answer the best guess is the frame last remembered for this kind, whoever the
  // owner, and no frame at all before the first one.
  if (answersFrameRequests) return FrameOf(kind);
  auto seen = FSeenFrames.find(kind);
  return seen != FSeenFrames.end() ? seen->second : TFrameExtents{};
}

void FakeWindowManager::RememberFrame(TWindowKind kind, TWindow*, const TFrameExtents& frame) {
  FSeenFrames[kind] = frame;
}

FakeWindow& FakeWindowManager::WindowOf(TForm* form) {
  QWidget* widget = form->Handle();
  return **std::find_if(FWindows.begin(), FWindows.end(), [widget](FakeWindow* w) { return w->Widget() == widget; });
}

void FakeWindowManager::ResizeByUser(TForm* form, int outerWidth, int outerHeight) {
  FakeWindow& window = WindowOf(form);
  // The user's sizes include the frame: 300 x 200 on a Normal window with the default frame asks
  // for a client of 292 x 172.
  const TFrameExtents frame = window.Frame();
  window.ResizeClient(outerWidth - frame.Width(), outerHeight - frame.Height());
}

void FakeWindowManager::RestoreByUser(TForm* form) { WindowOf(form).ShowNormal(); }

void FakeWindowManager::MaximizeByUser(TForm* form) { WindowOf(form).ShowMaximized(); }

void FakeWindowManager::MoveByUser(TForm* form, int left, int top) {
  FakeWindow& window = WindowOf(form);
  const TFrameExtents frame = window.Frame();
  window.client = Bounds(left + frame.Left, top + frame.Top, window.client.Width(), window.client.Height());
  window.Events().WindowChanged();
}

TRect FakeWindowManager::WorkArea(int monitor) const {
  return monitors.at(static_cast<size_t>(monitor >= 0 ? monitor : PrimaryMonitor(monitors))).WorkArea;
}

void FakeWindowManager::ChangeMonitors(std::vector<TMonitor> now) {
  monitors = std::move(now);
  // Handlers may destroy windows, so the loop walks a copy and looks each one up again before
  // telling it.
  for (FakeWindow* window : std::vector<FakeWindow*>(FWindows))
    if (std::find(FWindows.begin(), FWindows.end(), window) != FWindows.end()) window->Events().MonitorsChanged();
}

void FakeWindowManager::UseTwoMonitors(bool rightPrimary) {
  monitors = {{Bounds(0, 0, 1280, 1024), Bounds(0, 0, 1280, 994), !rightPrimary},
              {Bounds(1280, 0, 1280, 1024), Bounds(1280, 0, 1280, 994), rightPrimary}};
}

void FakeWindowManager::MoveWithdrawn(TForm* form, int dx, int dy) {
  FakeWindow& window = WindowOf(form);
  window.client = Bounds(window.client.Left + dx, window.client.Top + dy, window.client.Width(),
                         window.client.Height());
  window.Events().WindowChanged();
}

TPoint FakeWindowManager::QueryPointer() {
  ++synchronousQueries;
  const QPoint pointer = QCursor::pos();
  return {pointer.x(), pointer.y()};
}

void FakeWindowManager::CloseByUser(TForm* form) { WindowOf(form).Events().WindowCloseRequested(); }

void FakeWindowManager::PointerOnFrame(TForm* form) {
  FakeWindow& window = WindowOf(form);
  // A form hears of the pointer only while its watch runs, and hiding the window ends the watch.
  if (window.watchesFrame) window.Events().WindowPointerOnFrame();
}

void FakeWindowManager::Forget(FakeWindow* window) {
  FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), window), FWindows.end());
}

void FakeWindowManager::Activated(FakeWindow* window) {
  for (FakeWindow* other : std::vector<FakeWindow*>(FWindows))
    if (other != window && other->active) other->Deactivate();
}

FakeWindow::FakeWindow(FakeWindowManager& manager, QWidget* widget, TWindowEvents& events)
    : FManager(manager), FWidget(widget), FEvents(events) {}

FakeWindow::~FakeWindow() { FManager.Forget(this); }

bool FakeWindow::SetKind(TWindowKind value, TWindow* ownerWindow, bool onTop) {
  // False means nothing changed.
  if (kind == value && owner == ownerWindow && stayOnTop == onTop) return false;
  kind = value;
  owner = ownerWindow;
  stayOnTop = onTop;
  return true;
}

// The title the window manager shows, on the widget for what reads it there (a screen reader).
void FakeWindow::SetCaption(const std::string& caption) { FWidget->setWindowTitle(QString::fromStdString(caption)); }

TFrameExtents FakeWindow::Frame() const { return FManager.FrameOf(kind); }

std::optional<TFrameExtents> FakeWindow::ReportedFrame() const {
  if (!visible) return std::nullopt;
  // While it is mapped, the frame is a 1 x 1 window at the client's corner.
  if (mapping) return FrameBetween(Bounds(client.Left - 1, client.Top - 1, 1, 1), client);
  return Frame();
}

bool FakeWindow::CanMaximize() const { return FManager.present && FManager.maximizes; }

void FakeWindow::Mirror() {
  // Geometry goes first, so that a widget being shown appears in its final place.
  FWidget->setGeometry(client.Left, client.Top, client.Width(), client.Height());
  FWidget->setVisible(visible);
}

int FakeWindow::Granted(int size) const {
  const int step = std::max(1, FManager.sizeStep);
  // Rounds down to a whole step but never to nothing: at step 4, 103 gives 100 and 3 gives 1.
  return std::max(1, size - size % step);
}

// Counting with a wrong frame shifts the window: asked for (100, 100) with no frame, the client
// lands there, and a 4, 24 frame then starts at (96, 76).
void FakeWindow::Place(const TRect& outer, const TFrameExtents& frame) {
  placed.push_back(outer);
  placedByProgram = true;
  // The client window goes where it is asked, whatever frame the program counted with.
  client = Bounds(outer.Left + frame.Left, outer.Top + frame.Top, Granted(outer.Width() - frame.Width()),
                  Granted(outer.Height() - frame.Height()));
  Mirror();
  if (visible) FEvents.WindowChanged();
}

void FakeWindow::Resize(int outerWidth, int outerHeight, const TFrameExtents& frame) {
  // The client's corner stays, and placedByProgram is left alone, so a window given only a size
  // still gets the default place when first shown.
  client = Bounds(client.Left, client.Top, Granted(outerWidth - frame.Width()),
                  Granted(outerHeight - frame.Height()));
  Mirror();
  if (visible) FEvents.WindowChanged();
}

void FakeWindow::ResizeClient(int width, int height) {
  // Only this path applies the smallest size; Place and Resize take the program's sizes unclamped.
  if (FManager.honoursMinimumSize) {
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
  }
  client = Bounds(client.Left, client.Top, Granted(width), Granted(height));
  Mirror();
  FEvents.WindowChanged();
}

void FakeWindow::SetMinimumClientSize(int width, int height) {
  // Only stored; the present size stays until the next ResizeClient.
  minWidth = width;
  minHeight = height;
}

void FakeWindow::ShowNormal() {
  // A hidden window the program shows normally is shown where it was placed.
  if (maximized && !visible) maximized = false;
  if (maximized) {
    // Cleared before any event, so handlers already see a window that is no longer maximised.
    maximized = false;
    const TRect outer = beforeMaximized;
    if (FManager.restoresInSteps) {
      client = Bounds(outer.Left + Frame().Left, outer.Top + Frame().Top, 200, 150);
      Mirror();
      FEvents.WindowChanged();
    }
    // With no frame taken off, the window grows: an outer 308 x 228 should come back as a client
    // of 300 x 200, but the client becomes 308 x 228 and the outer size 316 x 256.
    const TFrameExtents frame = FManager.restoresWithoutFrame ? TFrameExtents{} : Frame();
    client = Bounds(outer.Left + Frame().Left, outer.Top + Frame().Top, outer.Width() - frame.Width(),
                    outer.Height() - frame.Height());
    Mirror();
    FEvents.WindowChanged();
    FEvents.WindowRestored();
    return;
  }
  if (visible) return;
  if (placedByProgram && FManager.mapsFrameAtClientPlace)
    client = Bounds(client.Left + Frame().Left, client.Top + Frame().Top, client.Width(), client.Height());
  // A window the program did not place goes where the window manager puts new windows.
  if (!placedByProgram && !shownOnce && FManager.present) {
    // The default place is the frame's corner: 37, 37 with a 4, 24 frame puts the client at 41, 61
    // on a monitor at the origin.
    const TFrameExtents frame = Frame();
    const TRect primary = FManager.monitors[static_cast<size_t>(PrimaryMonitor(FManager.monitors))].Bounds;
    client = Bounds(primary.Left + FManager.defaultPlace.X + frame.Left,
                    primary.Top + FManager.defaultPlace.Y + frame.Top, client.Width(), client.Height());
  }
  visible = true;
  shownOnce = true;
  // While this is set, ReportedFrame gives the transient frame, so the first event below shows
  // that one and the second the real frame.
  mapping = FManager.reportsTransientFrame;
  Mirror();
  FEvents.WindowChanged();
  if (mapping) {
    mapping = false;
    FEvents.WindowChanged();
  }
}

void FakeWindow::ShowMaximized() {
  // Without a window manager, or one that cannot be asked, nobody maximises the window.
  if (!CanMaximize() || maximized) {
    ShowNormal();
    return;
  }
  // Taken before the client changes, since ShowNormal restores from it.
  beforeMaximized = Outer();
  const TFrameExtents frame = Frame();
  // Maximised on the monitor it stands on.
  const TRect area = FManager.WorkArea(MonitorOf(Outer(), FManager.monitors));
  // Inset by the frame so that the outer rectangle fills the work area: 1024 x 740 with a 4, 24,
  // 4, 4 frame gives a client from (4, 24) to (1020, 736).
  client = Rect(area.Left + frame.Left, area.Top + frame.Top, area.Right - frame.Right, area.Bottom - frame.Bottom);
  maximized = true;
  visible = true;
  shownOnce = true;
  Mirror();
  FEvents.WindowChanged();
}

void FakeWindow::Hide() {
  visible = false;
  watchesFrame = false;
  Mirror();
  // Last, so that the handler finds the window already hidden.
  if (active) Deactivate();
}

void FakeWindow::WatchPointerOnFrame() {
  // Only the start of a watch counts as a wait; repeating the call on a watched window adds
  // nothing.
  if (visible && !watchesFrame) ++FManager.synchronousQueries;
  watchesFrame = visible;
}

void FakeWindow::Activate() {
  if (!visible || active) return;
  // The window active until now hears of its loss before this one hears of its gain.
  FManager.Activated(this);
  active = true;
  FWidget->activateWindow();
  FEvents.WindowActivationChanged(true);
}

void FakeWindow::Deactivate() {
  active = false;
  FEvents.WindowActivationChanged(false);
}
