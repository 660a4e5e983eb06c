#pragma once
// The file in which a program preloaded with the ReplyWaits library stamps its waits for replies
// of the X server, and HoverBench reads them: a count and the steady clock's time of each wait,
// in nanoseconds, in the order they began.
#include <atomic>
#include <cstdint>

struct ReplyWaitLog {
  static constexpr std::size_t kCapacity = 1 << 16;
  std::atomic<uint64_t> count;
  uint64_t startedAt[kCapacity];
};

// The environment variables that name the file, and a file for the call stack of every wait.
constexpr char kReplyWaitLogVariable[] = "REPLY_WAITS_FILE";
constexpr char kReplyWaitTraceVariable[] = "REPLY_WAITS_TRACE";
