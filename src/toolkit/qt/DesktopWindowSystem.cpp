#include "toolkit/qt/DesktopWindowSystem.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

#include "toolkit/Form.h"
#include "toolkit/MappedImage.h"
#include "toolkit/MouseTracker.h"

namespace {

// How long a window manager restoring a window stays quiet before the restore counts as done.
constexpr std::chrono::milliseconds kRestoreSettling{150};

Qt::WindowFlags FlagsOf(TWindowKind kind) {
  switch (kind) {
    case TWindowKind::Tool: return Qt::Tool;
    case TWindowKind::Dialog: return Qt::Dialog;
    case TWindowKind::Normal: break;
  }
  return Qt::Window;
}

TRect RectOf(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

// The X11 connection, or none on other window systems.
xcb_connection_t* X11() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  static std::map<std::string, xcb_atom_t> atoms;
  auto it = atoms.find(name);
  if (it != atoms.end()) return it->second;
  xcb_atom_t atom = XCB_ATOM_NONE;
  xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
  if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
    atom = reply->atom;
    free(reply);
  }
  atoms[name] = atom;
  return atom;
}

// The 32-bit values a read of a property gave (the reply freed), empty when it is not set.
std::vector<uint32_t> ValuesOf(xcb_get_property_reply_t* reply) {
  std::vector<uint32_t> values;
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return values;
}

xcb_get_property_cookie_t ReadProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type) {
  return xcb_get_property(c, 0, window, property, type, 0, 1024);
}

// The 32-bit values of a window property, waited for.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  return ValuesOf(xcb_get_property_reply(c, ReadProperty(c, window, property, type), nullptr));
}

// What the window manager says it supports, read once: a window manager replaced while the
// program runs is not followed.
bool WindowManagerSupports(xcb_connection_t* c, const char* what) {
  static const std::vector<uint32_t> supported = Property(c, RootOf(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(c, what)) != supported.end();
}

// Whether a window manager runs: it alone redirects the root window's children, whether it
// speaks EWMH or not. Asked once.
bool WindowManagerRuns(xcb_connection_t* c) {
  static const bool runs = [c] {
    bool redirected = false;
    auto cookie = xcb_get_window_attributes(c, RootOf(c));
    if (xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(c, cookie, nullptr)) {
      redirected = attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
      free(attributes);
    }
    return redirected;
  }();
  return runs;
}

xcb_get_property_cookie_t ReadFrameExtents(xcb_connection_t* c, const QWidget& widget) {
  return ReadProperty(c, static_cast<xcb_window_t>(widget.winId()), Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
}

// The window manager's frame around a window as its property tells it, in device pixels, in the
// widget's pixels.
std::optional<TFrameExtents> FrameExtentsOf(const std::vector<uint32_t>& v, const QWidget& widget) {
  if (v.size() != 4) return std::nullopt;
  const double ratio = widget.devicePixelRatioF();
  auto logical = [ratio](uint32_t value) { return static_cast<int>(std::lround(value / ratio)); };
  // The property's order is left, right, top, bottom.
  return TFrameExtents{logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3])};
}

std::optional<TFrameExtents> FrameExtentsProperty(xcb_connection_t* c, const QWidget& widget) {
  return FrameExtentsOf(ValuesOf(xcb_get_property_reply(c, ReadFrameExtents(c, widget), nullptr)), widget);
}

// The window manager's frame around a window: its ancestor just below the root, if not itself.
xcb_window_t FrameWindowOf(xcb_connection_t* c, xcb_window_t window) {
  xcb_window_t frame = window;
  while (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr)) {
    const bool top = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
    if (!top) frame = tree->parent;
    free(tree);
    if (top) break;
  }
  return frame == window ? xcb_window_t{XCB_WINDOW_NONE} : frame;
}

// A point of the screen in device pixels, in Qt's: each monitor scales from its own corner.
TPoint FromDevicePixels(QPointF device) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (const QScreen* screen : screens) {
    const QPointF corner = screen->geometry().topLeft();
    const double ratio = screen->devicePixelRatio();
    if (QRectF(corner, QSizeF(screen->geometry().size()) * ratio).contains(device)) {
      const QPoint at = ((device - corner) / ratio + corner).toPoint();
      return {at.x(), at.y()};
    }
  }
  const double ratio = screens.isEmpty() ? 1 : screens.front()->devicePixelRatio();
  const QPoint at = (device / ratio).toPoint();
  return {at.x(), at.y()};
}

