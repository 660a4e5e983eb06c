/*
 * Sends pointer, button and key input to an X display and times when client windows are mapped,
 * drawn on and unmapped. Events are read in Next, which passes them to Follow; Follow records them
 * per window in FClients. The waits look at that record first and read more events only while it
 * holds no answer, so what arrived during an earlier call still counts. A caller takes the time
 * from MovePointer and hands it to a wait, which ignores anything recorded before it.
 */
#include "HoverWatch.h"

#include <poll.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "XSession.h"

namespace {

// Owns a reply that xcb allocated with malloc, hence free rather than delete. A failed request
// gives a null reply, so callers test it before they use the arrow.
template <typename Reply>
struct Freed {
  Reply* reply;
  ~Freed() { std::free(reply); }
  Reply* operator->() const { return reply; }
  explicit operator bool() const { return reply != nullptr; }
};
// Lets Freed name{...} deduce the reply type: Freed is an aggregate, and C++17 deduces none for an
// aggregate without such a guide.
template <typename Reply>
Freed(Reply*) -> Freed<Reply>;

// The limit of one WaitFor; the text of its error names the same 5 s, so the two change together.
constexpr auto kStepTimeout = std::chrono::seconds(5);

}  // namespace

HoverWatch::HoverWatch(const std::string& display) {
  FConnection = xcb_connect(display.c_str(), nullptr);
  // xcb_connect returns an object even when it fails, so the failure has to be asked for.
  if (xcb_connection_has_error(FConnection)) throw std::runtime_error("cannot connect to " + display);
  FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
  const xcb_query_extension_reply_t* test = xcb_get_extension_data(FConnection, &xcb_test_id);
  if (!damage || !damage->present || !test || !test->present)
    throw std::runtime_error("the X server lacks DAMAGE or XTEST");
  // The server assigns extension event numbers at run time; Follow adds XCB_DAMAGE_NOTIFY to this
  // base to recognise drawing.
  FDamageEvent = damage->first_event;
  // DAMAGE expects a client to agree on a version before its other requests, so this comes before
  // Follow creates any damage object.
  Freed version{xcb_damage_query_version_reply(
      FConnection, xcb_damage_query_version(FConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr)};
  // New top-level windows (and the frames the window manager puts them in) are announced on
  // the root; the active window is a property of it.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(FConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(FConnection);
}

HoverWatch::~HoverWatch() { xcb_disconnect(FConnection); }

// Moves to an absolute position on the root. The clock is read after the flush, so the returned
// time does not include handing the request to the server, and a wait given this time skips
// whatever was recorded earlier.
Clock::time_point HoverWatch::MovePointer(int x, int y) {
  xcb_test_fake_input(FConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FRoot, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 0);
  xcb_flush(FConnection);
  return Clock::now();
}

void HoverWatch::Click(int x, int y) {
  MovePointer(x, y);
  // Gives the program time to notice the pointer before the press, and goes on reading events
  // meanwhile.
  Settle(150);
  xcb_test_fake_input(FConnection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
  xcb_test_fake_input(FConnection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
  xcb_flush(FConnection);
}

void HoverWatch::PressKey(unsigned keysym) {
  const unsigned char keycode = Keycode(keysym);
  xcb_test_fake_input(FConnection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
  xcb_test_fake_input(FConnection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
  xcb_flush(FConnection);
}

// Finds the physical key for a keysym. The table is flat, with keysyms_per_keycode entries a key:
// with 7 a key and min_keycode 8, a match at index 196 is key 28, so keycode 36.
unsigned char HoverWatch::Keycode(unsigned keysym) {
  const xcb_setup_t* setup = xcb_get_setup(FConnection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  Freed mapping{xcb_get_keyboard_mapping_reply(
      FConnection, xcb_get_keyboard_mapping(FConnection, setup->min_keycode, static_cast<uint8_t>(count)), nullptr)};
  if (!mapping) throw std::runtime_error("no keyboard mapping");
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.reply);
  for (int key = 0; key < count; ++key)
    for (int column = 0; column < mapping->keysyms_per_keycode; ++column)
      if (keysyms[key * mapping->keysyms_per_keycode + column] == keysym)
        return static_cast<unsigned char>(setup->min_keycode + key);
  throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
}

// Brings FClients up to date with one event and returns a happening only for a map, an unmap or
// the first drawing after a map. Other events change the record at most and give an empty result,
// which Next skips.
HoverWatch::Event HoverWatch::Follow(xcb_generic_event_t* event, Clock::time_point at) {
  // The top bit marks an event another client sent with SendEvent; the low seven are its type.
  // Maps and unmaps count only when the server itself reports them.
  const uint8_t type = event->response_type & 0x7f;
  const bool synthetic = event->response_type & 0x80;
  if (type == XCB_CREATE_NOTIFY) {
    // Followed from its creation: a window built at a hover may be mapped a moment later, before
    // the benchmark could ask for its events on a later sign.
    auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
    // Override-redirect windows, such as menus and tooltips, bypass the window manager and are not
    // followed.
    if (created->parent == FRoot && !created->override_redirect) {
      // Event masks are kept per connection, so this selection leaves the program's own untouched.
      const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE;
      xcb_change_window_attributes(FConnection, created->window, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(FConnection);
    }
  } else if (type == XCB_REPARENT_NOTIFY) {
    // A window the window manager puts into a frame is a client window; its frame is none.
    auto* reparented = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
    if (reparented->parent != FRoot && !reparented->override_redirect) {
      Client& client = FClients[reparented->window];
      // The reparenting can be reported both through the root and through the window itself; one
      // damage object per window is enough, and a second would report the same drawing again.
      if (!client.damage) {
        client.damage = xcb_generate_id(FConnection);
        xcb_damage_create(FConnection, client.damage, reparented->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(FConnection);
      }
    }
  } else if (type == XCB_MAP_NOTIFY && !synthetic) {
    auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
    auto client = FClients.find(mapped->window);
    // Only the window's own report: the root reports a window it still holds once more.
    if (mapped->event == mapped->window && client != FClients.end()) {
      // A new map starts the sequence over: an Expose must come, then a drawing, before kPaint is
      // given. Without the reset a reused popup would count as painted from its last showing.
      client->second.mapped = true;
      client->second.mappedAt = at;
      client->second.exposedSinceMap = false;
      client->second.paintedSinceMap = false;
      // Listed once, at its first map, and kept through unmaps until the window is destroyed.
      if (std::find(FMappedOrder.begin(), FMappedOrder.end(), mapped->window) == FMappedOrder.end())
        FMappedOrder.push_back(mapped->window);
      return {Happening::kMap, mapped->window, at};
    }
  } else if (type == XCB_UNMAP_NOTIFY && !synthetic) {
    auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
    auto client = FClients.find(unmapped->window);
    // As with maps, the root's copy of the report is passed over, so one unmap gives one
    // happening.
    if (unmapped->event == unmapped->window && client != FClients.end()) {
      client->second.mapped = false;
      client->second.unmappedAt = at;
      return {Happening::kUnmap, unmapped->window, at};
    }
  } else if (type == XCB_EXPOSE) {
    auto client = FClients.find(reinterpret_cast<xcb_expose_event_t*>(event)->window);
    if (client != FClients.end() && client->second.mapped) client->second.exposedSinceMap = true;
  } else if (type == XCB_DESTROY_NOTIFY) {
    auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
    if (destroyed->event == destroyed->window) {
      FClients.erase(destroyed->window);
      FMappedOrder.erase(std::remove(FMappedOrder.begin(), FMappedOrder.end(), destroyed->window),
                         FMappedOrder.end());
    }
  } else if (type == FDamageEvent + XCB_DAMAGE_NOTIFY) {
    auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
    auto client = FClients.find(damaged->drawable);
    if (client != FClients.end()) {
      // Emptied at once, so that the next drawing is reported too.
      xcb_damage_subtract(FConnection, damaged->damage, XCB_NONE, XCB_NONE);
      xcb_flush(FConnection);
      // Drawing before the Expose is the X server's own: where the window manager maps the window
      // into a frame already shown (metacity), the server fills it before it tells the program.
      if (client->second.mapped && client->second.exposedSinceMap && !client->second.paintedSinceMap) {
        // Later drawings under the same map leave paintedAt alone, so it stays the time of the
        // first.
        client->second.paintedSinceMap = true;
        client->second.paintedAt = at;
        return {Happening::kPaint, damaged->drawable, at};
      }
    }
  }
  return {};
}

// Returns the next happening, or an empty event once the deadline has passed. The time stamp is
// when the event is read here, so a caller that stops reading for a while gets late times.
HoverWatch::Event HoverWatch::Next(Clock::time_point deadline) {
  for (;;) {
    if (xcb_connection_has_error(FConnection)) throw std::runtime_error("the X server went away");
    // The queue is emptied before any sleep: xcb may have read events from the socket while it
    // waited for a reply, and ppoll would not wake for those.
    if (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
      const Event seen = Follow(event, Clock::now());
      std::free(event);
      if (seen.what != Happening::kNone) return seen;
      continue;
    }
    if (Interrupted()) throw std::runtime_error("interrupted");
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return {};
    pollfd poller{xcb_get_file_descriptor(FConnection), POLLIN, 0};
    // Splits microseconds into seconds and nanoseconds: 1250000 becomes 1 s and 250000000 ns.
    // Whether ppoll ends by data, time or a signal, the loop checks everything again.
    const timespec timeout{static_cast<time_t>(left / 1000000), static_cast<long>(left % 1000000 * 1000)};
    ppoll(&poller, 1, &timeout, nullptr);
  }
}

// Looks for the happening in the record, for one window or, with XCB_NONE, for any client. The
// state must still hold and must date from since or later: a popup mapped before the pointer moved
// does not answer a hover.
bool HoverWatch::Already(Happening what, xcb_window_t window, Clock::time_point since, Seen& seen) const {
  for (const auto& [id, client] : FClients) {
    if (window != XCB_NONE && id != window) continue;
    const Clock::time_point at = what == Happening::kMap     ? client.mappedAt
                                 : what == Happening::kUnmap ? client.unmappedAt
                                                             : client.paintedAt;
    const bool current = what == Happening::kMap     ? client.mapped
                         : what == Happening::kUnmap ? !client.mapped
                                                     : client.mapped && client.paintedSinceMap;
    if (current && at >= since) {
      seen = {id, at};
      return true;
    }
  }
  return false;
}

// Happenings of other windows or kinds only lead to another look at the record; the wait ends with
// a match or an exception.
HoverWatch::Seen HoverWatch::WaitFor(Happening what, xcb_window_t window, Clock::time_point since,
                                     const char* description) {
  const Clock::time_point deadline = Clock::now() + kStepTimeout;
  Seen seen{};
  while (!Already(what, window, since, seen)) {
    if (Next(deadline).what == Happening::kNone && Clock::now() >= deadline)
      throw std::runtime_error(std::string("no ") + description + " within 5 s");
  }
  return seen;
}

// With XCB_NONE it takes any client mapped since then, which is how a first hover learns the id of
// its popup.
HoverWatch::Seen HoverWatch::WaitForMap(xcb_window_t window, Clock::time_point since) {
  return WaitFor(Happening::kMap, window, since, "window mapped");
}
HoverWatch::Seen HoverWatch::WaitForPaint(xcb_window_t window, Clock::time_point since) {
  return WaitFor(Happening::kPaint, window, since, "drawing on the mapped window");
}
HoverWatch::Seen HoverWatch::WaitForUnmap(xcb_window_t window, Clock::time_point since) {
  return WaitFor(Happening::kUnmap, window, since, "window unmapped");
}

// Reads events for the whole time instead of sleeping, so that those arriving meanwhile are
// stamped promptly and kept for a later wait.
void HoverWatch::Settle(int milliseconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < deadline) Next(deadline);
}

void HoverWatch::WaitUntil(const std::function<bool()>& condition, const std::string& what, int seconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (Clock::now() >= deadline) throw std::runtime_error("timed out waiting for " + what);
    // Looks again at least every 20 ms or so, since a condition may hang on something that gives
    // no happening, such as a title or the active window.
    Next(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
  }
}

xcb_atom_t HoverWatch::Atom(const char* name) {
  Freed reply{xcb_intern_atom_reply(
      FConnection, xcb_intern_atom(FConnection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr)};
  return reply ? reply->atom : XCB_NONE;
}

// Prefers the UTF-8 title and falls back to the older property; empty when neither is set. The
// length 256 counts 4-byte units, so up to 1024 bytes are read.
std::string HoverWatch::Title(xcb_window_t window) {
  for (const auto& [property, type] : {std::pair{Atom("_NET_WM_NAME"), Atom("UTF8_STRING")},
                                       std::pair{xcb_atom_t{XCB_ATOM_WM_NAME}, xcb_atom_t{XCB_ATOM_STRING}}}) {
    Freed reply{xcb_get_property_reply(FConnection, xcb_get_property(FConnection, 0, window, property, type, 0, 256),
                                       nullptr)};
    if (reply && xcb_get_property_value_length(reply.reply) > 0)
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply.reply)));
  }
  return {};
}

// Title waits for replies but never runs Follow, so FClients does not change under this loop.
xcb_window_t HoverWatch::MappedClient(const std::string& title) {
  for (const auto& [id, client] : FClients)
    if (client.mapped && Title(id) == title) return id;
  return XCB_NONE;
}

// A destroyed window has left FClients and so counts as not mapped, which lets a wait for closing
// succeed whether the program hides or destroys it.
bool HoverWatch::IsMapped(xcb_window_t window) const {
  auto client = FClients.find(window);
  return client != FClients.end() && client->second.mapped;
}

// Holds the windows mapped at some time and not yet destroyed, hidden ones included; AwaitWarmUp
// relies on this to find a popup that has already been hidden.
std::vector<xcb_window_t> HoverWatch::MappedClients() const { return FMappedOrder; }

ScreenRect HoverWatch::ClientRect(xcb_window_t window) {
  Freed geometry{xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr)};
  // The geometry's own position is relative to the window manager's frame, so the window's origin
  // is translated to the root.
  Freed place{xcb_translate_coordinates_reply(FConnection,
                                              xcb_translate_coordinates(FConnection, window, FRoot, 0, 0), nullptr)};
  if (!geometry || !place) throw std::runtime_error("a window went away while it was measured");
  return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

xcb_window_t HoverWatch::ActiveWindow() {
  Freed reply{xcb_get_property_reply(
      FConnection, xcb_get_property(FConnection, 0, FRoot, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
      nullptr)};
  // One window id is 4 bytes; any other length means no active window is told.
  if (!reply || xcb_get_property_value_length(reply.reply) != 4) return XCB_NONE;
  return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.reply));
}

// Reads the root, so the result is what the screen shows there, overlapping windows included.
// Pixels run row by row: x, y lies at y * width + x.
std::vector<unsigned> HoverWatch::Pixels(const ScreenRect& rect) {
  Freed image{
      xcb_get_image_reply(FConnection,
                          xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, static_cast<int16_t>(rect.x),
                                        static_cast<int16_t>(rect.y), static_cast<uint16_t>(rect.width),
                                        static_cast<uint16_t>(rect.height), ~0u),
                          nullptr)};
  // Xvfb's 24-bit screen keeps 32 bits a pixel, in the machine's byte order.
  const std::size_t count = static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
  if (!image || image->depth != 24 || static_cast<std::size_t>(xcb_get_image_data_length(image.reply)) != 4 * count)
    throw std::runtime_error("cannot read the screen's pixels");
  std::vector<unsigned> pixels(count);
  std::memcpy(pixels.data(), xcb_get_image_data(image.reply), 4 * count);
  // Drops the unused top byte, leaving red, green and blue: 0xff1b4e2d becomes 0x1b4e2d.
  for (unsigned& pixel : pixels) pixel &= 0xffffff;
  return pixels;
}
