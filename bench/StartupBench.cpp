// Start-up benchmark: time from process start to the main window's first complete paint, and the
// peak memory, for Settings and for a bare QMainWindow measured the same way in the same run.
// Each program runs N times (BENCH_RUNS, default 9), alternately, under the offscreen platform;
// it must print "first-paint <us since main>" and exit, as the builds with the first-paint probe
// do (SettingsFirstPaint and BareWindow).
// Usage: StartupBench [settings-binary [bare-binary]] (default: beside this binary).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double toPaintMs = 0;  // from fork to the first-paint line, as seen from outside
  double inMainMs = 0;   // the program's own count, from main() to the flushed paint
  double maxRssMb = 0;
};

// Starts the program, waits up to 10 s for its first-paint line, then reaps it.
Run Measure(const std::string& program) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  Run run;
  std::string output;
  const auto deadline = start + std::chrono::seconds(10);
  while (!run.ok) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                            std::chrono::steady_clock::now());
    pollfd fd{pipeFds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
    const std::size_t at = output.find("first-paint ");
    if (at != std::string::npos && output.find('\n', at) != std::string::npos) {
      run.toPaintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      run.inMainMs = std::atof(output.c_str() + at + 12) / 1000.0;
      run.ok = true;
    }
  }
  close(pipeFds[0]);
  if (!run.ok) kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.maxRssMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
  std::string name, program;
  std::vector<Run> runs;
  bool lacksHook = false;
  double MedianOf(double Run::*field) const {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return Median(values);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string here = argv[0];
  here = here.substr(0, here.find_last_of('/') + 1);
  const int runs = std::getenv("BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("BENCH_RUNS"))) : 9;
  std::vector<Series> series = {{"Settings", argc > 1 ? argv[1] : here + "SettingsFirstPaint", {}},
                                {"bare QMainWindow", argc > 2 ? argv[2] : here + "BareWindow", {}}};
  for (int i = 0; i < runs; ++i) {
    for (Series& s : series) {
      if (s.lacksHook) continue;
      Run run = Measure(s.program);
      if (run.ok) s.runs.push_back(run);
      else s.lacksHook = true;  // no line within 10 s: one try is enough
    }
  }
  std::printf("Start-up to first complete paint, offscreen, median of %d runs\n", runs);
  std::printf("%-30s", "");
  for (const Series& s : series) std::printf("%20s", s.name.c_str());
  std::printf("\n");
  const struct {
    const char* label;
    double Run::*field;
  } rows[] = {{"process start -> paint (ms)", &Run::toPaintMs},
              {"main() -> paint (ms)", &Run::inMainMs},
              {"peak memory, max RSS (MB)", &Run::maxRssMb}};
  for (const auto& row : rows) {
    std::printf("%-30s", row.label);
    for (const Series& s : series) {
      if (s.lacksHook) std::printf("%20s", "n/a");
      else std::printf("%20.1f", s.MedianOf(row.field));
    }
    std::printf("\n");
  }
  // The machine's pace drifts between runs; the difference within each pair of neighbouring runs
  // is steadier than the difference of the two medians.
  const Series &settings = series[0], &bare = series[1];
  if (!settings.lacksHook && !bare.lacksHook) {
    std::vector<double> differences;
    for (std::size_t i = 0; i < std::min(settings.runs.size(), bare.runs.size()); ++i)
      differences.push_back(settings.runs[i].inMainMs - bare.runs[i].inMainMs);
    std::printf("%-30s%20.1f\n", "main() -> paint, paired diff.", Median(differences));
  }
  int failures = 0;
  for (const Series& s : series) {
    if (!s.lacksHook) continue;
    ++failures;
    std::printf(
        "%s (%s) printed no \"first-paint\" line within 10 s: is it a build with the "
        "first-paint probe?\n",
        s.name.c_str(), s.program.c_str());
  }
  return failures == static_cast<int>(series.size()) ? 1 : 0;
}
