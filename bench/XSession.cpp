/*
 * Runs a private Xvfb with a window manager and further programs, and takes all of it down again.
 * The constructor makes a temporary home, spawns Xvfb, reads the display number from a pipe,
 * starts the window manager and waits for its mark on the root window; the order matters, since
 * Spawn passes DISPLAY only once FDisplay is filled. Each child leads its own process group, noted
 * in FChildren for an orderly Stop and in a global table for the signal handler. A first signal
 * only sets a flag, which the waits turn into an exception.
 */
#include "XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

volatile sig_atomic_t gInterrupted = 0;
// The process groups alive, for a second signal, which ends them at once from the handler.
constexpr int kMostGroups = 64;
volatile pid_t gGroups[kMostGroups];
volatile sig_atomic_t gGroupCount = 0;

void OnSignal(int) {
  if (gInterrupted) {
    for (int i = 0; i < gGroupCount; ++i)
      if (gGroups[i] > 0) kill(-gGroups[i], SIGKILL);
    // _exit may be called from a signal handler and runs no destructors; 130 is the shell's 128 +
    // SIGINT (2).
    _exit(130);
  }
  gInterrupted = 1;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Takes a freed slot before growing the table. The slot is written before the count rises, because
// the handler may run between the two statements.
void Remember(pid_t group) {
  for (int i = 0; i < gGroupCount; ++i)
    if (gGroups[i] == 0) {
      gGroups[i] = group;
      return;
    }
  if (gGroupCount < kMostGroups) {
    gGroups[gGroupCount] = group;
    gGroupCount = gGroupCount + 1;
  }
}

// Zeroes the slot rather than moving the others up, so the handler never meets a half-shifted
// table.
void Forget(pid_t group) {
  for (int i = 0; i < gGroupCount; ++i)
    if (gGroups[i] == group) gGroups[i] = 0;
}

void ThrowIfInterrupted() {
  if (gInterrupted) throw std::runtime_error("interrupted");
}

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (number.find('\n') == std::string::npos) {
    ThrowIfInterrupted();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) throw std::runtime_error("Xvfb did not start within 10 s");
    pollfd poller{fd, POLLIN, 0};
    // A timeout and a signal both lead back to the top of the loop, where the flag and the
    // remaining time tell them apart.
    if (poll(&poller, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[16];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A read of 0 bytes means that no process holds the write end any more.
    if (n <= 0) throw std::runtime_error("Xvfb ended before it took a display");
    // The number may come in pieces: "1" and then "2\n" give "12".
    number.append(buffer, static_cast<std::size_t>(n));
  }
  return number.substr(0, number.find('\n'));
}

}  // namespace

bool Interrupted() { return gInterrupted != 0; }

void Pause(int milliseconds) {
  ThrowIfInterrupted();
  // With no descriptors poll is a plain sleep that a signal cuts short; the check after it turns
  // the short sleep into an exception.
  poll(nullptr, 0, milliseconds);
  ThrowIfInterrupted();
}

XSession::XSession(int width, int height, const std::vector<std::string>& windowManager) {
  InstallHandlers();
  char pattern[] = "/tmp/hover-bench.XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
  FHome = pattern;
  mkdir((FHome + "/runtime").c_str(), 0700);
  try {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
    // The descriptor's number stays valid in the child, since fork keeps it and keepFd spares it
    // from the closing loop.
    Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
           std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"},
          {}, pipeFds[1]);
    // Were this copy left open, the read would not see the end of the pipe when Xvfb dies.
    close(pipeFds[1]);
    try {
      FDisplay = ":" + ReadDisplayNumber(pipeFds[0]);
    } catch (...) {
      close(pipeFds[0]);
      throw;
    }
    close(pipeFds[0]);
    Start(windowManager);
    WaitForWindowManager();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the children and the folder are
    // cleared here.
    StopAll();
    throw;
  }
}

XSession::~XSession() { StopAll(); }

void XSession::StopAll() {
  // The programs first, the window manager next, Xvfb last.
  while (!FChildren.empty()) Stop(FChildren.back());
  std::error_code ignored;
  if (!FHome.empty()) std::filesystem::remove_all(FHome, ignored);
}

