#include "engine/store/watched_store.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// A write through the watcher lands in the inner store and is reported exactly once; reads and
// key checks never count as writes.
TEST(WatchedStoreTest, ReportsEachWriteOnceAndReadsNever) {
  WatchedStore store(MakeMemoryStore());
  EXPECT_FALSE(store.TakeWritten());
  store.GetInt("a");
  store.GetFloat("a");
  store.GetString("a");
  store.HasKey("a");
  EXPECT_FALSE(store.TakeWritten());

  const std::function<void()> writes[] = {
      [&] { store.SetInt("i", 3); },          [&] { store.SetFloat("f", 1.5f); },
      [&] { store.SetString("s", "x"); },     [&] { store.DeleteKey("i"); },
      [&] { store.DeleteAll(); },
  };
  for (const auto& write : writes) {
    write();
    EXPECT_TRUE(store.TakeWritten());
    EXPECT_FALSE(store.TakeWritten());
  }
}

TEST(WatchedStoreTest, PassesValuesThrough) {
  WatchedStore store(MakeMemoryStore());
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "text");
  EXPECT_EQ(store.GetInt("i"), 7);
  EXPECT_FLOAT_EQ(store.GetFloat("f"), 2.5f);
  EXPECT_EQ(store.GetString("s"), "text");
  EXPECT_EQ(store.GetString("missing", "d"), "d");
  store.DeleteKey("i");
  EXPECT_FALSE(store.HasKey("i"));
  EXPECT_TRUE(store.HasKey("s"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("s"));
}

}  // namespace
}  // namespace engine