void SendToWindowManager(xcb_connection_t* c, xcb_window_t window, const char* message,
                         std::initializer_list<uint32_t> data = {}) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(c, message);
  std::copy(data.begin(), data.end(), event.data.data32);
  xcb_send_event(c, 0, RootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

}  // namespace

// One window, followed through the events Qt delivers to its widget and what the window manager
// changes of it on X11.
class DesktopWindow : public TWindow, public QObject {
 public:
  DesktopWindow(DesktopWindowSystem& system, QWidget* widget, TWindowEvents& events)
      : FSystem(system), FWidget(widget), FEvents(events) {
    FWidget->installEventFilter(this);
    FRestoreSettling.setSingleShot(true);
    FRestoreSettling.setInterval(kRestoreSettling);
    QObject::connect(&FRestoreSettling, &QTimer::timeout, this, [this] { FEvents.WindowRestored(); });
  }
  ~DesktopWindow() override {
    if (FExtentsRead) xcb_discard_reply(X11(), FExtentsRead->sequence);
    if (FWidget) FWidget->removeEventFilter(this);
    FSystem.Forget(this);
  }
  QWidget* Widget() const { return FWidget; }
  uint32_t Id() const { return FWidget && FWidget->testAttribute(Qt::WA_WState_Created) ? FWidget->winId() : 0; }

