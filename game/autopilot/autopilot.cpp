#include "game/autopilot/autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/enemies/monster_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/world_data_z.h"
#include "game/flow/end_gate_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/world_gate_z.h"
#include "game/items/chest_z.h"
#include "game/items/collect_item_obstacle_z.h"
#include "game/items/interactable_object_z.h"
#include "game/items/item_creator_z.h"
#include "game/items/item_data_z.h"
#include "game/items/item_storage_z.h"
#include "game/items/item_z.h"
#include "game/items/storage_manager_z.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/player/player_z.h"
#include "game/screens/gift_gui_z.h"
#include "game/screens/rip_gui_z.h"
#include "game/screens/save_game_gui_z.h"
#include "gui/base_popup_gui.h"

namespace autopilot {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kWalkMask =
    engine::NavAreas::kAllAreas & ~engine::NavAreas::Mask(engine::NavAreas::kJump);
constexpr int kFinger = 5;              // a finger the play screen's stick never takes
constexpr uint64_t kSettleFrames = 10;  // after the player is first ready to move
constexpr uint64_t kScreenFrames = 45;  // a screen's opening animation, before a tap
constexpr uint64_t kAdvertFrames = 4 * 60;
constexpr uint64_t kStuckFrames = 180;  // without getting closer: plan again
constexpr int kMaxReplans = 400;
constexpr uint64_t kNoWayFrames = 5 * 60;
constexpr uint64_t kRunUpFrames = 30;  // running for the edge, at most
constexpr uint64_t kLandWaitFrames = 90;
constexpr uint64_t kPressFrames = 120;
constexpr uint64_t kGroundWaitFrames = 12 * 60;  // for a floor that comes and goes
constexpr float kDoorOnTheWay = 5;               // a door this close to the way there is in the way
constexpr uint64_t kClearFrames = 15 * 60;       // waited at most for fed obstacles to go
constexpr float kRoomReach = 10;                 // an item this close to the room's way is in it

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

bool GroundUnder(const Vector3& p) {
  engine::RaycastHit hit;
  return engine::Physics::Get().Raycast(p + Vector3(0, 1, 0), {0, -1, 0}, hit, 3,
                                        {.triggers = engine::QueryTriggerInteraction::Ignore});
}

// The middle of a button on the screen, in pixels from the bottom-left corner.
bool ButtonCentre(engine::ui::Button* button, Vector2& out) {
  if (!button || !button->gameObject().activeInHierarchy()) return false;
  auto* rect = button->GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  out = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  return true;
}

// The distance from p to the segment a-b.
float ToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// In the hand or on the back.
bool Carries(const StorageManagerZ* storage, const ItemDataZ* item) {
  if (!storage) return false;
  if (storage->HasItem(item)) return true;
  if (const BackPackZ* bag = storage->BackPack())
    for (size_t i = 0; i < bag->Count(); ++i)
      if (const ItemZ* carried = bag->At(i); carried && carried->HasSameID(item)) return true;
  return false;
}

// Eating what it was brought, or fed and still in the way while it goes (the bear to its bowl,
// the monster through its door and aside).
bool Busy(const CollectItemObstacleZ& eater) {
  if (eater.needConsume) return eater.consuming || !eater.Interactable();
  if (const auto* bowl = dynamic_cast<const IceBearBowl*>(&eater)) {
    const IceBearMove* bear = bowl->bear.Get();
    const engine::Collider* block = bear ? bear->block.Get() : nullptr;
    return bear && (bear->IsMoving() || (block && block->enabled()));
  }
  if (const auto* monster = dynamic_cast<const MonsterZ*>(&eater)) {
    const BreakableObjectZ* door = monster->door.Get();
    return monster->IsWalking() || (door && door->gameObject().activeInHierarchy());
  }
  return false;
}

// A chest with a bomb inside, which blows up under whoever opens it.
bool Trapped(const InteractableObjectZ& object) {
  const auto* chest = dynamic_cast<const ChestZ*>(&object);
  if (!chest) return false;
  return std::any_of(chest->insideItems.begin(), chest->insideItems.end(), [](const auto& inside) {
    return dynamic_cast<const ChestBombItemZ*>(inside.Get()) != nullptr;
  });
}

// Where to stand to be fed from: the middle of the eater's trigger, on the mesh.
Vector3 FeedPoint(const CollectItemObstacleZ& eater) {
  Vector3 p = eater.transform().position();
  std::vector<engine::Collider*> colliders;
  eater.gameObject().GetComponents(colliders);
  for (const engine::Collider* c : colliders)
    if (c->isTrigger()) p = c->bounds().center();
  engine::NavHit hit;
  if (engine::Navigation::Get().SamplePosition(p, hit, 2.0f)) p = hit.position;
  return p;
}

}  // namespace

