// Hover benchmark: how fast the popup of Settings's IRQ Level circle appears when the pointer
// enters the circle and goes when it leaves, beside the floor (HoverFloor: plain Qt Widgets doing
// the same hover), on a real X server (Xvfb, 1280 x 800) under a real window manager.
//
// Each round starts each program afresh, the two in turns, each first in every other round:
//   - Settings is brought to what a user meets after dismissing its help window: Enter in the
//     help window presses Start, which opens the first popup; its Done button closes it. The
//     floor shows and hides one popup by itself at start. Both have then built and painted a
//     popup once, and the popup of the circle is not built yet.
//   - first hover: the pointer jumps from an empty spot of the main window onto the circle (the
//     floor's spot lies at the same place); the popup is built and shown.
//   - leave: the pointer jumps back to the empty spot; the popup is hidden.
//   - reused hover (several a round): the same again, the popup built before. The leave row of
//     the table is the leaves after these, so that it times hiding alone.
// Timed from the XTest motion (sent and flushed) until the popup's client window is mapped,
// until the program first draws on it after that (XDamage: the first drawing after the Expose
// the map brought, since the X server may fill the window first), and on leaving until it is
// unmapped. What makes the two comparable: both start afresh each round, both have shown one
// popup before, and both open an active popup of the same client size at the same place under
// the same window manager, so that the X server's and the window manager's share is the same.
//
// Usage: HoverBench [--wm openbox|metacity] [--rounds N] [--reuses N] [--check-waits] [settings-binary
// [floor-binary]] (default: openbox, 25 rounds, 3 reused hovers a round, the programs beside this
// binary). With --check-waits it fails when Settings waits for the X server more often than the
// floor on the way of a first hover, a reused hover or a leave (medians): a test, since counts do
// not depend on the machine's speed.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HoverWatch.h"
#include "ReplyWaitFile.h"
#include "XSession.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 800;
constexpr unsigned kReturnKeysym = 0xff0d;
const char kHelpTitle[] = "Instructions for Settings utility";
const char kPopupTitle[] = "IRQ Level";
// The IRQ Level circle on the board's photograph, and the photograph's height.
constexpr int kCircleX = 68, kCircleY = 145, kCircleWidth = 36, kCircleHeight = 98;
constexpr int kBoardHeight = 498;
// A shown popup is left this long before the pointer leaves, and a hidden one before the next
// hover, so that what the program does after it (the circle's glow, activation) is not timed.
constexpr int kSettleMs = 150;

struct WindowManager {
  const char* name;
  std::vector<std::string> command;
};
const WindowManager kWindowManagers[] = {{"openbox", {"openbox"}}, {"metacity", {"metacity", "--no-composite"}}};

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// What one start of a program gave: times, and the waits for a reply of the X server until the
// popup was drawn (or unmapped) and until the program had done with the step (kSettleMs on).
struct Run {
  double firstMapped = 0, firstPainted = 0;
  std::vector<double> reusedMapped, reusedPainted, leaveUnmapped;
  double firstWaitsUntilDrawn = 0, firstWaits = 0;
  std::vector<double> reusedWaitsUntilDrawn, reusedWaits, leaveWaitsUntilUnmapped, leaveWaits;
};

// A program under test and how a user brings it to the board.
struct Program {
  const char* name;
  std::string binary;
  std::function<void(HoverWatch&)> makeReady;
};

xcb_window_t WaitForClient(HoverWatch& watch, const char* title) {
  xcb_window_t window = XCB_NONE;
  watch.WaitUntil([&] { return (window = watch.MappedClient(title)) != XCB_NONE; },
                  std::string("the window \"") + title + "\"");
  return window;
}

// Settings opens its help window, active; Enter presses its Start button, which opens the Base
// Address popup; its Done button (35 px from the client area's right edge, 32 px above its
// bottom) closes that.
void DismissHelp(HoverWatch& watch) {
  WaitForClient(watch, "Setup");
  const xcb_window_t help = WaitForClient(watch, kHelpTitle);
  watch.WaitUntil([&] { return watch.ActiveWindow() == help; }, "the help window to be active");
  watch.PressKey(kReturnKeysym);
  const xcb_window_t first = WaitForClient(watch, "Base Address");
  watch.Settle(kSettleMs);
  const ScreenRect client = watch.ClientRect(first);
  watch.Click(client.x + client.width - 35, client.y + client.height - 32);
  watch.WaitUntil([&] { return !watch.IsMapped(first); }, "Done to close the first popup");
}