  bool SetKind(TWindowKind kind, TWindow* owner, bool stayOnTop) override {
    Qt::WindowFlags flags = FlagsOf(kind);
    if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // A window that belongs to another is its child in Qt's terms: transient for it.
    QWidget* parent = owner ? static_cast<DesktopWindow*>(owner)->FWidget.data() : nullptr;
    if (FWidget->windowFlags() == flags && FWidget->parentWidget() == parent) return false;
    const bool wasVisible = FWidget->isVisible();
    FWidget->setParent(parent, flags);
    // A new native window, not yet framed nor mapped.
    FFramed = false;
    FFrameWindow.reset();
    FSkipsTaskbar = false;
    FStateRequest.reset();
    FMapped = false;
    FExtents.reset();
    if (FExtentsRead) xcb_discard_reply(X11(), FExtentsRead->sequence);
    FExtentsRead.reset();
    // Qt may keep the X window: nothing would tell that it is made.
    if (FWantsOffTaskbar && FWidget->testAttribute(Qt::WA_WState_Created)) KeepOffTaskbar();
    if (wasVisible) FWidget->show();
    return true;
  }
  void SetCaption(const std::string& caption) override { FWidget->setWindowTitle(QString::fromStdString(caption)); }
  void ShowNormal() override {
    FWidget->showNormal();
    MakeImageAhead();
  }
  void ShowMaximized() override { FWidget->showMaximized(); }
  void ShowMinimized() override { FWidget->showMinimized(); }
  void Hide() override { FWidget->hide(); }
  void Place(const TRect& outer, const TFrameExtents& frame) override {
    const Requesting requesting(*this);
    FWidget->setGeometry(outer.Left + frame.Left, outer.Top + frame.Top, std::max(1, outer.Width() - frame.Width()),
                         std::max(1, outer.Height() - frame.Height()));
  }
  void Resize(int outerWidth, int outerHeight, const TFrameExtents& frame) override {
    const Requesting requesting(*this);
    FWidget->resize(std::max(1, outerWidth - frame.Width()), std::max(1, outerHeight - frame.Height()));
  }
  void SetMinimumClientSize(int width, int height) override { FWidget->setMinimumSize(width, height); }
  void Raise() override { FWidget->raise(); }
  void Activate() override;
  void SkipTaskbar() override;
  // A window shown at a size of the program's own gets its image, with its pages present, while
  // the window manager maps it, so that its first paint, on the Expose, only draws.
  void MakeImageAhead() {
    // Where the compositor gives a window its size (Wayland), its image waits for that size.
    if (QGuiApplication::platformName().startsWith("wayland")) return;
    QBackingStore* store = FWidget->backingStore();
    if (!store || store->size() == FWidget->size()) return;
    // The map request first, so that the window manager is at it meanwhile.
    if (xcb_connection_t* c = X11()) xcb_flush(c);
    store->resize(FWidget->size());
    store->beginPaint(QRegion());
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice()))
      PopulateRows(*image, 0, image->height());
    store->endPaint();
  }
  // Adds the states that keep it off the taskbar and the pager to its window.
  void KeepOffTaskbar();
  // Whether this notification is the one of the taskbar state added here, told once.
  bool OwnStateChange(uint16_t sequence) {
    const bool own = FStateRequest == sequence;
    if (own) FStateRequest.reset();
    return own;
  }
  void WatchPointerOnFrame() override;
  bool Visible() const override { return FWidget->isVisible(); }
  bool Active() const override { return FWidget->isActiveWindow(); }
  bool Maximized() const override { return FWidget->isMaximized(); }
  bool CanMaximize() const override {
    xcb_connection_t* c = X11();
    return !c || (WindowManagerRuns(c) && WindowManagerSupports(c, "_NET_WM_STATE_MAXIMIZED_VERT"));
  }
  TRect InnerRect() const override { return RectOf(FWidget->geometry()); }
  std::optional<TFrameExtents> ReportedFrame() const override;
  // Takes the answer to the frame extents' read if it is in, or, told to wait, once it is in.
  // Tells whether there is no read left to answer.
  bool TakeExtentsRead(bool wait) const;

  // The window manager changed the frame, or the pointer moved on it or left it.
  void FrameChanged();
  void PointerOnFrame() { PostToSelf(kPointerOnFrame); }
  void MonitorsChanged() { FEvents.MonitorsChanged(); }
  // The window manager put the window into its frame, or took it out.
  void Reparented(bool framed) {
    FFramed = framed;
    FFrameWindow.reset();
    // The extents read before belong to the frame it had (a withdrawn window can carry empty ones).
    FExtents.reset();
  }
  // The window manager removed the window's state, as it does when the window is withdrawn.
  void StateRemoved() { FSkipsTaskbar = false; }
  // The window manager mapped the window, or unmapped it.
  void Mapped(bool mapped) {
    FMapped = mapped;
    if (mapped) PostToSelf(kMapped);
  }

 private:
  static constexpr QEvent::Type kFrameChanged = QEvent::User, kPointerOnFrame = QEvent::Type(QEvent::User + 1),
                                kMapped = QEvent::Type(QEvent::User + 2);
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  // Whether the window is where the window manager keeps it: on X11 once it has mapped it. While
  // it maps a window, a window manager passes it through places of its own (openbox frames it at
  // the screen's corner first).
  bool OnScreen() const { return !X11() || FMapped; }
  void Moved();
  void PostToSelf(QEvent::Type type) { QCoreApplication::postEvent(this, new QEvent(type)); }
  // Follows the window from maximised to restored: the restore is done when the window manager
  // has been quiet for a moment (some restore in steps, or count without the frame at first).
  void FollowRestore();
  DesktopWindowSystem& FSystem;
  QPointer<QWidget> FWidget;
  TWindowEvents& FEvents;
  QTimer FRestoreSettling;
  bool FMaximizedOnScreen = false;
  // Qt tells a shown widget of its new geometry while it asks for it: that is no report of the
  // window manager's, whose answer comes later.
  struct Requesting {
    explicit Requesting(DesktopWindow& window) : FWindow(window) { FWindow.FRequesting = true; }
    ~Requesting() { FWindow.FRequesting = false; }
    DesktopWindow& FWindow;
  };
  bool FRequesting = false;
  bool FFramed = false;                   // known from the window manager's reparenting
  bool FMapped = false;                   // known from the map and unmap notifications
  std::optional<uint32_t> FFrameWindow;   // the window manager's frame around it, once looked up
  bool FWantsOffTaskbar = false;          // asked to skip the taskbar
  bool FSkipsTaskbar = false;             // its state says so, as far as the notifications tell
  std::optional<uint16_t> FStateRequest;  // the taskbar state's addition, until it is told
  // The frame extents as last read, and a read asked for and not yet answered.
  mutable std::optional<std::optional<TFrameExtents>> FExtents;
  mutable std::optional<xcb_get_property_cookie_t> FExtentsRead;
};

void DesktopWindow::SkipTaskbar() {
  if (!X11()) return;
  FWantsOffTaskbar = true;
  // A window not made yet gets it once made, before Qt shows it: asking for its id now would make
  // it where the widget stands, to be moved at once (a move whose notification Qt asks after).
  if (FWidget->testAttribute(Qt::WA_WState_Created)) KeepOffTaskbar();
}

