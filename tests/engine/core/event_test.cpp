#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(EventTest, TokenUnsubscribesOnDestructionAndReset) {
  Event<int> e;
  int sum = 0;
  {
    Subscription s = e.Subscribe([&](int v) { sum += v; });
    e.Invoke(1);
  }
  e.Invoke(10);
  EXPECT_EQ(sum, 1);
  Subscription s = e.Subscribe([&](int v) { sum += v; });
  s.Reset();
  e.Invoke(100);
  EXPECT_EQ(sum, 1);
}

TEST(EventTest, ListenersMayUnsubscribeOrSubscribeWhileRaised) {
  Event<> e;
  std::vector<int> calls;
  Subscription first, second, late;
  first = e.Subscribe([&] {
    calls.push_back(1);
    second.Reset();  // removes a listener not yet called
    if (!late.active()) late = e.Subscribe([&] { calls.push_back(3); });
  });
  second = e.Subscribe([&] { calls.push_back(2); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  e.Invoke();
  // `late` joined during the first raise and is called from the second on.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventTest, SelfRemovalDuringCallAndTokenOutlivingEvent) {
  Subscription keep;
  {
    Event<> e;
    int n = 0;
    keep = e.Subscribe([&] {
      ++n;
      keep.Reset();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(n, 1);
    keep = e.Subscribe([] {});
  }
  keep.Reset();  // the event is gone: nothing to do, nothing to crash
  SUCCEED();
}

}  // namespace
}  // namespace engine