// The floor shows and hides its warm-up popup by itself.
void AwaitWarmUp(HoverWatch& watch) {
  const xcb_window_t main = WaitForClient(watch, "Setup");
  watch.WaitUntil(
      [&] {
        for (xcb_window_t window : watch.MappedClients())
          if (window != main && !watch.IsMapped(window)) return true;
        return false;
      },
      "the warm-up popup to show and hide");
}

// The board's top-left corner on the screen, found as a person finds it: the first row of the main
// window green across the middle of the board (the solder mask; the menu bar is grey and the
// header's letters leave gaps), and on a row through the board the first pixel that is not white.
void FindBoard(HoverWatch& watch, const ScreenRect& main, int& left, int& top) {
  const std::vector<unsigned> pixels = watch.Pixels(main);
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * main.width + x]; };
  auto greenish = [](unsigned rgb) { return int(rgb >> 8 & 0xff) - int(rgb >> 16 & 0xff) > 20; };
  auto white = [](unsigned rgb) { return (rgb >> 16 & 0xff) > 215 && (rgb >> 8 & 0xff) > 215 && (rgb & 0xff) > 215; };
  const int middle = main.width / 2;
  for (top = 0; top + kBoardHeight / 2 < main.height; ++top) {
    int green = 0;
    for (int x = middle - 150; x < middle + 150; ++x) green += greenish(at(x, top));
    if (green > 240) break;
  }
  if (top + kBoardHeight / 2 >= main.height) throw std::runtime_error("no board on the main window");
  for (left = 0; left < main.width && white(at(left, top + kBoardHeight / 2)); ++left) {
  }
  left += main.x;
  top += main.y;
}

struct Hover {
  double mapped, painted, unmapped;
  int waitsUntilDrawn, waits, leaveWaitsUntilUnmapped, leaveWaits;
};

// One hover and leave. popup is XCB_NONE for the first hover, which finds the new window.
Hover HoverOnce(HoverWatch& watch, const ReplyWaitFile& waits, int circleX, int circleY, int awayX, int awayY,
                xcb_window_t& popup) {
  Hover hover{};
  const Clock::time_point entered = watch.MovePointer(circleX, circleY);
  ReplyWaitFile::MarkStep(popup == XCB_NONE ? "first-hover" : "hover", entered);
  const HoverWatch::Seen mapped = watch.WaitForMap(popup, entered);
  const HoverWatch::Seen painted = watch.WaitForPaint(mapped.window, mapped.at);
  hover.mapped = Ms(mapped.at - entered);
  hover.painted = Ms(painted.at - entered);
  ReplyWaitFile::MarkStep("drawn", painted.at);
  popup = mapped.window;
  watch.Settle(kSettleMs);
  const Clock::time_point left = watch.MovePointer(awayX, awayY);
  ReplyWaitFile::MarkStep("leave", left);
  const Clock::time_point unmapped = watch.WaitForUnmap(popup, left).at;
  ReplyWaitFile::MarkStep("unmapped", unmapped);
  hover.unmapped = Ms(unmapped - left);
  watch.Settle(kSettleMs);
  hover.waitsUntilDrawn = waits.Between(entered, painted.at);
  hover.waits = waits.Between(entered, left);
  hover.leaveWaitsUntilUnmapped = waits.Between(left, unmapped);
  hover.leaveWaits = waits.Between(left, Clock::now());
  return hover;
}