void DesktopWindow::KeepOffTaskbar() {
  xcb_connection_t* c = X11();
  if (FSkipsTaskbar) return;
  // Added to the state whatever else it holds (Qt keeps what it finds there when it maps the
  // window), so nothing is read; the window manager removes the state when it withdraws the
  // window, and the notification tells.
  const xcb_atom_t states[] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
  const xcb_void_cookie_t request = xcb_change_property(c, XCB_PROP_MODE_APPEND,
                                                        static_cast<xcb_window_t>(FWidget->winId()),
                                                        Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
  xcb_flush(c);
  FSkipsTaskbar = true;
  // Qt reads the state again at every change it hears of. This one is made before Qt writes the
  // state as it shows the window, reading it first: its notification is kept from Qt.
  FStateRequest = static_cast<uint16_t>(request.sequence);
}

void DesktopWindow::Activate() {
  xcb_connection_t* c = X11();
  // Qt asks the window manager and then waits until the X server has handled the request. A
  // mapped window is asked for without the wait: the focus change tells the rest. The time is the
  // latest event's, so that focus-stealing prevention lets it through.
  if (!c || !FMapped || !FSystem.FLatestTime || !WindowManagerSupports(c, "_NET_ACTIVE_WINDOW")) {
    FWidget->activateWindow();
    return;
  }
  const QWidget* active = QApplication::activeWindow();
  const uint32_t activeId = active && active->testAttribute(Qt::WA_WState_Created) ? active->winId() : 0;
  // From an application (1), as of that time, with the window active now.
  SendToWindowManager(c, Id(), "_NET_ACTIVE_WINDOW", {1, FSystem.FLatestTime, activeId});
}

void DesktopWindow::WatchPointerOnFrame() {
  xcb_connection_t* c = X11();
  if (!c || !Id() || !FFramed) return;
  // Looked up once per framing: the window manager reparents the window into another frame.
  if (!FFrameWindow) FFrameWindow = FrameWindowOf(c, Id());
  const xcb_window_t frame = *FFrameWindow;
  if (frame == XCB_WINDOW_NONE) return;
  auto& frames = FSystem.FWatchedFrames;
  if (frames.count(frame) && frames[frame] == this) return;
  frames[frame] = this;
  const uint32_t mask = XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_POINTER_MOTION;
  xcb_change_window_attributes(c, frame, XCB_CW_EVENT_MASK, &mask);
  // A quick pointer may have left the frame before it was watched. This and the frame's look-up
  // are the waits of a watch, which starts once per framing, as the pointer first leaves the
  // window: never on the way of a hover.
  if (xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, RootOf(c)), nullptr)) {
    if (pointer->child != frame) {
      MouseTracker::Instance().SawPointerAt(FromDevicePixels(QPointF(pointer->root_x, pointer->root_y)));
      PointerOnFrame();
    }
    free(pointer);
  }
  xcb_flush(c);
}

std::optional<TFrameExtents> DesktopWindow::ReportedFrame() const {
  xcb_connection_t* c = X11();
  const QRect outer = FWidget->frameGeometry(), inner = FWidget->geometry();
  if (!c) return FrameBetween(RectOf(outer), RectOf(inner));
  if (!Id()) return std::nullopt;
  // On a bare X server the window is all there is.
  if (!WindowManagerRuns(c)) return TFrameExtents{};
  // Until the window manager has put the window into its frame (it tells by reparenting it),
  // neither it nor Qt knows the frame (a window shown again can still carry the empty extents of
  // its withdrawal).
  if (!FFramed) return std::nullopt;
  // The window manager's word where it gives one; otherwise Qt measures the frame window.
  if (!WindowManagerSupports(c, "_NET_FRAME_EXTENTS")) return FrameBetween(RectOf(outer), RectOf(inner));
  // Read at every change as it is told, and until the answer is in, what was read before (the
  // answer tells the change once more). Asked before anything was told, it is read now.
  const bool firstRead = !FExtents && !FExtentsRead;
  if (firstRead) FExtentsRead = ReadFrameExtents(c, *FWidget);
  TakeExtentsRead(firstRead);
  return FExtents.value_or(std::nullopt);
}

