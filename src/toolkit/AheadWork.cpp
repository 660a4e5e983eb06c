#include "toolkit/AheadWork.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// One thread each: the font configuration and the photograph take a few milliseconds apiece, and
// queued behind each other the photograph was sometimes still decoding when the first paint
// needed it, its coefficients then held beside the window's fresh image.
class AheadThreads {
 public:
  ~AheadThreads() {
    for (std::thread& thread : FThreads) thread.join();
  }

  void Start(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(FMutex);
    FThreads.emplace_back(std::move(work));
  }

 private:
  std::mutex FMutex;
  std::vector<std::thread> FThreads;
};

}  // namespace

void RunAhead(std::function<void()> work) {
  static AheadThreads threads;
  threads.Start(std::move(work));
}
