// Preloaded into a program (LD_PRELOAD), counts its waits for replies of the X server: every
// xcb_wait_for_reply (what every xcb_*_reply and Xlib's replies come down to) and
// xcb_request_check, stamped into the ReplyWaitLog file that REPLY_WAITS_FILE names. With
// REPLY_WAITS_TRACE naming a file, the call stack of each wait goes there too, to find who waits.
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "ReplyWaits.h"

namespace {

ReplyWaitLog* Log() {
  static ReplyWaitLog* const log = [] {
    const char* path = std::getenv(kReplyWaitLogVariable);
    const int fd = path ? open(path, O_RDWR) : -1;
    if (fd < 0) return static_cast<ReplyWaitLog*>(nullptr);
    void* mapped = mmap(nullptr, sizeof(ReplyWaitLog), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return mapped == MAP_FAILED ? nullptr : static_cast<ReplyWaitLog*>(mapped);
  }();
  return log;
}

void Trace(uint64_t at) {
  static const int fd = [] {
    const char* path = std::getenv(kReplyWaitTraceVariable);
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  if (fd < 0) return;
  static std::mutex lock;
  const std::lock_guard<std::mutex> hold(lock);
  char header[64];
  const int length = std::snprintf(header, sizeof header, "wait %d %llu\n", static_cast<int>(getpid()),
                                   static_cast<unsigned long long>(at));
  (void)!write(fd, header, static_cast<std::size_t>(length));
  void* frames[32];
  const int depth = backtrace(frames, 32);
  backtrace_symbols_fd(frames + 2, depth - 2, fd);
  (void)!write(fd, "--\n", 3);
}

void Stamp() {
  const uint64_t at = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
  if (ReplyWaitLog* log = Log()) {
    const uint64_t index = log->count.fetch_add(1);
    if (index < ReplyWaitLog::kCapacity) log->startedAt[index] = at;
  }
  Trace(at);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
  static const auto next = Next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>(__func__);
  Stamp();
  return next(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
  static const auto next = Next<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>(__func__);
  Stamp();
  return next(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  static const auto next = Next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>(__func__);
  Stamp();
  return next(c, cookie);
}
}