Autopilot::Autopilot(Goal goal, uint64_t frameCap) : goal_(std::move(goal)), frameCap_(frameCap) {
  const auto finish = [this] {
    if (done()) return;
    outcome_ = Outcome::Finished;
    frames_ = engine::Engine::Current().clocks().frameCount;
  };
  reachSub_ = CheckPointZ::OnReachRoom.Subscribe([this, finish](RoomDataZ* room) {
    if (!goal_.room.empty() && room && room->HasSameID(goal_.room)) finish();
  });
  gateSub_ = WorldGateZ::OnEntered.Subscribe([this, finish](WorldDataZ* world) {
    if (goal_.room.empty() && !goal_.world.empty() && world && world->HasSameID(goal_.world))
      finish();
  });
  endSub_ = EndGateZ::OnEntered.Subscribe([this, finish] {
    if (goal_.room.empty() && goal_.world.empty() && !goal_.point) finish();
  });
  deadSub_ = PlayerZ::OnDead.Subscribe([this] {
    if (done()) return;
    ++deaths_;
    phase_ = Phase::Dead;
    screenFrames_ = 0;
    steps_.clear();
    errand_ = Errand::None;
    if (deaths_ > kMaxDeaths) Fail(fmt::format("died {} times", deaths_));
  });
}

void Autopilot::Fail(std::string why) {
  if (done()) return;
  outcome_ = Outcome::Failed;
  reason_ = std::move(why);
  frames_ = frame_;
}

// Every event goes through the script parser, so that what is fed is exactly what a replay of
// the written line feeds.
void Autopilot::Emit(const std::string& event) {
  const std::string line = fmt::format("{} {}", frame_, event);
  const engine::InputScript parsed = engine::ParseInputScript(line, "autopilot");
  for (const engine::ScriptEvent& e : parsed.events) engine::ApplyScriptEvent(e, engine_->input());
  script_ += line;
  script_ += '\n';
}

void Autopilot::SetStick(const Vector2& stick) {
  // Hundredths: a steady heading writes no new line, and the text is the value.
  const auto q = [](float v) {
    const float r = std::round(v * 100.0f) / 100.0f;
    return std::abs(r) < 0.005f ? 0.0f : r;
  };
  const Vector2 value{q(stick.x), q(stick.y)};
  if (value == stick_) return;
  stick_ = value;
  Emit(fmt::format("stick {:.2f} {:.2f}", value.x, value.y));
}

// The touch stick's value is turned by the camera's yaw into the world: turn back.
void Autopilot::Steer(const Vector3& worldDirection, float magnitude) {
  const Vector3 flat(worldDirection.x, 0, worldDirection.z);
  if (glm::dot(flat, flat) < 1e-8f) {
    SetStick({0, 0});
    return;
  }
  engine::Camera* cam = engine::Camera::main();
  const float yaw = cam ? cam->transform().eulerAngles().y : 0.0f;
  const Vector3 local =
      glm::inverse(engine::math::Euler({0, yaw, 0})) * glm::normalize(flat) * magnitude;
  SetStick({local.x, local.z});
}

