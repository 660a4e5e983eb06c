// The start-up work: each runs off the calling thread at once, beside the others, with results
// awaited where they are used.
#include "toolkit/AheadWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

TEST(AheadWork, EachWorkRunsAtOnceOffTheCallingThreadBesideTheOthers) {
  // The first work waits for the one handed over after it: queued behind each other, it would
  // wait in vain.
  auto second = std::make_shared<std::promise<std::thread::id>>();
  std::shared_future<std::thread::id> secondRan = second->get_future().share();
  auto first = std::make_shared<std::packaged_task<std::thread::id()>>([secondRan] {
    return secondRan.wait_for(std::chrono::seconds(10)) == std::future_status::ready ? std::this_thread::get_id()
                                                                                     : std::thread::id();
  });
  std::future<std::thread::id> firstRan = first->get_future();
  RunAhead([first] { (*first)(); });
  RunAhead([second] { second->set_value(std::this_thread::get_id()); });

  const std::thread::id firstThread = firstRan.get();
  EXPECT_NE(firstThread, std::thread::id()) << "the second work did not run while the first waited";
  EXPECT_NE(firstThread, std::this_thread::get_id());
  EXPECT_NE(secondRan.get(), std::this_thread::get_id());
}
