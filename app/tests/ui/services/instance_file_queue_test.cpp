#include "ui/services/instance_file_queue.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ui::services::InstanceFileQueue;

// Steps run in the order of their tickets, whichever thread comes first;
// one that throws passes its exception on and lets the next ones run.
TEST(InstanceFileQueue, StepsRunInTicketOrderAndGoOnAfterOneThrows) {
  InstanceFileQueue queue;
  const auto first = queue.take();
  const auto failing = queue.take();
  const auto last = queue.take();
  std::vector<int> ran;
  // Taken last, started first: it waits for the two before it.
  auto later = std::async(std::launch::async, [&] { queue.run(last, [&] { ran.push_back(3); }); });
  auto failed = std::async(std::launch::async, [&] {
    queue.run(failing, [&] {
      ran.push_back(2);
      throw std::runtime_error("disk full");
    });
  });
  queue.run(first, [&] { ran.push_back(1); });

  EXPECT_THROW(failed.get(), std::runtime_error);
  ASSERT_EQ(later.wait_for(60s), std::future_status::ready) << "the step after a throw never ran";
  later.get();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.wait_idle(0ms));
}

}  // namespace
