// Start-up benchmark: Settings against two yardsticks, a bare QMainWindow and that window showing
// the board's photograph, each measured as a user waits for it: the whole process from exec until
// it exits right after the main window's first complete paint, and from main() to that paint. Per
// run: wall time, CPU time (user + system, all threads) and peak memory, from wait4. The three
// programs run in rounds, one run of each, and each goes first in a third of the rounds, under the
// offscreen platform at QT_SCALE_FACTOR 1, 2 and 3; the machine's pace drifts, so each figure that
// compares Settings with a yardstick is the median of the differences (or, for CPU, the ratios)
// within the rounds.
// Every program must print "first-paint <us since main>" and exit, as the builds with the
// first-paint probe do (SettingsFirstPaint, BareWindow and PhotoWindow). BENCH_RUNS (default 9)
// sets the rounds per scale.
// Usage: StartupBench [settings-binary [bare-binary [photo-binary]]] (default: beside this binary).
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

// One run of each program, taken within a fraction of a second of each other.
struct Round {
  Run settings, bare, photo;
};

std::vector<double> Column(const std::vector<Round>& rounds, Run Round::*program, double Run::*field) {
  std::vector<double> values;
  for (const Round& round : rounds) values.push_back(round.*program.*field);
  return values;
}

// One value for each round, comparing Settings's field with the yardstick's.
template <typename Compare>
std::vector<double> WithinRounds(const std::vector<Round>& rounds, Run Round::*yardstick, double Run::*field,
                                 Compare compare) {
  std::vector<double> values;
  for (const Round& round : rounds) values.push_back(compare(round.settings.*field, round.*yardstick.*field));
  return values;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

void Report(const char* scale, const std::vector<Round>& rounds) {
  std::printf("\nQT_SCALE_FACTOR=%s, offscreen, %zu rounds, medians\n", scale, rounds.size());
  std::printf("%-44s%10s%10s%15s%12s%15s\n", "", "A", "B", "A vs B", "C", "A vs C");
  const struct {
    const char* label;
    double Run::*field;
  } rows[] = {{"whole process, exec -> exit after paint (ms)", &Run::wallMs},
              {"whole process, CPU user + sys (ms)", &Run::cpuMs},
              {"main() -> first paint (ms)", &Run::inMainMs},
              {"peak memory, max RSS (MiB)", &Run::maxRssMiB}};
  for (const auto& row : rows) {
    std::printf("%-44s%10.1f", row.label, Median(Column(rounds, &Round::settings, row.field)));
    for (Run Round::*yardstick : {&Round::bare, &Round::photo}) {
      std::printf("%*.1f", yardstick == &Round::bare ? 10 : 12, Median(Column(rounds, yardstick, row.field)));
      if (row.field == &Run::cpuMs)
        std::printf("%9s x%.2f", "", Median(WithinRounds(rounds, yardstick, row.field, std::divides<>())));
      else std::printf("%+15.1f", Median(WithinRounds(rounds, yardstick, row.field, std::minus<>())));
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string here = argv[0];
  here = here.substr(0, here.find_last_of('/') + 1);
  const int runs = std::getenv("BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("BENCH_RUNS"))) : 9;
  const struct {
    const char* name;
    std::string program;
    Run Round::*run;
  } programs[] = {{"Settings", argc > 1 ? argv[1] : here + "SettingsFirstPaint", &Round::settings},
                  {"the bare window", argc > 2 ? argv[2] : here + "BareWindow", &Round::bare},
                  {"the window with the photograph", argc > 3 ? argv[3] : here + "PhotoWindow", &Round::photo}};
  constexpr int kPrograms = sizeof programs / sizeof programs[0];
  std::printf("Start-up to the first complete paint: A against B and C, the differences (or for CPU the ratios)\n");
  std::printf("taken round by round\n");
  for (int i = 0; i < kPrograms; ++i) std::printf("%c: %s\n", 'A' + i, programs[i].program.c_str());
  std::printf("load average before: %s\n", LoadAverage().c_str());
  for (const char* scale : {"1", "2", "3"}) {
    std::vector<Round> rounds;
    for (int i = 0; i < runs; ++i) {
      Round round;
      // Each goes first in every third round, so that none gains from what another warmed.
      for (int turn = 0; turn < kPrograms; ++turn) {
        const auto& program = programs[(i + turn) % kPrograms];
        round.*program.run = Measure(program.program, scale);
      }
      for (const auto& program : programs) {
        if ((round.*program.run).ok) continue;
        std::printf(
            "%s (%s) gave no \"first-paint\" line within 10 s or failed: is it a build with the "
            "first-paint probe?\n",
            program.name, program.program.c_str());
        return 1;
      }
      rounds.push_back(round);
    }
    Report(scale, rounds);
  }
  std::printf("\nload average after: %s\n", LoadAverage().c_str());
  return 0;
}
