// Start-up benchmark: Settings against a bare QMainWindow, each measured as a user waits for it,
// the whole process from exec until it exits right after the main window's first complete paint,
// and from main() to that paint. Per run: wall time, CPU time (user + system, all threads) and
// peak memory, from wait4. The two programs run in pairs, alternately and each first in every
// other pair, under the offscreen platform at QT_SCALE_FACTOR 1, 2 and 3; the machine's pace drifts,
// so each figure that compares them is the median of the differences (or, for CPU, the ratios)
// within the pairs.
// Both programs must print "first-paint <us since main>" and exit, as the builds with the
// first-paint probe do (SettingsFirstPaint and BareWindow). BENCH_RUNS (default 9) sets the pairs
// per scale.
// Usage: StartupBench [settings-binary [bare-binary]] (default: beside this binary).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Run {
  bool ok = false;
  double wallMs = 0;    // from fork until the process has exited
  double cpuMs = 0;     // user + system, every thread
  double inMainMs = 0;  // the program's own count, from main() to the flushed paint
  double maxRssMiB = 0;
};

void RunChild(const std::string& program, const char* scale, int stderrFd) {
  // Descriptors only: a stdio call here would flush a copy of the benchmark's own output.
  dup2(stderrFd, STDERR_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) _exit(127);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", scale, 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// Reads the child's standard error until its first-paint line, for at most 10 s.
bool ReadFirstPaint(int fd, double& inMainMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string output;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                            std::chrono::steady_clock::now());
    pollfd poller{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&poller, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(n));
    const std::size_t at = output.find("first-paint ");
    if (at != std::string::npos && output.find('\n', at) != std::string::npos) {
      inMainMs = std::atof(output.c_str() + at + 12) / 1000.0;
      return true;
    }
  }
}

double Milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

Run Measure(const std::string& program, const char* scale) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    RunChild(program, scale, pipeFds[1]);
  }
  close(pipeFds[1]);
  Run run;
  run.ok = ReadFirstPaint(pipeFds[0], run.inMainMs);
  close(pipeFds[0]);
  if (!run.ok) kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  run.maxRssMiB = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Pair {
  Run settings, bare;
};

std::vector<double> Column(const std::vector<Pair>& pairs, Run Pair::*side, double Run::*field) {
  std::vector<double> values;
  for (const Pair& pair : pairs) values.push_back(pair.*side.*field);
  return values;
}

// One value for each pair, comparing Settings's field with the bare window's.
template <typename Compare>
std::vector<double> WithinPairs(const std::vector<Pair>& pairs, double Run::*field, Compare compare) {
  std::vector<double> values;
  for (const Pair& pair : pairs) values.push_back(compare(pair.settings.*field, pair.bare.*field));
  return values;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

void Report(const char* scale, const std::vector<Pair>& pairs) {
  std::printf("\nQT_SCALE_FACTOR=%s, offscreen, %zu pairs, medians%*s%14s%14s%14s\n", scale, pairs.size(), 2, "",
              "Settings", "bare window", "paired diff.");
  const struct {
    const char* label;
    double Run::*field;
  } rows[] = {{"whole process, exec -> exit after first paint (ms)", &Run::wallMs},
              {"whole process, CPU user + sys (ms)", &Run::cpuMs},
              {"main() -> first paint (ms)", &Run::inMainMs},
              {"peak memory, max RSS (MiB)", &Run::maxRssMiB}};
  for (const auto& row : rows) {
    const double settings = Median(Column(pairs, &Pair::settings, row.field));
    const double bare = Median(Column(pairs, &Pair::bare, row.field));
    std::printf("%-52s%14.1f%14.1f%+14.1f", row.label, settings, bare,
                Median(WithinPairs(pairs, row.field, std::minus<>())));
    if (row.field == &Run::cpuMs) std::printf("   x%.2f", Median(WithinPairs(pairs, row.field, std::divides<>())));
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string here = argv[0];
  here = here.substr(0, here.find_last_of('/') + 1);
  const int runs = std::getenv("BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("BENCH_RUNS"))) : 9;
  const std::string settings = argc > 1 ? argv[1] : here + "SettingsFirstPaint";
  const std::string bare = argc > 2 ? argv[2] : here + "BareWindow";
  std::printf("Start-up to the first complete paint: Settings against a bare QMainWindow\n");
  std::printf("load average before: %s\n", LoadAverage().c_str());
  for (const char* scale : {"1", "2", "3"}) {
    std::vector<Pair> pairs;
    for (int i = 0; i < runs; ++i) {
      Pair pair;
      // Each goes first in every other pair, so that neither gains from what the other warmed.
      if (i % 2 == 0) {
        pair.settings = Measure(settings, scale);
        pair.bare = Measure(bare, scale);
      } else {
        pair.bare = Measure(bare, scale);
        pair.settings = Measure(settings, scale);
      }
      for (const auto& [name, program, run] :
           {std::tuple{"Settings", settings, pair.settings}, std::tuple{"the bare window", bare, pair.bare}}) {
        if (run.ok) continue;
        std::printf(
            "%s (%s) gave no \"first-paint\" line within 10 s or failed: is it a build with the "
            "first-paint probe?\n",
            name, program.c_str());
        return 1;
      }
      pairs.push_back(pair);
    }
    Report(scale, pairs);
  }
  std::printf("\nload average after: %s\n", LoadAverage().c_str());
  return 0;
}
