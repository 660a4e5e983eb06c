#pragma once
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// What the benchmark sees of a display and how it touches it: only as a user does, with the
// pointer and the keyboard through XTest; it never maps, moves or activates a window. It follows
// every top-level window a window manager frames (a client window) from the moment it is
// created, so that the map of a window built at a hover is not missed: its map, its unmap and the
// program's first drawing after each map (XDamage), each stamped with the time it was read.
class HoverWatch {
 public:
  explicit HoverWatch(const std::string& display);
  ~HoverWatch();
  HoverWatch(const HoverWatch&) = delete;
  HoverWatch& operator=(const HoverWatch&) = delete;

  // The pointer jumps there; returns the time the motion was sent.
  Clock::time_point MovePointer(int x, int y);
  void Click(int x, int y);
  void PressKey(unsigned keysym);

  // One timed step of a hover: the first time at or after `since` that the client window (or,
  // with XCB_NONE, any client window) was mapped, drawn on by its program after that map, or
  // unmapped. Throws after 5 s.
  struct Seen {
    xcb_window_t window;
    Clock::time_point at;
  };
  Seen WaitForMap(xcb_window_t window, Clock::time_point since);
  Seen WaitForPaint(xcb_window_t window, Clock::time_point since);
  Seen WaitForUnmap(xcb_window_t window, Clock::time_point since);

  // Follows the display for this long (nothing is timed).
  void Settle(int milliseconds);
  // Follows the display until the condition holds; throws after `seconds`.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, int seconds = 10);

  // Asked of the X server: for setting up, never while timing.
  xcb_window_t MappedClient(const std::string& title);
  std::string Title(xcb_window_t window);
  bool IsMapped(xcb_window_t window) const;
  // Client windows that have been mapped, in the order they were first mapped.
  std::vector<xcb_window_t> MappedClients() const;
  ScreenRect ClientRect(xcb_window_t window);
  xcb_window_t ActiveWindow();
  // The screen's pixels in a rectangle, 0xRRGGBB each, row by row.
  std::vector<unsigned> Pixels(const ScreenRect& rect);

 private:
  struct Client {
    bool mapped = false;
    xcb_damage_damage_t damage = 0;
    // When each was last read; the paint is the program's first drawing after the latest map,
    // the first after the Expose that map brought.
    Clock::time_point mappedAt, paintedAt, unmappedAt;
    bool exposedSinceMap = false, paintedSinceMap = false;
  };
  enum class Happening { kNone, kMap, kUnmap, kPaint };
  struct Event {
    Happening what = Happening::kNone;
    xcb_window_t window = XCB_NONE;
    Clock::time_point at;
  };
  // Reads and follows the next event until the deadline; kNone when none came.
  Event Next(Clock::time_point deadline);
  Event Follow(xcb_generic_event_t* event, Clock::time_point at);
  Seen WaitFor(Happening what, xcb_window_t window, Clock::time_point since, const char* description);
  // The latest happening of that kind at or after `since`, if one was read.
  bool Already(Happening what, xcb_window_t window, Clock::time_point since, Seen& seen) const;
  xcb_atom_t Atom(const char* name);
  unsigned char Keycode(unsigned keysym);

  xcb_connection_t* FConnection = nullptr;
  xcb_window_t FRoot = XCB_NONE;
  uint8_t FDamageEvent = 0;
  std::map<xcb_window_t, Client> FClients;
  std::vector<xcb_window_t> FMappedOrder;
};
