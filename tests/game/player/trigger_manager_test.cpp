// The player's trigger bookkeeping: enter/stay/exit forwarding, stay passes, dropped volumes,
// and the replay around teleports.
#include <memory>
#include <string>
#include <vector>

#include "course_fixture.h"
#include "engine/physics/box_collider.h"
#include "game/flow/world_loader_z.h"
#include "game/player/player_trigger_interfaces.h"
#include "game/player/player_trigger_manager_z.h"

namespace player_test {
namespace {

// A volume that hears every call, written down in order.
struct RecordingVolume : engine::Component,
                         IPlayerEnterTriggerZ,
                         IPlayerExitTriggerZ,
                         IPlayerStayTriggerZ {
  std::shared_ptr<std::vector<std::string>> log;  // shared: volumes outlive the test body
  std::string name;
  // Counted instead of logged: the number of stay passes depends on timing, and the log has to
  // match exact enter and exit sequences.
  int stays = 0;
  void OnPlayerEnter(PlayerZ&) override { log->push_back("enter " + name); }
  void OnPlayerExit(PlayerZ&) override { log->push_back("exit " + name); }
  void OnPlayerStay(PlayerZ&) override { ++stays; }
};

class TriggerManagerTest : public CourseTest {
 protected:
  // Builds a trigger box with a recorder on the same object. All volumes of a test share one log,
  // so the order between different volumes can be checked too.
  RecordingVolume& Volume(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* v = go->AddComponent<RecordingVolume>();
    // Set before the next frame runs; the callbacks write through this pointer without checking
    // it.
    v->log = log;
    v->name = name;
    return *v;
  }
  PlayerTriggerManagerZ& manager() { return *p().triggerManager.Get(); }
  // Goes through the player's own SetPosition, which replays the triggers. Setting the transform
  // directly, as the climb test does, leaves that to the caller.
  void TeleportTo(engine::Vector3 at) { p().SetPosition(at, engine::Quaternion(1, 0, 0, 0)); }

  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  // Must stay declared after log: members are initialised in declaration order, and this reference
  // binds to the vector that log owns.
  std::vector<std::string>& seen = *log;
};

TEST_F(TriggerManagerTest, WalkingThroughAVolumeEntersStaysAndExits) {
  Place("Flat Start");
  RecordingVolume& v = Volume("gate", {0, 1, 4}, {3, 2, 1});
  Stick(0, 1);
  // Long enough to walk right through the gate and out of it, so both ends of the visit are in the
  // log.
  Run(1.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter gate", "exit gate"}));
  EXPECT_GE(v.stays, 1) << "at least one stay pass while inside";
  EXPECT_TRUE(manager().stayingTriggers.empty());
}

TEST_F(TriggerManagerTest, StayPassesFollowTheCallerAndDropDisabledVolumes) {
  Place("Flat Start");
  RecordingVolume& v = Volume("pad", {0, 1, 0}, {4, 3, 4});
  Run(0.1);
  ASSERT_EQ(manager().stayingTriggers.size(), 1u);
  // Passes made since the entry are subtracted, so the next second is measured alone: 1.0 / 0.1 =
  // 10 passes, give or take one at the edges.
  const int before = v.stays;
  Run(1.0);
  // One pass per stayCaller interval (0.1 s in the scene).
  EXPECT_NEAR(v.stays - before, 10, 1);
  // The recorder stays alive and could still be called; just its collider is switched off. The
  // next 0.3 s hold about three stay passes, enough for the volume to be dropped.
  v.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Run(0.3);
  EXPECT_TRUE(manager().stayingTriggers.empty());
  EXPECT_EQ(seen, std::vector<std::string>{"enter pad"}) << "dropped without an exit";
}

TEST_F(TriggerManagerTest, TeleportReplaysExitsThenEntersOnce) {
  Place("Flat Start");
  Volume("here", {0, 1, 0}, {4, 3, 4});
  Volume("there", {0, 1, 20}, {4, 3, 4});
  // Lets the character enter "here" first, since a teleport can only report an exit from a volume
  // that was entered. That enter is then cleared from the log.
  Run(0.1);
  seen.clear();
  TeleportTo({0, 1, 20});
  // Both calls happen inside SetPosition, with exits ahead of enters. The physics step that
  // follows meets the same change of overlaps and must not report it again.
  EXPECT_EQ(seen, (std::vector<std::string>{"exit here", "enter there"})) << "before any step";
  Run(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"exit here", "enter there"}))
      << "the physics step repeats nothing";
  ASSERT_EQ(manager().stayingTriggers.size(), 1u);
  // Called directly, without loading a world, to check that the list is emptied while the
  // character still stands in "there".
  WorldLoaderZ::OnLoadedNewWorld();
  EXPECT_TRUE(manager().stayingTriggers.empty()) << "a new world forgets stay volumes";
}

TEST_F(TriggerManagerTest, ClimbExitsOnlyWhatTheLedgeLeaves) {
  Place("Flat Start");
  Volume("wide", {0, 1, 0}, {4, 8, 4});
  Volume("low", {0, 0.5f, 0}, {4, 1, 4});
  Run(0.1);
  seen.clear();
  // Takes the place the climb will end at while the character is still below, and sends exits for
  // the volumes that do not reach it.
  manager().CheckExitTrigger(engine::Vector3(0, 4, 0));  // still inside "wide", above "low"
  EXPECT_EQ(seen, std::vector<std::string>{"exit low"});
  p().controller->SetEnabled(false);
  p().transform().SetPosition({0, 4, 0});
  p().controller->SetEnabled(true);
  // Second half of the sequence, run once the character has been moved: it compares what surrounds
  // the new place with what is already entered, so "wide" gets no call.
  manager().CheckEnterTrigger();
  EXPECT_EQ(seen, std::vector<std::string>{"exit low"}) << "no second enter of \"wide\"";
  // The working list must be left empty, or overlaps from this check could leak into the next one.
  EXPECT_TRUE(manager().tempOverlape.empty());
}

}  // namespace
}  // namespace player_test