Run RunOnce(XSession& session, HoverWatch& watch, const Program& program, int reuses,
            const std::string& waitCounter) {
  // The pointer waits where the main window's empty spot will be.
  watch.MovePointer(kScreenWidth - 10, 60);
  const ReplyWaitFile waits(session.Home());
  const pid_t pid = session.Start({program.binary}, waits.Environment(waitCounter));
  Run run;
  try {
    program.makeReady(watch);
    const ScreenRect main = watch.ClientRect(WaitForClient(watch, "Setup"));
    // Beside the header, where neither circles nor popups lie.
    const int awayX = main.x + main.width - 10, awayY = main.y + 30;
    watch.MovePointer(awayX, awayY);
    watch.Settle(2 * kSettleMs);
    int boardLeft = 0, boardTop = 0;
    FindBoard(watch, main, boardLeft, boardTop);
    const int circleX = boardLeft + kCircleX + kCircleWidth / 2, circleY = boardTop + kCircleY + kCircleHeight / 2;

    const std::vector<xcb_window_t> shownBefore = watch.MappedClients();
    xcb_window_t popup = XCB_NONE;
    const Hover first = HoverOnce(watch, waits, circleX, circleY, awayX, awayY, popup);
    if (watch.Title(popup) != kPopupTitle)
      throw std::runtime_error("the hover showed \"" + watch.Title(popup) + "\"");
    if (std::find(shownBefore.begin(), shownBefore.end(), popup) != shownBefore.end())
      throw std::runtime_error("the first hover showed a window shown before");
    run.firstMapped = first.mapped;
    run.firstPainted = first.painted;
    run.firstWaitsUntilDrawn = first.waitsUntilDrawn;
    run.firstWaits = first.waits;
    for (int i = 0; i < reuses; ++i) {
      const xcb_window_t built = popup;
      const Hover again = HoverOnce(watch, waits, circleX, circleY, awayX, awayY, popup);
      if (popup != built) throw std::runtime_error("a hover showed another window");
      run.reusedMapped.push_back(again.mapped);
      run.reusedPainted.push_back(again.painted);
      run.leaveUnmapped.push_back(again.unmapped);
      run.reusedWaitsUntilDrawn.push_back(again.waitsUntilDrawn);
      run.reusedWaits.push_back(again.waits);
      run.leaveWaitsUntilUnmapped.push_back(again.leaveWaitsUntilUnmapped);
      run.leaveWaits.push_back(again.leaveWaits);
    }
  } catch (const std::exception& error) {
    session.Stop(pid);
    throw std::runtime_error(std::string(program.name) + ": " + error.what());
  }
  if (!session.Running(pid)) throw std::runtime_error(std::string(program.name) + " ended by itself");
  session.Stop(pid);
  watch.Settle(2 * kSettleMs);
  return run;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::vector<double> Gather(const std::vector<Run>& runs, double Run::*single, std::vector<double> Run::*several) {
  std::vector<double> values;
  for (const Run& run : runs) {
    if (single) values.push_back(run.*single);
    if (several) values.insert(values.end(), (run.*several).begin(), (run.*several).end());
  }
  return values;
}

// A row of a table: what a start of a program gave once (single) or several times (several).
struct Row {
  const char* label;
  double Run::*single;
  std::vector<double> Run::*several;
};
const Row kTimeRows[] = {{"first hover, mapped", &Run::firstMapped, nullptr},
                         {"first hover, painted", &Run::firstPainted, nullptr},
                         {"reused hover, mapped", nullptr, &Run::reusedMapped},
                         {"reused hover, painted", nullptr, &Run::reusedPainted},
                         {"leave, unmapped", nullptr, &Run::leaveUnmapped}};
// The rows on the way of a step (the rest is what the program does once it has shown the change).
const Row kWaitsOnTheWay[] = {{"first hover, drawn", &Run::firstWaitsUntilDrawn, nullptr},
                              {"reused hover, drawn", nullptr, &Run::reusedWaitsUntilDrawn},
                              {"leave, unmapped", nullptr, &Run::leaveWaitsUntilUnmapped}};
const Row kWaitRows[] = {
    {"first hover, drawn", &Run::firstWaitsUntilDrawn, nullptr},   {"first hover, all", &Run::firstWaits, nullptr},
    {"reused hover, drawn", nullptr, &Run::reusedWaitsUntilDrawn}, {"reused hover, all", nullptr, &Run::reusedWaits},
    {"leave, unmapped", nullptr, &Run::leaveWaitsUntilUnmapped},   {"leave, all", nullptr, &Run::leaveWaits}};

void Report(const char* manager, const std::vector<Run>& settings, const std::vector<Run>& floor, int reuses) {
  std::printf("\nHover under %s on Xvfb %dx%d: %zu rounds (a fresh start of each program a round), %d reused\n",
              manager, kScreenWidth, kScreenHeight, settings.size(), reuses);
  std::printf("hovers a round; ms from the pointer's motion, median [quartiles]\n");
  std::printf("%-24s%-24s%-24s%s\n", "", "Settings", "floor", "Settings/floor");
  for (const Row& row : kTimeRows) {
    const std::vector<double> a = Gather(settings, row.single, row.several);
    const std::vector<double> b = Gather(floor, row.single, row.several);
    char cell[2][64];
    for (int i = 0; i < 2; ++i) {
      const std::vector<double>& values = i ? b : a;
      std::snprintf(cell[i], sizeof cell[i], "%.2f [%.2f-%.2f]", Quantile(values, 0.5), Quantile(values, 0.25),
                    Quantile(values, 0.75));
    }
    std::printf("%-24s%-24s%-24sx%.2f\n", row.label, cell[0], cell[1], Quantile(a, 0.5) / Quantile(b, 0.5));
  }
  std::printf("\nwaits for a reply of the X server, median [largest]: until the popup is drawn (unmapped),\n");
  std::printf("and until %d ms after\n", kSettleMs);
  std::printf("%-24s%-24s%s\n", "", "Settings", "floor");
  for (const Row& row : kWaitRows) {
    char cell[2][64];
    for (int i = 0; i < 2; ++i) {
      const std::vector<double> values = Gather(i ? floor : settings, row.single, row.several);
      std::snprintf(cell[i], sizeof cell[i], "%.0f [%.0f]", Quantile(values, 0.5), Quantile(values, 1));
    }
    std::printf("%-24s%-24s%s\n", row.label, cell[0], cell[1]);
  }
  std::fflush(stdout);
}

// Whether Settings waits no more often than the floor on the way of each step; tells those where it does.
bool WaitsWithinTheFloors(const std::vector<Run>& settings, const std::vector<Run>& floor) {
  // Any program waits while it makes a window: none counted means nothing was counted.
  if (Quantile(Gather(floor, &Run::firstWaitsUntilDrawn, nullptr), 0.5) == 0) {
    std::fprintf(stderr, "HoverBench: no waits were counted (the counting library was not loaded)\n");
    return false;
  }
  bool within = true;
  for (const Row& row : kWaitsOnTheWay) {
    const double ours = Quantile(Gather(settings, row.single, row.several), 0.5);
    const double floors = Quantile(Gather(floor, row.single, row.several), 0.5);
    if (ours <= floors) continue;
    std::fprintf(stderr, "HoverBench: Settings waits for the X server %.0f times until the %s, the floor %.0f\n",
                 ours, row.label, floors);
    within = false;
  }
  return within;
}

int Usage() {
  std::fprintf(stderr,
               "usage: HoverBench [--wm openbox|metacity] [--rounds N] [--reuses N] [--check-waits] "
               "[settings-binary [floor-binary]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string here = argv[0];
  here = here.substr(0, here.find_last_of('/') + 1);
  const WindowManager* manager = &kWindowManagers[0];
  int rounds = 25, reuses = 3;
  bool checkWaits = false;
  std::vector<std::string> binaries;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--wm" || argument == "--rounds" || argument == "--reuses") && i + 1 < argc) {
      const char* value = argv[++i];
      if (argument == "--rounds") rounds = std::max(1, std::atoi(value));
      else if (argument == "--reuses") reuses = std::max(1, std::atoi(value));
      else {
        manager = nullptr;
        for (const WindowManager& known : kWindowManagers)
          if (std::strcmp(known.name, value) == 0) manager = &known;
        if (!manager) return Usage();
      }
    } else if (argument == "--check-waits") {
      checkWaits = true;
    } else if (argument.rfind("--", 0) == 0 || binaries.size() == 2) {
      return Usage();
    } else {
      binaries.push_back(argument);
    }
  }
  const Program programs[] = {{"Settings", binaries.size() > 0 ? binaries[0] : here + "braxo-settings", DismissHelp},
                              {"the floor", binaries.size() > 1 ? binaries[1] : here + "HoverFloor", AwaitWarmUp}};
  for (const Program& program : programs)
    if (access(program.binary.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "HoverBench: %s is not a program (%s)\n", program.binary.c_str(), program.name);
      return 1;
    }
  const std::string waitCounter = here + "ReplyWaits.so";
  if (access(waitCounter.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "HoverBench: no %s\n", waitCounter.c_str());
    return 1;
  }
  try {
    XSession session(kScreenWidth, kScreenHeight, manager->command);
    HoverWatch watch(session.Display());
    std::vector<Run> runs[2];
    for (int round = 0; round < rounds; ++round)
      for (int turn = 0; turn < 2; ++turn) {
        const int which = (round + turn) % 2;
        runs[which].push_back(RunOnce(session, watch, programs[which], reuses, waitCounter));
      }
    Report(manager->name, runs[0], runs[1], reuses);
    if (checkWaits && !WaitsWithinTheFloors(runs[0], runs[1])) return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "HoverBench (%s): %s\n", manager->name, error.what());
    return 1;
  }
  return 0;
}