bool DesktopWindow::TakeExtentsRead(bool wait) const {
  xcb_connection_t* c = X11();
  if (!FExtentsRead) return true;
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  if (wait) reply = xcb_get_property_reply(c, *FExtentsRead, &error);
  else if (!xcb_poll_for_reply(c, FExtentsRead->sequence, &reply, &error)) return false;
  free(error);
  FExtentsRead.reset();
  FExtents = FrameExtentsOf(ValuesOf(static_cast<xcb_get_property_reply_t*>(reply)), *FWidget);
  return true;
}

void DesktopWindow::FrameChanged() {
  // Asked now and taken when the answer is in, so that nobody waits for it.
  xcb_connection_t* c = X11();
  if (FExtentsRead) xcb_discard_reply(c, FExtentsRead->sequence);
  FExtentsRead = ReadFrameExtents(c, *FWidget);
  xcb_flush(c);
  PostToSelf(kFrameChanged);
}

bool DesktopWindow::event(QEvent* event) {
  if (event->type() == kFrameChanged) {
    // The X server answers at once unless a window manager holds it (as while it maps a window).
    if (!TakeExtentsRead(false)) {
      QTimer::singleShot(1, this, [this] { PostToSelf(kFrameChanged); });
      return true;
    }
    if (OnScreen()) FEvents.WindowChanged();
    return true;
  }
  if (event->type() == kMapped) {
    if (FWidget && FWidget->isVisible() && OnScreen()) Moved();
    return true;
  }
  if (event->type() == kPointerOnFrame) {
    FEvents.WindowPointerOnFrame();
    return true;
  }
  return QObject::event(event);
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FWidget) return false;
  switch (event->type()) {
    case QEvent::Move: [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
      if (OnScreen() && !FRequesting) Moved();
      break;
    case QEvent::ActivationChange: FEvents.WindowActivationChanged(FWidget->isActiveWindow()); break;
    case QEvent::WinIdChange:
      if (FWantsOffTaskbar && FWidget->testAttribute(Qt::WA_WState_Created)) KeepOffTaskbar();
      break;
    case QEvent::Close:
      // The form decides: it hides itself or ends the program.
      event->ignore();
      FEvents.WindowCloseRequested();
      return true;
    default: break;
  }
  return false;
}

void DesktopWindow::Moved() {
  // Some window managers restore a maximised window without moving it.
  FEvents.WindowChanged();
  FollowRestore();
}

void DesktopWindow::FollowRestore() {
  // A Wayland compositor gives the size itself, and a tiling one tiles a window asked to maximise
  // (it tells no maximised state): the window takes what it is given, with nothing to mend.
  if (!X11() || !FWidget->isVisible()) return;
  if (FWidget->isMaximized()) {
    FMaximizedOnScreen = true;
    FRestoreSettling.stop();
    return;
  }
  const bool restoring = FMaximizedOnScreen || FRestoreSettling.isActive();
  FMaximizedOnScreen = false;
  if (restoring) FRestoreSettling.start();
}

struct DesktopWindowSystem::FrameRequest {
  TWindowKind kind;
  bool owned;
  QPointer<QWidget> probe;
};

DesktopWindowSystem::DesktopWindowSystem() {
  auto tellWindows = [this] {
    // One told can close another (an error shown in a message box runs events).
    for (DesktopWindow* window : std::vector<DesktopWindow*>(FWindows))
      if (std::find(FWindows.begin(), FWindows.end(), window) != FWindows.end()) window->MonitorsChanged();
  };
  auto followScreen = [this, tellWindows](QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, &FScreenWatch, tellWindows);
  };
  for (QScreen* screen : QGuiApplication::screens()) followScreen(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, &FScreenWatch, [tellWindows, followScreen](QScreen* screen) {
    followScreen(screen);
    tellWindows();
  });
  QObject::connect(qApp, &QGuiApplication::screenRemoved, &FScreenWatch, tellWindows);
  QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &FScreenWatch, tellWindows);
  // The id of a window that has an owner (a frame probe, a window told to skip the taskbar before
  // it is shown) would make the owner's other children native windows too: the main window's menu
  // bar and client area, whose device-pixel places, rounded at a fractional scale, leave a row of
  // an exposed area unflushed.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  if (xcb_connection_t* c = X11()) {
    // Asked now, so that the answer is in when the first pointer event comes.
    xcb_prefetch_extension_data(c, &xcb_input_id);
    qApp->installNativeEventFilter(this);
  }
}

