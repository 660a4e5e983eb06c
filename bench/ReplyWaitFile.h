#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "ReplyWaits.h"

// The benchmark's side of a ReplyWaitLog: a fresh file for one start of a program, mapped, and
// the waits counted in it.
class ReplyWaitFile {
 public:
  // Made in the directory, removed with the object.
  explicit ReplyWaitFile(const std::string& directory);
  ~ReplyWaitFile();
  ReplyWaitFile(const ReplyWaitFile&) = delete;
  ReplyWaitFile& operator=(const ReplyWaitFile&) = delete;

  // What the program's environment needs to stamp its waits here (the library beside the
  // benchmark preloaded).
  std::vector<std::string> Environment(const std::string& library) const;
  // With REPLY_WAITS_TRACE set, marks in the trace where a step of the benchmark began.
  static void MarkStep(const char* step, std::chrono::steady_clock::time_point at);
  // The waits that began in [from, to).
  int Between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) const;

 private:
  std::string FPath;
  ReplyWaitLog* FLog = nullptr;
};