void Autopilot::PressJump() {
  if (spaceDown_ || upHeld_) return;
  Emit("key down Space");
  spaceDown_ = true;
}

// Space held is the up control in water.
void Autopilot::HoldUp(bool hold) {
  if (hold == upHeld_ || spaceDown_) return;
  upHeld_ = hold;
  Emit(hold ? "key down Space" : "key up Space");
}

void Autopilot::Tap(const Vector2& at) {
  touchAt_ = {std::round(at.x), std::round(at.y)};
  Emit(fmt::format("touch down {} {:.0f} {:.0f}", kFinger, touchAt_.x, touchAt_.y));
  touching_ = true;
}

void Autopilot::BeforeFrame(engine::Engine& engine) {
  engine_ = &engine;
  frame_ = engine.clocks().frameCount + 1;
  if (done()) return;
  // Presses last one frame.
  if (spaceDown_) {
    Emit("key up Space");
    spaceDown_ = false;
  }
  if (touching_) {
    Emit(fmt::format("touch up {} {:.0f} {:.0f}", kFinger, touchAt_.x, touchAt_.y));
    touching_ = false;
  }
  if (++played_ > frameCap_) {
    Fail(fmt::format("not finished in {} frames", frameCap_));
    return;
  }
  frames_ = frame_;
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  PlayerZ* player = gm ? gm->player.Get() : nullptr;
  if (!player) return;
  engine::World& world = engine.world();
  if (phase_ == Phase::Dead) {
    SetStick({0, 0});
    HoldUp(false);
    if (!player->IsAlive || !player->IsActivated) {
      TapDeathScreens(world);
      return;
    }
    phase_ = Phase::Waiting;
    readyFrames_ = 0;
  }
  if (player->IsAlive && DismissPopups(world, player->FeetPosition())) return;
  // The stick works while the play screen's joystick is up.
  if (!player->IsAlive || !player->IsActivated ||
      !world.FindObjectOfType<ControlPositionJoyStick>()) {
    SetStick({0, 0});
    readyFrames_ = 0;
    return;
  }
  if (++readyFrames_ < kSettleFrames) return;
  if (!built_ && !Prepare(world, *player)) return;
  phase_ = Phase::Moving;
  Drive(*player);
}

bool Autopilot::Prepare(engine::World& world, PlayerZ& player) {
  if (!engine::Navigation::Get().hasMesh()) return false;
  planner_ = RoutePlanner(player.moveConfigs ? Abilities::From(*player.moveConfigs) : Abilities{});
  hazards_.Collect(world);
  if (!planner_.Build(world, hazards_)) return false;
  std::vector<BomberBotZ*> bombers;
  world.FindObjectsOfType(bombers);
  bombers_.assign(bombers.begin(), bombers.end());
  roomStart_ = player.FeetPosition();
  if (!LocateGoal(world)) {
    Fail(goal_.room.empty() ? "no gate in the scene" : "no checkpoint for " + goal_.room);
    return false;
  }
  boss_.Collect(world, planner_, goalPoint_);
  built_ = true;
  engine::Log::Info(
      fmt::format("autopilot: {} parts, {} moves, {} hazards, goal ({:.1f}, {:.1f}, {:.1f})",
                  planner_.partCount(), planner_.moveCount(), hazards_.count(), goalPoint_.x,
                  goalPoint_.y, goalPoint_.z));
  return true;
}