DesktopWindowSystem::~DesktopWindowSystem() {
  if (qApp) qApp->removeNativeEventFilter(this);
  for (FrameRequest& request : FRequests) delete request.probe.data();
}

std::unique_ptr<TWindow> DesktopWindowSystem::WindowFor(TForm& form, TWindowEvents& events) {
  auto window = std::make_unique<DesktopWindow>(*this, form.Handle(), events);
  FWindows.push_back(window.get());
  return window;
}

void DesktopWindowSystem::Forget(DesktopWindow* window) {
  FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), window), FWindows.end());
  for (auto it = FWatchedFrames.begin(); it != FWatchedFrames.end();)
    it = it->second == window ? FWatchedFrames.erase(it) : std::next(it);
}

DesktopWindow* DesktopWindowSystem::WindowOf(uint32_t id) const {
  for (DesktopWindow* window : FWindows)
    if (window->Id() == id) return window;
  return nullptr;
}

std::optional<TFrameExtents>& DesktopWindowSystem::KnownFrame(TWindowKind kind, bool owned) {
  return FKnownFrames[2 * static_cast<int>(kind) + (owned ? 1 : 0)];
}

TFrameExtents DesktopWindowSystem::ExpectedFrame(TWindowKind kind, TWindow* owner) {
  std::optional<TFrameExtents>& known = KnownFrame(kind, owner != nullptr);
  if (!known) AskFrame(kind, owner ? static_cast<DesktopWindow*>(owner)->Widget() : nullptr);
  return known.value_or(TFrameExtents{});
}

void DesktopWindowSystem::AskFramesAhead(TWindow* owner) {
  // Only an X11 window manager answers late; elsewhere a frame is known the moment it is asked.
  if (!X11()) return;
  for (TWindowKind kind : {TWindowKind::Normal, TWindowKind::Tool, TWindowKind::Dialog})
    if (!KnownFrame(kind, owner != nullptr))
      AskFrame(kind, owner ? static_cast<DesktopWindow*>(owner)->Widget() : nullptr);
}

void DesktopWindowSystem::AskFrame(TWindowKind kind, QWidget* owner) {
  bool& asked = FAsked[2 * static_cast<int>(kind) + (owner ? 1 : 0)];
  if (asked) return;
  asked = true;
  std::optional<TFrameExtents>& known = KnownFrame(kind, owner != nullptr);
  // A window like the real one: the same flags, so the same decoration hints, and the same owner.
  auto* probe = new QWidget(owner, FlagsOf(kind));
  probe->winId();
  xcb_connection_t* c = X11();
  if (!c) {
    // Elsewhere Qt knows the frame it will draw or get.
    const QMargins margins = probe->windowHandle()->frameMargins();
    known = TFrameExtents{std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
                          std::max(0, margins.bottom())};
    delete probe;
    return;
  }
  if (!WindowManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS")) {
    // Without a window manager there is no frame at all; one that cannot tell shows it later.
    if (!WindowManagerRuns(c)) known = TFrameExtents{};
    delete probe;
    return;
  }
  FRequests.push_back({kind, owner != nullptr, probe});
  SendToWindowManager(c, static_cast<xcb_window_t>(probe->winId()), "_NET_REQUEST_FRAME_EXTENTS");
}

void DesktopWindowSystem::TakeFrameAnswer(uint32_t probe) {
  auto request = std::find_if(FRequests.begin(), FRequests.end(), [probe](const FrameRequest& r) {
    return r.probe && r.probe->testAttribute(Qt::WA_WState_Created) && r.probe->winId() == probe;
  });
  if (request == FRequests.end()) return;
  std::optional<TFrameExtents>& known = KnownFrame(request->kind, request->owned);
  // A frame a shown window of the kind reported stays.
  if (!known) known = FrameExtentsProperty(X11(), *request->probe);
  request->probe->deleteLater();
  FRequests.erase(request);
}

void DesktopWindowSystem::RememberFrame(TWindowKind kind, TWindow* owner, const TFrameExtents& frame) {
  KnownFrame(kind, owner != nullptr) = frame;
}

TPoint DesktopWindowSystem::QueryPointer() {
  const QPoint pointer = QCursor::pos();
  return {pointer.x(), pointer.y()};
}

