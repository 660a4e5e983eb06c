#include "toolkit/AheadWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class AheadWorker {
 public:
  ~AheadWorker() {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FStopping = true;
      FQueue.clear();
    }
    FWake.notify_one();
    if (FThread.joinable()) FThread.join();
  }

  void Queue(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FQueue.push_back(std::move(work));
      // Started with the first work: a program that queues none has no thread.
      if (!FThread.joinable()) FThread = std::thread([this] { Run(); });
    }
    FWake.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock<std::mutex> lock(FMutex);
        FWake.wait(lock, [this] { return FStopping || !FQueue.empty(); });
        if (FStopping) return;
        work = std::move(FQueue.front());
        FQueue.pop_front();
      }
      work();
    }
  }

  std::mutex FMutex;
  std::condition_variable FWake;
  std::deque<std::function<void()>> FQueue;
  bool FStopping = false;
  std::thread FThread;
};

}  // namespace

void RunAhead(std::function<void()> work) {
  static AheadWorker worker;
  worker.Queue(std::move(work));
}