bool Autopilot::LocateGoal(engine::World& world) {
  const engine::Transform* target = nullptr;
  if (goal_.point) {
    goalPoint_ = goal_.position;
    return true;
  }
  if (!goal_.room.empty()) {
    std::vector<CheckPointZ*> checkpoints;
    world.FindObjectsOfType(checkpoints, true);
    for (CheckPointZ* c : checkpoints)
      if (c->IsMine(goal_.room)) target = &c->transform();
  } else if (!goal_.world.empty()) {
    std::vector<WorldGateZ*> gates;
    world.FindObjectsOfType(gates, true);
    for (WorldGateZ* g : gates)
      if (g->worldData && g->worldData->HasSameID(goal_.world)) target = &g->transform();
  } else if (EndGateZ* end = world.FindObjectOfType<EndGateZ>(true)) {
    target = &end->transform();
  }
  if (!target) return false;
  goalPoint_ = target->position();
  engine::NavHit hit;
  if (engine::Navigation::Get().SamplePosition(goalPoint_, hit, 3.0f)) goalPoint_ = hit.position;
  return true;
}

void Autopilot::TapDeathScreens(engine::World& world) {
  Vector2 at;
  bool found = false;
  if (RipGUIZ* rip = world.FindObjectOfType<RipGUIZ>())
    found = ButtonCentre(rip->replayButton.Get(), at);
  if (!found)
    if (ReviveGUIZ* revive = world.FindObjectOfType<ReviveGUIZ>())
      found = ButtonCentre(revive->noThanksButton.Get(), at);
  if (!found) {
    screenFrames_ = 0;
    return;
  }
  if (++screenFrames_ < kScreenFrames) return;
  screenFrames_ = 0;
  Tap(at);
}

bool Autopilot::FindSource(const ItemDataZ& item, const Vector3& feet, float& best, Vector3& at) {
  engine::World& world = engine_->world();
  std::vector<ItemCreatorZ*> sources;
  world.FindObjectsOfType(sources);
  std::vector<ChestZ*> chests;
  bool found = false;
  for (const ItemCreatorZ* source : sources) {
    if (source->isCollected || !source->itemData || !source->itemData->HasSameID(item)) continue;
    Vector3 p = source->transform().position();
    // The rooms of a world share a scene: only what lies along this room's way.
    if (ToSegment(p, roomStart_, goalPoint_) > kRoomReach) continue;
    // Still shut in its chest: the chest, which opens as the player walks up to it.
    if (!source->isActivated) {
      if (chests.empty()) world.FindObjectsOfType(chests);
      const ChestZ* holder = nullptr;
      for (const ChestZ* chest : chests)
        for (const auto& inside : chest->insideItems)
          if (inside.Get() == source) holder = chest;
      if (!holder) continue;
      p = holder->transform().position();
    }
    const float d = glm::length(p - feet);
    if (d < best && planner_.PartOf(p) >= 0) {
      best = d;
      at = p;
      found = true;
    }
  }
  return found;
}

Autopilot::Errand Autopilot::FindErrand(PlayerZ& player, const Vector3& feet, Vector3& at) {
  engine::World& world = engine_->world();
  const StorageManagerZ* storage = player.Storage();
  // What wants items, nearest first: a door (the way leads through it once its item is
  // carried) and an obstacle that eats them (to be visited with all it wants).
  struct Blocker {
    Vector3 at;
    std::vector<ItemDataZ*> wants;
    const CollectItemObstacleZ* eater = nullptr;
  };
  std::vector<Blocker> blockers;
  std::vector<InteractableObjectZ*> doors;
  world.FindObjectsOfType(doors);
  for (const InteractableObjectZ* door : doors)
    if (door->RequireItem && door->interactable())
      blockers.push_back({door->transform().position(), {door->RequireItem}});
  std::vector<CollectItemObstacleZ*> eaters;
  world.FindObjectsOfType(eaters);
  for (const CollectItemObstacleZ* eater : eaters) {
    const Vector3 p = eater->transform().position();
    if (Busy(*eater) && ToSegment(p, feet, goalPoint_) <= kDoorOnTheWay &&
        waitFrames_ < kClearFrames) {
      at = feet;
      return Errand::Wait;
    }
    if (eater->needConsume && eater->Interactable() && eater->data)
      blockers.push_back({p, eater->data->NeededItems(), eater});
  }
  std::sort(blockers.begin(), blockers.end(), [&](const Blocker& a, const Blocker& b) {
    return glm::length(a.at - feet) < glm::length(b.at - feet);
  });
  for (const Blocker& b : blockers) {
    if (ToSegment(b.at, feet, goalPoint_) > kDoorOnTheWay) continue;
    float best = 1e9f;
    bool missing = false;
    for (const ItemDataZ* item : b.wants)
      if (item && !Carries(storage, item)) {
        missing = true;
        FindSource(*item, feet, best, at);
      }
    if (best < 1e9f) return Errand::Fetch;
    if (missing || !b.eater) continue;  // not to be had, or carried through the door
    at = FeedPoint(*b.eater);
    if (planner_.PartOf(at) >= 0) return Errand::Feed;
  }
  return Errand::None;
}

