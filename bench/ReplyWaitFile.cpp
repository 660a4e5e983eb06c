/*
 * Creates a zero-filled file mapped shared with a preloaded program, which finds it through the
 * environment strings built here, and counts the waits stamped in it by start time. The object
 * must outlive the program's start and the counting, since its destruction unmaps and removes the
 * file.
 */
#include "ReplyWaitFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

ReplyWaitFile::ReplyWaitFile(const std::string& directory) : FPath(directory + "/reply-waits-XXXXXX") {
  const int fd = mkstemp(FPath.data());
  if (fd < 0) throw std::runtime_error("cannot make " + FPath);
  void* mapped = MAP_FAILED;
  if (ftruncate(fd, sizeof(ReplyWaitLog)) == 0)
    mapped = mmap(nullptr, sizeof(ReplyWaitLog), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping stays valid without the descriptor.
  close(fd);
  if (mapped == MAP_FAILED) {
    // The destructor does not run when the constructor throws, so the file is removed here.
    unlink(FPath.c_str());
    throw std::runtime_error("cannot map " + FPath);
  }
  // A file grown by ftruncate reads as zeros: no wait yet.
  FLog = static_cast<ReplyWaitLog*>(mapped);
}

ReplyWaitFile::~ReplyWaitFile() {
  munmap(FLog, sizeof(ReplyWaitLog));
  unlink(FPath.c_str());
}

std::vector<std::string> ReplyWaitFile::Environment(const std::string& library) const {
  // Before whatever the benchmark itself was given to preload.
  const char* preloaded = std::getenv("LD_PRELOAD");
  return {"LD_PRELOAD=" + library + (preloaded && *preloaded ? std::string(":") + preloaded : std::string()),
          std::string(kReplyWaitLogVariable) + "=" + FPath};
}

void ReplyWaitFile::MarkStep(const char* step, std::chrono::steady_clock::time_point at) {
  const char* path = std::getenv(kReplyWaitTraceVariable);
  if (!path) return;
  // Appending and closing at each mark puts the line among the program's own wait entries, stamped
  // on the same clock.
  if (FILE* trace = std::fopen(path, "a")) {
    std::fprintf(
        trace, "step %s %lld\n", step,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count()));
    std::fclose(trace);
  }
}

int ReplyWaitFile::Between(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) const {
  auto ns = [](std::chrono::steady_clock::time_point t) {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
  };
  // The writer raises the count even when the log is full: at 70000, only the 65536 stored stamps
  // are read.
  const uint64_t count = std::min<uint64_t>(FLog->count.load(), ReplyWaitLog::kCapacity);
  return static_cast<int>(std::count_if(FLog->startedAt, FLog->startedAt + count,
                                        [&](uint64_t at) { return at >= ns(from) && at < ns(to); }));
}