pid_t XSession::Spawn(const std::vector<std::string>& command, const std::vector<std::string>& variables,
                      int keepFd) {
  // Everything the child needs is made before fork.
  std::vector<std::string> environment;
  static const char* const kReplaced[] = {
      "DISPLAY=",         "WAYLAND_DISPLAY=", "HOME=",           "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=",
      "QT_QPA_PLATFORM=", "QT_SCALE_FACTOR=", "SESSION_MANAGER="};
  auto named = [](const char* entry, const std::string& variable) {
    // Compares up to and including the '=', so "HOME=" replaces HOME=/x but not HOMEPAGE=x. Each
    // variable must contain an '=': without one the length becomes 0 and every entry matches.
    return std::strncmp(entry, variable.c_str(), variable.find('=') + 1) == 0;
  };
  for (char** entry = environ; *entry; ++entry) {
    const bool replaced = std::any_of(std::begin(kReplaced), std::end(kReplaced),
                                      [&](const char* name) { return named(*entry, name); }) ||
                          std::any_of(variables.begin(), variables.end(),
                                      [&](const std::string& given) { return named(*entry, given); });
    if (!replaced) environment.emplace_back(*entry);
  }
  if (!FDisplay.empty()) environment.push_back("DISPLAY=" + FDisplay);
  environment.push_back("HOME=" + FHome);
  environment.push_back("XDG_CONFIG_HOME=" + FHome + "/config");
  environment.push_back("XDG_RUNTIME_DIR=" + FHome + "/runtime");
  environment.push_back("QT_QPA_PLATFORM=xcb");
  environment.insert(environment.end(), variables.begin(), variables.end());
  std::vector<char*> envp, argv;
  // These pointers lead into the strings, so environment must not change from here on.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> arguments = command;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    setpgid(0, 0);
    // Should the benchmark die without its destructors, its children go with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect, in which case no death signal would come;
    // a changed parent gives that away.
    if (getppid() != parent) _exit(127);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != keepFd) close(fd);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only if exec failed. The caller still gets a pid and sees the failure as a child
    // that ended early.
    _exit(127);
  }
  // Set on both sides, so that a signal between fork and exec still finds the group.
  setpgid(pid, pid);
  FChildren.push_back(pid);
  Remember(pid);
  return pid;
}

pid_t XSession::Start(const std::vector<std::string>& command, const std::vector<std::string>& variables) {
  return Spawn(command, variables, -1);
}

// An ended child is reaped by this call; later calls then get -1, which also reads as not running.
bool XSession::Running(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

void XSession::Stop(pid_t pid) {
  const auto at = std::find(FChildren.begin(), FChildren.end(), pid);
  // A pid not started here, or already stopped, is ignored, so no foreign group is signalled.
  if (at == FChildren.end()) return;
  FChildren.erase(at);
  kill(-pid, SIGTERM);
  int status = 0;
  bool ended = false;
  // Polled, not interruptible: this is the clean-up a signal asks for.
  for (int i = 0; i < 200 && !ended; ++i) {
    // -1 counts as ended too, as Running may have reaped the child already.
    ended = waitpid(pid, &status, WNOHANG) != 0;
    if (!ended) poll(nullptr, 0, 10);
  }
  // The whole group, also whatever the program left behind.
  kill(-pid, SIGKILL);
  if (!ended) waitpid(pid, &status, 0);
  Forget(pid);
}

void XSession::WaitForWindowManager() {
  xcb_connection_t* connection = xcb_connect(FDisplay.c_str(), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    throw std::runtime_error("cannot connect to " + FDisplay);
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const char kName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_atom_t check = XCB_NONE;
  // The length leaves out the terminating null. The 0 has the atom created if need be, so the wait
  // can begin before the window manager has named it.
  if (auto* reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName),
                                          nullptr)) {
    check = reply->atom;
    std::free(reply);
  }
  bool managing = false;
  // 600 rounds of 50 ms make the 30 s. An interruption ends the loop instead of throwing, so that
  // the connection is closed first.
  for (int i = 0; i < 600 && !managing && !gInterrupted; ++i) {
    auto cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    if (auto* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
      // One window id is 4 bytes; a property not yet set has length 0.
      managing = xcb_get_property_value_length(reply) == 4;
      std::free(reply);
    }
    if (!managing) poll(nullptr, 0, 50);
  }
  xcb_disconnect(connection);
  ThrowIfInterrupted();
  if (!managing) throw std::runtime_error("the window manager did not manage the screen within 30 s");
  // The sign comes first; the rest of its set-up follows at once.
  Pause(500);
}
