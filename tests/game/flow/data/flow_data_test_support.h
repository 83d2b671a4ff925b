/*
 * Gives the data tests an engine whose store and record events can be read back as plain text.
 * What a record saves passes through RecordingStore, which notes the write and hands it on to a
 * memory store, so later reads see it. What a record announces reaches the subscriptions of
 * FlowDataTest, which add a line to one shared list. Writes and events are kept in separate lists,
 * so each shows its own order but not how the two interleave.
 */
#pragma once
// A real engine over an in-memory store that remembers every write in order, and one log of
// the records' events so tests can check their order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/store/store.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/locked_feature_data.h"

namespace flow_data_test {

// Only the calls that change something are noted, and each is noted before it is passed on; reads
// leave no trace.
class RecordingStore : public engine::Store {
 public:
  int GetInt(std::string_view k, int d) override { return inner_->GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return inner_->GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override {
    return inner_->GetString(k, d);
  }
  void SetInt(std::string_view k, int v) override {
    writes.push_back(std::string(k) + "=" + std::to_string(v));
    inner_->SetInt(k, v);
  }
  void SetFloat(std::string_view k, float v) override {
    // std::to_string writes a float with six decimals, so storing 0.5 under k is noted as
    // "k=0.500000".
    writes.push_back(std::string(k) + "=" + std::to_string(v));
    inner_->SetFloat(k, v);
  }
  void SetString(std::string_view k, std::string_view v) override {
    writes.push_back(std::string(k) + "=" + std::string(v));
    inner_->SetString(k, v);
  }
  bool HasKey(std::string_view k) override { return inner_->HasKey(k); }
  void DeleteKey(std::string_view k) override {
    writes.push_back("delete " + std::string(k));
    inner_->DeleteKey(k);
  }
  void DeleteAll() override {
    writes.push_back("delete all");
    inner_->DeleteAll();
  }

  std::vector<std::string> writes;

 private:
  std::unique_ptr<engine::Store> inner_ = engine::MakeMemoryStore();
};

class FlowDataTest : public ::testing::Test {
 protected:
  FlowDataTest() {
    engine.SetStore(&store);
    subs.push_back(LockedFeatureData::OnUnlocked.Subscribe(
        [this](const std::string& id) { events.push_back("unlock " + id); }));
    subs.push_back(LockedFeatureData::OnOwned.Subscribe(
        [this](const std::string& id) { events.push_back("own " + id); }));
    subs.push_back(
        ListShopDataZ::OnChangeUsing.Subscribe([this](const std::string& list, ShopDataZ* d) {
          events.push_back("use " + list + " " + (d ? d->ID : "null"));
        }));
  }

  // A record owned by the test, not loaded from content.
  template <class T>
  T& Make(std::string id, bool defaultUnlocked = false) {
    auto owned = std::make_unique<T>();
    T& t = *owned;
    t.ID = std::move(id);
    // Records of a type without a DefaultUnlocked field skip this line at compile time, so the
    // same helper serves them too.
    if constexpr (requires { t.DefaultUnlocked; }) t.DefaultUnlocked = defaultUnlocked;
    // Moving the pointer does not move the record, so the returned reference stays valid for as
    // long as `records` holds it.
    records.push_back(std::move(owned));
    return t;
  }

  // Declared before the engine so the engine (and anything it holds) goes first.
  RecordingStore store;
  engine::Engine engine;
  std::vector<std::unique_ptr<engine::DataAsset>> records;
  std::vector<std::string> events;
  std::vector<engine::Subscription> subs;
};

}  // namespace flow_data_test
