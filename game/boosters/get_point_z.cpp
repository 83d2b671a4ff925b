/*
 * Turns the player's touch on a shown point into a gift popup filled from the point's own getters,
 * with a callback that runs the point's Get. The base class holds this path and the shown state,
 * which is the active flag of main_. The derived points supply the offer and subscribe in Init to
 * the events that hide or show them. Booster and vehicle points rely on those events after Get,
 * while the skin point also hides itself there.
 */
#include "game/boosters/get_point_z.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/data/shop_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/player_z.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "kit/pool_objects.h"

namespace {
// Gives an empty ID for a point that has no offer assigned, instead of reading through null.
template <class R>
std::string IdOf(const R* r) {
  return r ? r->ID : std::string();
}
}  // namespace

void GetPointZ::Reflect(engine::Reflector<GetPointZ>& r) {
  r.Field("main_", &GetPointZ::main_).Field("modelParent", &GetPointZ::modelParent);
}

// With main_ unset or its object gone, the point counts as shown and still opens its popup.
bool GetPointZ::IsShown() const {
  engine::GameObject* m = main_.Get();
  return !m || m->activeSelf();
}

void GetPointZ::Show(bool on) {
  if (engine::GameObject* m = main_.Get()) m->SetActive(on);
}

void GetPointZ::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !IsShown()) return;
  // The callback can run well after this call, so it holds a handle and does nothing if the point
  // is gone by then.
  engine::Ref<GetPointZ> self = this;
  BoosterManagerZ::OpenGift({ID(), Name(), Description(), Price(), Avatar()}, [self] {
    if (self) self->Get();
  });
}

// Booster point.

void GetBoosterPointZ::Reflect(engine::Reflector<GetBoosterPointZ>& r) {
  r.Base<GetPointZ>().Field("booster", &GetBoosterPointZ::booster);
}

std::string GetBoosterPointZ::ID() const { return IdOf(booster); }
std::string GetBoosterPointZ::Name() const { return booster ? booster->Name : ""; }
std::string GetBoosterPointZ::Description() const { return booster ? booster->Description : ""; }
const engine::ui::Sprite* GetBoosterPointZ::Avatar() const {
  return booster ? booster->Avatar : nullptr;
}

void GetBoosterPointZ::Init() {
  // Stays hidden after the booster ends: a point gives its booster once.
  Listen(BoosterManagerZ::OnUpdateBoosterState, [this](BoosterZ* b, bool on) {
    // Matched by ID, so the same booster started from elsewhere hides this point too.
    if (on && b && booster && b->HasSameID(*booster)) Show(false);
  });
}

// Does not hide the point: that waits for the state event Init listens to, so a booster that never
// starts leaves the offer standing.
void GetBoosterPointZ::Get() {
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins()) boosters->UseBooster(booster, "map");
}

// Skin point.

void GetSkinPointZ::Reflect(engine::Reflector<GetSkinPointZ>& r) {
  r.Base<GetPointZ>()
      .Field("shopData", &GetSkinPointZ::shopData)
      .Field("trigger", &GetSkinPointZ::trigger);
}

int32_t GetSkinPointZ::Price() const { return shopData ? shopData->Price : 0; }
std::string GetSkinPointZ::ID() const { return IdOf(shopData); }
std::string GetSkinPointZ::Name() const { return shopData ? shopData->Name : ""; }
std::string GetSkinPointZ::Description() const { return shopData ? shopData->Description : ""; }
const engine::ui::Sprite* GetSkinPointZ::Avatar() const {
  return shopData ? shopData->Avatar : nullptr;
}

void GetSkinPointZ::Init() {
  // Without shop data nothing is subscribed, and the trigger area has no effect.
  if (!shopData) return;
  if (shopData->IsOwned()) {
    Show(false);
  } else if (auto* skin = dynamic_cast<SkinDataZ*>(shopData); skin && skin->ModelTemplate) {
    // The model is shown for a skin not yet owned, and only if the shop entry really is a skin
    // with a template; other shop data keeps the point without a model.
    auto* model = KeltoExtension::PoolObjects::Ins()->Spawn<CharacterModelZ>(skin->ModelTemplate,
                                                                             modelParent.Get());
    if (model) {
      // A pooled model may still carry the scale of an earlier use, so it is set afresh.
      model->transform().SetLocalScale({1, 1, 1});
      if (CharacterAnimatorZ* a = model->animator.Get()) a->SwitchState(AnimationState::Locomotion);
    }
  }
  // Owned anywhere in the game (the shop, another point): nothing left to offer here.
  Listen(LockedFeatureData::OnOwned, [this](const std::string& id) {
    if (shopData && shopData->HasSameID(id)) Show(false);
  });
  // Reached for an owned skin as well, since the branch above hides the point without returning.
  if (PlayerTriggerAreaZ* area = trigger.Get())
    Listen(area->OnTriggerPlayerEnter, [this](PlayerZ*) { OnPlayerEnter(); });
}

void GetSkinPointZ::Get() {
  if (!shopData) return;
  shopData->Own("");
  Show(false);
}

void GetSkinPointZ::OnPlayerEnter() {
  if (shopData) shopData->Unlock();
}

// Vehicle point.

void GetVehiclePointZ::Reflect(engine::Reflector<GetVehiclePointZ>& r) {
  r.Base<GetPointZ>().Field("currentVehicle", &GetVehiclePointZ::currentVehicle);
}

int32_t GetVehiclePointZ::Price() const { return currentVehicle ? currentVehicle->Price : 0; }
std::string GetVehiclePointZ::ID() const { return IdOf(currentVehicle); }
std::string GetVehiclePointZ::Name() const { return currentVehicle ? currentVehicle->Name : ""; }
std::string GetVehiclePointZ::Description() const {
  return currentVehicle ? currentVehicle->Description : "";
}
const engine::ui::Sprite* GetVehiclePointZ::Avatar() const {
  return currentVehicle ? currentVehicle->Avatar : nullptr;
}

void GetVehiclePointZ::Init() {
  if (currentVehicle && currentVehicle->Model)
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        currentVehicle->Model, modelParent.Get());
  // The vehicle in the event is ignored: equipping a different one hides this point too.
  Listen(CharacterGraphicZ::OnEquipVehicle, [this](VehicleDataZ*) { OnPlayerEquipVehicle(); });
  // Raised with false also when a vehicle comes off: shown again once none is on.
  Listen(CharacterGraphicZ::OnToggleFly, [this](bool) {
    // The flag is ignored and the player's graphic is asked instead; if manager, player or graphic
    // is missing, the point keeps its state.
    GameplayManagerZ* gm = GameplayManagerZ::Ins();
    PlayerZ* p = gm ? gm->player.Get() : nullptr;
    CharacterGraphicZ* g = p ? p->Graphic() : nullptr;
    if (g && !g->HasVehicle()) OnPlayerRemoveVehicle();
  });
}

// Hiding is left to the OnEquipVehicle listener, so the point stays up until a vehicle is really
// on.
void GetVehiclePointZ::Get() {
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->UseVehicle(currentVehicle, "map");
}

void GetVehiclePointZ::OnPlayerEquipVehicle() { Show(false); }
void GetVehiclePointZ::OnPlayerRemoveVehicle() { Show(true); }