void DesktopWindowSystem::SeePointerEvent(const xcb_ge_generic_event_t* event) {
  xcb_connection_t* c = X11();
  if (!FPointerEvents) {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c, &xcb_input_id);
    FPointerEvents = input && input->present ? input->major_opcode : 0;
  }
  if (event->extension != *FPointerEvents) return;
  xcb_input_fp1616_t x = 0, y = 0;
  switch (event->event_type) {
    case XCB_INPUT_MOTION:
    case XCB_INPUT_BUTTON_PRESS:
    case XCB_INPUT_BUTTON_RELEASE: {
      const auto* motion = reinterpret_cast<const xcb_input_motion_event_t*>(event);
      std::tie(FLatestTime, x, y) = std::tuple(motion->time, motion->root_x, motion->root_y);
      break;
    }
    case XCB_INPUT_ENTER:
    case XCB_INPUT_LEAVE: {
      const auto* crossing = reinterpret_cast<const xcb_input_enter_event_t*>(event);
      std::tie(FLatestTime, x, y) = std::tuple(crossing->time, crossing->root_x, crossing->root_y);
      break;
    }
    default: return;
  }
  // A leave tells where the pointer went.
  MouseTracker::Instance().SawPointerAt(FromDevicePixels(QPointF(x / 65536.0, y / 65536.0)));
}

std::vector<TMonitor> DesktopWindowSystem::Monitors() const {
  std::vector<TMonitor> monitors;
  for (QScreen* screen : QGuiApplication::screens())
    monitors.push_back({RectOf(screen->geometry()), RectOf(screen->availableGeometry()),
                        screen == QGuiApplication::primaryScreen()});
  return monitors;
}

bool DesktopWindowSystem::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  xcb_connection_t* c = X11();
  // The place and time of a core pointer event: the frames watched give them, and Qt's windows
  // where the X server has no XInput 2.2 (or Qt is told to do without it). Enter, leave, motion
  // and button events share their first fields.
  auto seeCorePointerEvent = [this, event] {
    const auto* pointer = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
    FLatestTime = pointer->time;
    MouseTracker::Instance().SawPointerAt(FromDevicePixels(QPointF(pointer->root_x, pointer->root_y)));
  };
  switch (event->response_type & 0x7F) {
    case XCB_GE_GENERIC: SeePointerEvent(reinterpret_cast<const xcb_ge_generic_event_t*>(event)); break;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: FLatestTime = reinterpret_cast<const xcb_key_press_event_t*>(event)->time; break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      FLatestTime = notify->time;
      if (notify->atom == Atom(c, "_NET_WM_STATE")) {
        DesktopWindow* window = WindowOf(notify->window);
        if (window && notify->state == XCB_PROPERTY_DELETE) window->StateRemoved();
        if (window && notify->state == XCB_PROPERTY_NEW_VALUE && window->OwnStateChange(notify->sequence))
          return true;
        break;
      }
      if (notify->atom != Atom(c, "_NET_FRAME_EXTENTS")) break;
      if (DesktopWindow* window = WindowOf(notify->window)) window->FrameChanged();
      else TakeFrameAnswer(notify->window);
      break;
    }
    case XCB_MAP_NOTIFY: {
      const auto* notify = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (DesktopWindow* window = WindowOf(notify->window)) window->Mapped(true);
      break;
    }
    case XCB_UNMAP_NOTIFY: {
      const auto* notify = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
      if (DesktopWindow* window = WindowOf(notify->window)) window->Mapped(false);
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto* notify = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
      if (DesktopWindow* window = WindowOf(notify->window)) window->Reparented(notify->parent != RootOf(c));
      break;
    }
    case XCB_ENTER_NOTIFY:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: seeCorePointerEvent(); break;
    case XCB_LEAVE_NOTIFY: {
      seeCorePointerEvent();
      // Into the window or a part of the frame is no leaving.
      const auto* leave = reinterpret_cast<const xcb_leave_notify_event_t*>(event);
      auto watched = FWatchedFrames.find(leave->event);
      if (watched == FWatchedFrames.end()) break;
      if (leave->detail != XCB_NOTIFY_DETAIL_INFERIOR) watched->second->PointerOnFrame();
      return true;
    }
    case XCB_MOTION_NOTIFY: {
      // Some frames reach past what they draw (borders to resize by, that nobody sees).
      seeCorePointerEvent();
      const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
      auto watched = FWatchedFrames.find(motion->event);
      if (watched == FWatchedFrames.end()) break;
      watched->second->PointerOnFrame();
      return true;
    }
    default: break;
  }
  return false;
}
