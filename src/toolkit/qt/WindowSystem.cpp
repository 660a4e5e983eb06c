#include "toolkit/qt/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QMargins>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

// How long the window manager may take to answer a frame request; once per kind of window.
constexpr std::chrono::milliseconds kFrameAnswerTime{250};

// By kind, alone and owned.
std::array<std::optional<TFrameExtents>, 6> knownFrames;

std::optional<TFrameExtents>& KnownFrame(TWindowKind kind, bool owned) {
  return knownFrames[2 * static_cast<int>(kind) + (owned ? 1 : 0)];
}

Qt::WindowFlags FlagsOf(TWindowKind kind) {
  switch (kind) {
    case TWindowKind::Tool: return Qt::Tool;
    case TWindowKind::Dialog: return Qt::Dialog;
    case TWindowKind::Normal: break;
  }
  return Qt::Window;
}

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

// The 32-bit values of a window property, empty when it is not set.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  std::vector<uint32_t> values;
  xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
    if (reply->format == 32) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
  }
  return values;
}

bool WindowManagerSupports(xcb_connection_t* c, const char* what) {
  const std::vector<uint32_t> supported = Property(c, RootOf(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(c, what)) != supported.end();
}

std::optional<TFrameExtents> FrameExtentsProperty(xcb_connection_t* c, xcb_window_t window) {
  const std::vector<uint32_t> v = Property(c, window, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (v.size() != 4) return std::nullopt;
  // The property's order is left, right, top, bottom.
  return TFrameExtents{static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                       static_cast<int>(v[3])};
}

// Whether a reparenting window manager has put the window into its frame.
bool Framed(xcb_connection_t* c, xcb_window_t window) {
  bool framed = false;
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)) {
    framed = tree->parent != tree->root;
    free(tree);
  }
  return framed;
}

void SendToWindowManager(xcb_connection_t* c, xcb_window_t window, const char* message,
                         std::array<uint32_t, 5> data) {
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

// Asks the window manager what frame it would give an unmapped window of this kind; none when
// it cannot tell.
std::optional<TFrameExtents> AskWindowManager(TWindowKind kind, QWidget* owner) {
  // A window like the real one: the same flags, so the same decoration hints, and the same owner.
  QWidget probe(owner, FlagsOf(kind));
  probe.winId();
  xcb_connection_t* c = X11();
  if (!c) {
    const QMargins margins = probe.windowHandle()->frameMargins();
    return TFrameExtents{std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
                         std::max(0, margins.bottom())};
  }
  // Without a window manager there is no frame at all.
  if (!WindowManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS"))
    return WindowManagerSupports(c, "_NET_SUPPORTING_WM_CHECK") ? std::nullopt : std::optional(TFrameExtents{});
  const auto window = static_cast<xcb_window_t>(probe.winId());
  SendToWindowManager(c, window, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
  const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<TFrameExtents> frame = FrameExtentsProperty(c, window)) return frame;
    QThread::usleep(500);
  }
  return std::nullopt;
}

// The frame windows watched for the pointer leaving them, and the window each frames.
std::map<xcb_window_t, QPointer<QWidget>>& WatchedFrames() {
  static std::map<xcb_window_t, QPointer<QWidget>> frames;
  return frames;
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

void Post(QWidget* window, int eventType) {
  if (window) QCoreApplication::postEvent(window, new QEvent(static_cast<QEvent::Type>(eventType)));
}

// Passes on to the window the window manager's changes of its frame, and the pointer leaving it.
class FrameWatcher : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_connection_t* c = X11();
    if (!c) return false;
    switch (event->response_type & 0x7F) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom == Atom(c, "_NET_FRAME_EXTENTS"))
          Post(QWidget::find(notify->window), WindowSystem::FrameChangedEvent());
        break;
      }
      case XCB_LEAVE_NOTIFY: {
        // Into the window or a part of the frame is no leaving.
        const auto* leave = reinterpret_cast<const xcb_leave_notify_event_t*>(event);
        auto watched = WatchedFrames().find(leave->event);
        if (watched == WatchedFrames().end()) break;
        if (leave->detail != XCB_NOTIFY_DETAIL_INFERIOR) Post(watched->second, WindowSystem::PointerOnFrameEvent());
        return true;
      }
      case XCB_MOTION_NOTIFY: {
        // Some frames reach past what they draw (borders to resize by, that nobody sees).
        const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
        auto watched = WatchedFrames().find(motion->event);
        if (watched == WatchedFrames().end()) break;
        Post(watched->second, WindowSystem::PointerOnFrameEvent());
        return true;
      }
      default: break;
    }
    return false;
  }
};

