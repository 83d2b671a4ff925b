/*
 * Follows remote values from the provider through the manager into a component's bound fields and
 * the store. Binding fills the fields from what was stored earlier, the fetch then overwrites them
 * and saves the results, and completion is announced by an event followed by the IsFetchedDatas
 * flag. The fixture only builds the objects, so each test can prepare the store or the provider
 * before it binds and steps frames.
 */
#include "services/remote_config/remote_config_manager.h"

#include "engine/core/game_object.h"
#include "services/remote_config/remote_config_helper.h"
#include "services_test_support.h"

namespace {

using API::RemoteConfig::RemoteConfigManager;
using API::RemoteConfig::RemoteValue;
using API::RemoteConfig::ValueSource;

struct Holder : engine::Component {
  int LevelShowInter = 3;
  std::string Theme = "built-in";
  bool UseRate = true;
  float Delay = 2.5f;
};

class RemoteConfigTest : public services_test::ServicesTest {
 protected:
  RemoteConfigTest() {
    go = engine::GameObject::Create("Remote");
    manager = go->AddComponent<RemoteConfigManager>();
    holder = go->AddComponent<Holder>();
    fetches = manager->OnFetchComplete.Subscribe([this] { ++fetchEvents; });
  }
  void BindHolder() {
    // The manager gets the fields' addresses and writes through them later, so holder is passed as
    // the owner whose life those pointers depend on.
    manager->Bind(holder, {{"level_show_inter", &holder->LevelShowInter},
                           {"theme", &holder->Theme},
                           {"use_rate", &holder->UseRate},
                           {"delay", &holder->Delay}});
  }

  engine::GameObject* go = nullptr;
  RemoteConfigManager* manager = nullptr;
  Holder* holder = nullptr;
  int fetchEvents = 0;
  engine::Subscription fetches;
};

TEST_F(RemoteConfigTest, UnreachableFirstLaunchKeepsBuiltInsAndStoresTheDefaults) {
  remote->reachable = false;
  holder->Theme = "";  // text falls back to "" at bind anyway
  BindHolder();
  Frames(6);
  // An unreachable provider still completes the fetch, unlike a failed dependency check, which
  // leaves this flag down.
  EXPECT_TRUE(manager->IsFetchedDatas);
  EXPECT_EQ(holder->LevelShowInter, 3);
  EXPECT_FLOAT_EQ(holder->Delay, 2.5f);
  // The -1 fallback tells a missing key from a stored value. Each value is filed under its key
  // plus _remote_ and a type, and the int is also kept as text.
  EXPECT_EQ(store->GetInt("level_show_inter_remote_int", -1), 3);
  EXPECT_EQ(store->GetString("level_show_inter_remote_string"), "3");
  EXPECT_EQ(store->GetInt("use_rate_remote_bool", -1), 1);
  EXPECT_FLOAT_EQ(store->GetFloat("delay_remote_float", -1), 2.5f);
}

TEST_F(RemoteConfigTest, BindTakesStoredValuesBeforeTheFetch) {
  store->SetInt("level_show_inter_remote_int", 7);
  store->SetInt("use_rate_remote_bool", 0);
  BindHolder();
  EXPECT_FALSE(manager->IsFetchedDatas);
  EXPECT_EQ(holder->LevelShowInter, 7);
  EXPECT_FALSE(holder->UseRate);
  EXPECT_EQ(holder->Theme, "") << "text falls back to empty, not to the built-in value";
  EXPECT_FLOAT_EQ(holder->Delay, 2.5f);
}

TEST_F(RemoteConfigTest, FetchedValuesReachFieldsThenEventThenFlag) {
  remote->values = nlohmann::json{{"level_show_inter", 9}, {"theme", "night"}, {"delay", 0.5}};
  BindHolder();
  // Starts true so that the check below fails if the event never fires.
  bool flagDuringEvent = true;
  auto probe = manager->OnFetchComplete.Subscribe([&] {
    flagDuringEvent = manager->IsFetchedDatas;
    EXPECT_EQ(holder->LevelShowInter, 9);
  });
  Frames(6);
  ASSERT_TRUE(manager->IsFetchedDatas);
  EXPECT_FALSE(flagDuringEvent);
  EXPECT_EQ(holder->LevelShowInter, 9);
  EXPECT_EQ(holder->Theme, "night");
  EXPECT_FLOAT_EQ(holder->Delay, 0.5f);
  EXPECT_TRUE(holder->UseRate) << "the default stands where the remote side says nothing";
  EXPECT_EQ(API::RemoteConfig::RemoteConfigHelper::GetInt("level_show_inter"), 9);
}

TEST_F(RemoteConfigTest, ThreeInitsFetchOnce) {
  BindHolder();
  manager->Bind(holder, {{"other", &holder->Delay}});
  Frames(8);  // the first frame's Start is the third
  EXPECT_EQ(remote->fetchCount, 1);
  EXPECT_EQ(fetchEvents, 1);
}

TEST_F(RemoteConfigTest, DependencyFailureNeverFetches) {
  remote->dependencies = API::RemoteConfig::DependencyStatus::UnavailableMissing;
  BindHolder();
  Frames(8);
  EXPECT_EQ(remote->fetchCount, 0);
  EXPECT_FALSE(manager->IsFetchedDatas);
  EXPECT_TRUE(engine::Log::Get().Contains("UnavailableMissing"));
}

TEST_F(RemoteConfigTest, DeadOwnerIsSkipped) {
  remote->values = nlohmann::json{{"level_show_inter", 9}};
  auto* other = engine::GameObject::Create("Other");
  auto* doomed = other->AddComponent<Holder>();
  manager->Bind(doomed, {{"level_show_inter", &doomed->LevelShowInter}});
  // The owner is destroyed between binding and the fetch, leaving the manager with addresses it
  // may no longer write to.
  engine::GameObject::Destroy(other);
  Frames(6);  // writing through the dead pointer would trip the sanitizer
  EXPECT_TRUE(manager->IsFetchedDatas);
}

TEST(RemoteValueSaving, StoresUnderEveryTypeTheValueReadsAs) {
  struct Case {
    const char* text;
    bool asFloat, asInt, asBool;
  };
  // The text "1" reads as all three types, "5" as float and int but not bool, and "1.5" as float
  // alone. The string key is written for each case, even for empty text.
  const Case cases[] = {{"5", true, true, false},     {"1", true, true, true},
                        {"true", false, false, true}, {"1.5", true, false, false},
                        {"abc", false, false, false}, {"", false, false, false}};
  // Declared before the engine, so it is destroyed after the engine that uses it.
  auto store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine.SetStore(store.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without clearing, keys left by "5" would still be there when a later case checks that they
    // are absent.
    store->DeleteAll();
    RemoteConfigManager::TrySaveValue(RemoteValue{c.text, ValueSource::Remote}, "k");
    EXPECT_EQ(store->GetString("k_remote_string", "unset"), c.text);
    EXPECT_EQ(store->HasKey("k_remote_float"), c.asFloat);
    EXPECT_EQ(store->HasKey("k_remote_int"), c.asInt);
    EXPECT_EQ(store->HasKey("k_remote_bool"), c.asBool);
  }
}

}  // namespace
