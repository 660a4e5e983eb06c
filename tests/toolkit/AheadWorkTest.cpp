// The start-up worker: work runs off the calling thread, in the order queued, with results
// awaited where they are used.
#include "toolkit/AheadWork.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

TEST(AheadWork, RunsEachWorkOffTheCallingThreadInTheOrderQueued) {
  std::mutex mutex;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  auto record = [&](int step) {
    std::lock_guard<std::mutex> lock(mutex);
    order.push_back(step);
    threads.push_back(std::this_thread::get_id());
  };
  auto last = std::make_shared<std::promise<void>>();
  for (int step = 1; step <= 3; ++step) RunAhead([&record, step] { record(step); });
  RunAhead([last] { last->set_value(); });
  last->get_future().wait();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  for (const std::thread::id& thread : threads) EXPECT_NE(thread, std::this_thread::get_id());

  // Work queued after the worker went idle runs too.
  auto later = std::make_shared<std::packaged_task<int()>>([] { return 42; });
  std::future<int> result = later->get_future();
  RunAhead([later] { (*later)(); });
  EXPECT_EQ(result.get(), 42);
}
