/*
 * Fits a vehicle's parts to the model's slots and shows or hides them. SetVehicle clears what was
 * there, tells the animator the type and spawns one pooled part per usable slot; ActiveVehicle
 * then toggles the slot objects with a pop-in scale. RemoveVehicle is the shared way back, used
 * before a new vehicle and when the model is recycled, so parts do not stay on a model waiting in
 * the pool.
 */
#include "game/player/graphic/character_model_z.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "kit/pool_objects.h"

void CharacterModelZ::Reflect(engine::Reflector<CharacterModelZ>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("animator", &CharacterModelZ::animator)
      .Field("jetpackSlots", &CharacterModelZ::jetpackSlots)
      .Field("normalVehicleSlots", &CharacterModelZ::normalVehicleSlots)
      .Field("footSlots", &CharacterModelZ::footSlots)
      .Field("hoverBikeSlots", &CharacterModelZ::hoverBikeSlots)
      .Field("graphics", &CharacterModelZ::graphics)
      .Field("DieSound", &CharacterModelZ::DieSound)
      .Field("BackPackSlot", &CharacterModelZ::BackPackSlot)
      .Field("HandSlot", &CharacterModelZ::HandSlot);
}

// A pooled model can return in the state its last use left, so it starts again from Locomotion.
void CharacterModelZ::OnSpawn() {
  RecyclableObject::OnSpawn();
  if (CharacterAnimatorZ* a = animator.Get()) a->SetState(AnimationState::Locomotion);
}

void CharacterModelZ::OnRecycled() { RemoveVehicle(); }

const CharacterModelZ::Slots& CharacterModelZ::GetVehicleSlots(VehicleSlot slot) const {
  switch (slot) {
    case VehicleSlot::Jetpack:
      return jetpackSlots;
    case VehicleSlot::HoverBike:
      return hoverBikeSlots;
    case VehicleSlot::Foot:
      return footSlots;
    case VehicleSlot::Normal:
      break;
  }
  // Reached by Normal and by a value outside the enum, so the caller gets a valid list either way.
  return normalVehicleSlots;
}

void CharacterModelZ::SetVehicle(VehicleDataZ* vehicle) {
  RemoveVehicle();
  if (!vehicle) return;
  currentVehicle = vehicle;
  if (CharacterAnimatorZ* a = animator.Get()) a->ChangeVehicle(vehicle->Type);
  auto* pool = KeltoExtension::PoolObjects::Ins();
  for (const auto& slot : GetVehicleSlots(vehicle->Slot)) {
    engine::Transform* t = slot.Get();
    if (!t || !vehicle->Model) continue;
    auto* part = pool->Spawn<KeltoExtension::RecyclableObject>(vehicle->Model, t);
    if (!part) continue;
    part->transform().SetLocalScale({1, 1, 1});
    vehicleModels.emplace_back(part);
  }
}

void CharacterModelZ::RemoveVehicle() {
  currentVehicle = nullptr;
  vehicleActive = false;  // no parts left to show; the next vehicle pops in
  for (auto& part : vehicleModels)
    if (KeltoExtension::RecyclableObject* p = part.Get()) p->Recycle();
  vehicleModels.clear();
  // Foot is the type the animator gets when no vehicle is worn.
  if (CharacterAnimatorZ* a = animator.Get()) a->ChangeVehicle(VehicleType::Foot);
}

void CharacterModelZ::ActiveVehicle(bool value) {
  if (!currentVehicle) return;
  // AlwayTurnOn overrules a false, so such a vehicle stays shown during a ledge climb.
  value = value || currentVehicle->AlwayTurnOn;
  if (value == vehicleActive) return;
  vehicleActive = value;
  auto& tweens = engine::TweenSystem::Current();
  // A scale tween left from the last change would fight the new one.
  tweens.KillById(vehicleTweenID);
  for (const auto& slot : GetVehicleSlots(currentVehicle->Slot)) {
    engine::Transform* t = slot.Get();
    if (!t) continue;
    // Acts on the slot, so the part below it follows. Hiding is immediate; showing grows from 0 to
    // 1 in 0.3 s with a slight overshoot.
    t->gameObject().SetActive(value);
    if (!value) continue;
    t->SetLocalScale({0, 0, 0});
    tweens.Scale(*t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetId(vehicleTweenID);
  }
}

void CharacterModelZ::ToggleGraphic(bool show) {
  for (const auto& g : graphics) {
    engine::GameObject* o = g.Get();
    if (!o) {
      engine::Log::Info("Toggle graphic: " + name());
      continue;
    }
    o->SetActive(show);
  }
}