// Watches the X11 connection for the frame watcher, once.
void InstallFrameWatcher() {
  static FrameWatcher watcher;
  static const bool installed = [] {
    if (X11()) qApp->installNativeEventFilter(&watcher);
    return true;
  }();
  (void)installed;
}

}  // namespace

namespace WindowSystem {

int FrameChangedEvent() {
  static const int type = QEvent::registerEventType();
  InstallFrameWatcher();
  return type;
}

int PointerOnFrameEvent() {
  static const int type = QEvent::registerEventType();
  InstallFrameWatcher();
  return type;
}

void WatchPointerOnFrame(QWidget* window) {
  xcb_connection_t* c = X11();
  if (!c || !window->testAttribute(Qt::WA_WState_Created)) return;
  const xcb_window_t frame = FrameWindowOf(c, static_cast<xcb_window_t>(window->winId()));
  if (frame == XCB_WINDOW_NONE) return;
  auto& frames = WatchedFrames();
  if (frames.count(frame) && frames[frame] == window) return;
  frames[frame] = window;
  const uint32_t mask = XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_POINTER_MOTION;
  xcb_change_window_attributes(c, frame, XCB_CW_EVENT_MASK, &mask);
  // A quick pointer may have left the frame before it was watched.
  if (xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, RootOf(c)), nullptr)) {
    if (pointer->child != frame) Post(window, PointerOnFrameEvent());
    free(pointer);
  }
  xcb_flush(c);
}

TFrameExtents FrameBetween(const TRect& outer, const TRect& inner) {
  return {inner.Left - outer.Left, inner.Top - outer.Top, outer.Right - inner.Right, outer.Bottom - inner.Bottom};
}

bool PlausibleFrame(const TFrameExtents& frame, int clientWidth, int clientHeight) {
  if (frame.Left < 0 || frame.Top < 0 || frame.Right < 0 || frame.Bottom < 0) return false;
  return frame.Width() < clientWidth && frame.Height() < clientHeight;
}

TFrameExtents ExpectedFrame(TWindowKind kind, QWidget* owner) {
  std::optional<TFrameExtents>& known = KnownFrame(kind, owner != nullptr);
  if (known) return *known;
  known = AskWindowManager(kind, owner);
  // A window manager that does not answer most likely frames this kind as one already seen.
  for (auto other = knownFrames.begin(); !known && other != knownFrames.end(); ++other) known = *other;
  if (!known) known = TFrameExtents{};
  return *known;
}

bool ShownFrame(QWidget* window, TFrameExtents& frame) {
  const QRect inner = window->geometry();
  TFrameExtents reported;
  xcb_connection_t* c = X11();
  if (c && WindowManagerSupports(c, "_NET_FRAME_EXTENTS")) {
    // Until the window manager has framed the window, Qt knows no frame: only its word counts,
    // and only once the window sits in its frame (a window shown again can still carry the
    // empty extents of its withdrawal).
    if (!window->testAttribute(Qt::WA_WState_Created)) return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!Framed(c, id)) return false;
    std::optional<TFrameExtents> extents = FrameExtentsProperty(c, id);
    if (!extents) return false;
    reported = *extents;
  } else {
    const QRect outer = window->frameGeometry();
    reported = FrameBetween(Rect(outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1),
                            Rect(inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1));
  }
  if (!PlausibleFrame(reported, inner.width(), inner.height())) return false;
  frame = reported;
  return true;
}

void RememberFrame(TWindowKind kind, bool owned, const TFrameExtents& frame) { KnownFrame(kind, owned) = frame; }

void Place(QWidget* window, const TRect& outer, const TFrameExtents& frame) {
  window->setGeometry(outer.Left + frame.Left, outer.Top + frame.Top, std::max(1, outer.Width() - frame.Width()),
                      std::max(1, outer.Height() - frame.Height()));
}

void Activate(QWidget* window) { window->activateWindow(); }

void SkipTaskbar(QWidget* window) {
  xcb_connection_t* c = X11();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  std::vector<uint32_t> states = Property(c, id, state, XCB_ATOM_ATOM);
  for (const char* wanted : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t atom = Atom(c, wanted);
    if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()),
                      states.data());
  xcb_flush(c);
}

TRect WorkAreaOf(QWidget* window) {
  QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return Bounds(area.x(), area.y(), area.width(), area.height());
}

}  // namespace WindowSystem