Autopilot::Errand Autopilot::NextErrand(PlayerZ& player, const Vector3& feet, Vector3& at) {
  const Errand errand = FindErrand(player, feet, at);
  if (errand != Errand::None) return errand;
  return boss_.Errand(player, feet, at) ? Errand::Fetch : Errand::None;
}

bool Autopilot::DismissPopups(engine::World& world, const Vector3& feet) {
  Vector2 at;
  bool found = false;
  bool take = false;
  if (GiftGUIZ* gift = world.FindObjectOfType<GiftGUIZ>()) {
    take = boss_.Wants(gift->id, feet) && ButtonCentre(gift->getButton.Get(), at);
    found = take || ButtonCentre(gift->noThanksButton.Get(), at) ||
            ButtonCentre(gift->closeButton.Get(), at);
  }
  if (!found) {
    std::vector<KeltoExtension::GUI::BasePopupGUI*> popups;
    world.FindObjectsOfType(popups);
    for (KeltoExtension::GUI::BasePopupGUI* p : popups) {
      if (dynamic_cast<RipGUIZ*>(p) || dynamic_cast<SaveGameGUIZ*>(p)) continue;
      for (const auto& b : p->closeButtons)
        if (!found) found = ButtonCentre(b.Get(), at);
    }
  }
  if (!found) {
    popupFrames_ = 0;
    takenOffer_ = false;
    return false;
  }
  // The stick stays as it was: the offer pauses the game, and the run goes on from there.
  // A taken offer plays its advert first: a second tap while it runs would ask for another.
  if (++popupFrames_ >= (takenOffer_ ? kAdvertFrames : kScreenFrames)) {
    popupFrames_ = 0;
    takenOffer_ = take;
    Tap(at);
  }
  return true;
}

bool Autopilot::FindButton(const Vector3& feet, Vector3& at) {
  std::vector<InteractableObjectZ*> objects;
  engine_->world().FindObjectsOfType(objects);
  float best = 1e9f;
  const InteractableObjectZ* chosen = nullptr;
  for (const InteractableObjectZ* o : objects) {
    if (o->RequireItem || !o->interactable() || Trapped(*o)) continue;
    if (std::find(triedButtons_.begin(), triedButtons_.end(), o->instanceId()) !=
        triedButtons_.end())
      continue;
    const Vector3 p = o->transform().position();
    const float d = glm::length(p - feet);
    if (d < best && planner_.PartOf(p) >= 0 && planner_.PartOf(p) == planner_.PartOf(feet)) {
      best = d;
      chosen = o;
      at = p;
    }
  }
  if (!chosen) return false;
  triedButtons_.push_back(chosen->instanceId());
  return true;
}

