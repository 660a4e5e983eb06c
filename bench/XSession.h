#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A virtual X display of the benchmark's own (Xvfb on a display number it picks itself) with a
// window manager, and the programs started on it. Everything it started ends with it: when the
// benchmark fails, when it is interrupted (Interrupted() tells the waits to give up), and, as a
// last resort, when it dies, since each child is killed when its parent goes.
class XSession {
 public:
  // windowManager: its command line, started with a home of its own so that no configuration of
  // the user's counts.
  XSession(int width, int height, const std::vector<std::string>& windowManager);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const std::string& Display() const { return FDisplay; }
  // A directory of the session's own, removed with it.
  const std::string& Home() const { return FHome; }
  // Starts a program on the display as a desktop would: in a process group of its own, with the
  // session's home and these variables set (in place of any the benchmark has); its output is
  // discarded.
  pid_t Start(const std::vector<std::string>& command, const std::vector<std::string>& variables = {});
  // Ends a program started here and waits for it: SIGTERM, then SIGKILL after 2 s.
  void Stop(pid_t pid);
  bool Running(pid_t pid);

 private:
  pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& variables, int keepFd);
  void WaitForWindowManager();
  void StopAll();

  std::string FHome;
  std::string FDisplay;
  std::vector<pid_t> FChildren;  // newest last; Xvfb first
};

// Set by SIGINT, SIGTERM or SIGHUP once XSession has installed its handlers: every wait of the
// benchmark checks it and throws, so that the destructors end what was started.
bool Interrupted();

// Sleeps, unless interrupted.
void Pause(int milliseconds);