void Autopilot::Replan(const Vector3& feet) {
  step_ = 0;
  stepFrames_ = airFrames_ = sinceProgress_ = runFrames_ = 0;
  jumped_ = false;
  bestDistance_ = 1e9f;
  if (++replans_ > kMaxReplans) {
    Fail("lost its way");
    return;
  }
  Vector3 target = goalPoint_;
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  PlayerZ* player = gm ? gm->player.Get() : nullptr;
  errand_ = player ? NextErrand(*player, feet, target) : Errand::None;
  errandAt_ = target;
  if (errand_ == Errand::Wait) {
    steps_.clear();
    engine::Log::Info(fmt::format("autopilot: frame {} waits for the way to clear", frame_));
    return;
  }
  bool planned = planner_.Plan(feet, target, steps_);
  if (!planned && errand_ == Errand::None && FindButton(feet, buttonAt_)) {
    pressing_ = true;
    pressFrames_ = 0;
    planned = planner_.Plan(feet, buttonAt_, steps_);
  }
  if (!planned) {
    // Off the mesh for a moment (carried, pushed): give it time before giving up.
    steps_.clear();
    --replans_;
    if (++noWay_ > kNoWayFrames)
      Fail(fmt::format("no way from ({:.1f}, {:.1f}, {:.1f})", feet.x, feet.y, feet.z));
    return;
  }
  noWay_ = 0;
  // The log shows each plan, for whoever wonders why a room was not finished.
  static constexpr const char* kNames[] = {"walk", "jump", "climb", "wait", "ladder", "swim"};
  std::string line = fmt::format("autopilot: frame {} from ({:.1f}, {:.1f}, {:.1f}){}:", frame_,
                                 feet.x, feet.y, feet.z,
                                 errand_ == Errand::Fetch  ? " to fetch an item"
                                 : errand_ == Errand::Feed ? " to bring what it carries"
                                 : pressing_               ? " to press a button"
                                                           : "");
  for (const Step& s : steps_)
    line += fmt::format(" {} ({:.1f}, {:.1f}, {:.1f})", kNames[static_cast<int>(s.kind)], s.to.x,
                        s.to.y, s.to.z);
  engine::Log::Info(line);
}

void Autopilot::Head(const Vector3& feet, const Vector3& to) {
  Vector3 aim = to;
  if (engine::Navigation::Get().CalculatePath(feet, to, path_, kWalkMask) !=
      engine::NavPathStatus::Invalid)
    for (const Vector3& c : path_.corners)
      if (Flat(feet, c) > 0.25f) {
        aim = c;
        break;
      }
  Steer(hazards_.Avoid(feet, aim) - feet);
}

void Autopilot::Drive(PlayerZ& player) {
  const Vector3 feet = player.FeetPosition();
  const bool grounded =
      player.IsGrounded() && !player.IsJumping && !player.IsClimbing && !player.IsClimbingLadder;
  // A bomber that has come out (its sign is down) bursts once its fuse is out: back off
  // towards the room's start until it has, then plan anew.
  for (const auto& ref : bombers_) {
    const BomberBotZ* b = ref.Get();
    const engine::GameObject* sign = b ? b->Warning.Get() : nullptr;
    if (!b || !b->gameObject().activeInHierarchy() || !sign || sign->activeSelf()) continue;
    if (grounded) {
      const Vector3 back = roomStart_ - feet;
      if (Flat(feet, roomStart_) > 0.5f)
        Steer(back);
      else
        SetStick({0, 0});
      sinceProgress_ = 0;
      steps_.clear();
      step_ = 0;
    }
    return;
  }
  if (errand_ == Errand::Wait) {
    SetStick({0, 0});
    Vector3 at;
    if (++waitFrames_ % 30 == 0 && FindErrand(player, feet, at) != Errand::Wait) {
      errand_ = Errand::None;
      steps_.clear();
    }
    return;
  }
  // A bomb planted on the way blows whoever stands near once its fuse is out: back off along
  // the way in until clear of its blast, and wait there.
  Vector3 fuse;
  float reach = 0;
  if (hazards_.Fuse(feet, fuse, reach)) {
    steps_.clear();
    step_ = 0;
    sinceProgress_ = 0;
    if (!grounded) return;
    if (glm::length(feet - fuse) < reach + 1.5f)
      Head(feet, roomStart_);
    else
      SetStick({0, 0});
    return;
  }
  // A boss the player is armed for: keep in its area, away from it, until it falls.
  Vector3 stand;
  if (boss_.Stand(player, feet, stand)) {
    steps_.clear();
    step_ = 0;
    sinceProgress_ = 0;
    if (!grounded) return;
    if (Flat(feet, stand) > 0.4f)
      Head(feet, stand);
    else
      SetStick({0, 0});
    return;
  }
  if (step_ >= steps_.size()) {
    // Plans start from the ground; a player that never seems to land (wedged on an edge,
    // a climb that does not end) is planned for where it is after a while.
    if (!grounded && ++landWait_ < kLandWaitFrames) {
      // Caught on an edge: push on for where it was going, with a jump now and then.
      if (landWait_ > kLandWaitFrames / 3) {
        Steer(lastAim_ - feet);
        if (landWait_ % 20 == 0) PressJump();
      } else {
        SetStick({0, 0});
      }
      return;
    }
    if (!grounded)
      engine::Log::Info(fmt::format("autopilot: frame {} not landed at ({:.1f}, {:.1f}, {:.1f})",
                                    frame_, feet.x, feet.y, feet.z));
    landWait_ = 0;
    Replan(feet);
    if (done() || steps_.empty()) {
      SetStick({0, 0});
      return;
    }
  }
  // At the button: give what it works the time to move, then see the level anew.
  if (pressing_ && Flat(feet, buttonAt_) < 1.2f) {
    SetStick({0, 0});
    if (++pressFrames_ > kPressFrames) {
      pressing_ = false;
      built_ = false;
      steps_.clear();
    }
    return;
  }
  // Fetched, fed, or the obstacle has gone: on to what comes next.
  if (errand_ != Errand::None && grounded && (stepFrames_ % 30) == 29) {
    Vector3 at;
    if (NextErrand(player, feet, at) != errand_ || glm::length(at - errandAt_) > 0.5f) {
      steps_.clear();
      return;
    }
  }
  const Step& s = steps_[step_];
  const bool last = step_ + 1 == steps_.size();
  lastAim_ = s.to;
  ++stepFrames_;
  if (s.kind != MoveKind::Swim && !(s.kind == MoveKind::Walk && player.IsSwimming)) HoldUp(false);
  const auto next = [this] {
    ++step_;
    stepFrames_ = airFrames_ = sinceProgress_ = runFrames_ = 0;
    jumped_ = false;
    bestDistance_ = 1e9f;
  };
  const float distance = Flat(feet, s.to);
  if (distance < bestDistance_ - 0.05f) {
    bestDistance_ = distance;
    sinceProgress_ = 0;
  } else if (++sinceProgress_ > kStuckFrames) {
    steps_.clear();  // plan again from wherever this is
    return;
  }

  switch (s.kind) {
    case MoveKind::Walk: {
      if (!grounded && ++airFrames_ > 20) {
        // Walked off something: land, then plan again.
        steps_.clear();
        SetStick({0, 0});
        return;
      }
      const bool arrived = distance < (last ? 0.15f : 0.3f) && std::abs(feet.y - s.to.y) < 1.2f;
      if (arrived && !last) {
        next();
        return Drive(player);
      }
      // Along the mesh: the first corner that is not underfoot.
      Vector3 aim = s.to;
      if (engine::Navigation::Get().CalculatePath(feet, s.to, path_, kWalkMask) !=
          engine::NavPathStatus::Invalid)
        for (const Vector3& c : path_.corners)
          if (Flat(feet, c) > 0.25f) {
            aim = c;
            break;
          }
      aim = hazards_.Avoid(feet, aim);
      // A floor ahead that is not there now (a vanishing floor, a toggler): wait for it.
      if (grounded && !player.IsSwimming && groundWait_ < kGroundWaitFrames) {
        const Vector3 flat(aim.x - feet.x, 0, aim.z - feet.z);
        const float len = glm::length(flat);
        if (len > 0.5f && !GroundUnder(feet + flat / len * 0.6f)) {
          ++groundWait_;
          sinceProgress_ = 0;
          SetStick({0, 0});
          return;
        }
      }
      groundWait_ = 0;
      Steer(aim - feet, arrived ? 0.3f : 1.0f);
      // Water on the way: stay up with the end, and swim up off a pool's floor that holds the
      // body back.
      HoldUp(player.IsSwimming && (feet.y < s.to.y - 0.2f || sinceProgress_ > 10));
      return;
    }
    case MoveKind::Swim: {
      if (grounded && !player.IsSwimming && distance < 0.8f) {
        next();
        return;
      }
      Steer(s.to - feet);
      HoldUp(player.IsSwimming && (feet.y < s.to.y + 0.3f));
      return;
    }
    case MoveKind::Ladder: {
      if (grounded && !player.IsClimbingLadder && std::abs(feet.y - s.to.y) < 0.5f &&
          distance < 1.0f) {
        next();
        return;
      }
      // On the ladder the stick's forward is up, whichever way the camera looks.
      if (player.IsClimbingLadder) {
        SetStick({0, 1});
        sinceProgress_ = 0;
      } else {
        Steer(s.to - feet);
      }
      return;
    }
    case MoveKind::Jump: {
      if (!jumped_) {
        // A landing usable only at times (a platform away, a toggler off): wait for it, for
        // as long as it takes where a hint says so.
        const engine::Transform* deck = s.deck.Get();
        const bool away = deck ? glm::length(deck->position() - s.to) > 0.4f : !GroundUnder(s.to);
        if (away && (s.waitForGround || groundWait_ < kGroundWaitFrames)) {
          ++groundWait_;
          SetStick({0, 0});
          sinceProgress_ = 0;  // waiting is not being stuck
          return;
        }
        groundWait_ = 0;
        Steer(s.to - feet);
        // Onto a ledge, or off a deck, jump from here; across a gap, run on and jump as the
        // ground ends under the feet (a jump just after the edge is still allowed): the
        // longest jump there is.
        const bool fromHere =
            s.to.y - feet.y > 0.45f || (step_ > 0 && steps_[step_ - 1].kind == MoveKind::Wait);
        if (fromHere || !player.IsGrounded() || ++runFrames_ > kRunUpFrames || distance < 0.8f) {
          PressJump();
          jumped_ = true;
        }
        return;
      }
      if (!grounded) ++airFrames_;
      if (grounded && stepFrames_ > 8) {
        // Landed: wherever that is, the next plan starts there.
        const Vector3 to = s.to;
        next();
        // Onto a moving deck, or where the plan meant: go on with it; else plan again.
        if (step_ < steps_.size() &&
            (steps_[step_].kind == MoveKind::Wait || planner_.PartOf(feet) == planner_.PartOf(to)))
          return;
        steps_.clear();
        return;
      }
      Steer(s.to - feet, distance < 0.2f ? 0.0f : 1.0f);
      return;
    }
    case MoveKind::Climb: {
      if (grounded && distance < 0.6f && std::abs(feet.y - s.to.y) < 0.6f) {
        next();
        return;
      }
      Steer(s.to - feet);
      // Walking into the ledge has not started a climb: jump at it.
      if (grounded && sinceProgress_ > 20 && !jumped_) {
        PressJump();
        jumped_ = true;
      }
      if (grounded && sinceProgress_ > 60) jumped_ = false;
      return;
    }
    case MoveKind::Wait: {
      // Carried: stand until the next step's start is underfoot (or fell off: plan again).
      SetStick({0, 0});
      sinceProgress_ = 0;
      if (Flat(feet, s.to) < 1.0f && std::abs(feet.y - s.to.y) < 1.0f)
        next();
      else if (stepFrames_ > 60 * 60 || (!grounded && ++airFrames_ > 30))
        steps_.clear();
      return;
    }
  }
}

}  // namespace autopilot
