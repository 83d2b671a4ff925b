/*
 * Keeps one pooled model under `main` and holds the state that must outlive it: speed, view and
 * vehicle. ChangeModel recycles the old model, spawns the new one and hands it these values, while
 * the setters store a value first and pass it on when a model is there. Rotation reaches the
 * transform directly, by the per-call easing of UpdateRotation or by the tween of RotateTo.
 * Equipping and removing vehicles is announced through static events.
 */
#include "game/player/graphic/character_graphic_z.h"

#include <algorithm>

#include "engine/anim/ik_solver.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_system.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_model_z.h"
#include "kit/pool_objects.h"

void CharacterGraphicZ::Reflect(engine::Reflector<CharacterGraphicZ>& r) {
  r.Field("rotationSpeed", &CharacterGraphicZ::rotationSpeed)
      .Field("main", &CharacterGraphicZ::main);
}

void CharacterGraphicZ::Awake() {
  if (!main) main = &transform();
  GrounderIk = gameObject().GetComponentInChildren<engine::GrounderIK>(true);
  if (!Model) Model = gameObject().GetComponentInChildren<CharacterModelZ>(true);
}

// A tween still running would go on turning a transform that is gone.
void CharacterGraphicZ::OnDestroy() { rotateTween.Kill(); }

void CharacterGraphicZ::ChangeModel(SkinDataZ* skin) {
  if (!skin) return;
  if (CharacterModelZ* old = Model.Get()) {
    old->Recycle();
    // Cleared before the event, so listeners of OnDestroyOldModel find Model empty.
    Model.Reset();
    OnDestroyOldModel();
  }
  skin_ = skin;
  auto* model =
      KeltoExtension::PoolObjects::Ins()->Spawn<CharacterModelZ>(skin->ModelTemplate, main.Get());
  if (!model) return;
  model->transform().SetLocalScale({1, 1, 1});
  Model = model;
  if (CharacterAnimatorZ* a = model->animator.Get()) a->targetMoveSpeed = speed;
  if (CurrentVehicle) model->SetVehicle(CurrentVehicle);
  model->ToggleGraphic(isTps);
  OnChangeModel(model);
}

void CharacterGraphicZ::SetRotation(const engine::Quaternion& q) {
  targetRotation = q;
  transform().SetRotation(q);
}

// Covers a share of the remaining turn on each call: at speed 10 and 0.02 s per frame, a fifth.
// The clamp lands a frame longer than 0.1 s on the target instead of past it.
void CharacterGraphicZ::UpdateRotation() {
  const float t = std::clamp(rotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Quaternion from = transform().rotation();
  // The short way round: q and -q are the same rotation.
  const engine::Quaternion to =
      glm::dot(from, targetRotation) < 0 ? -targetRotation : targetRotation;
  // A straight blend of two different unit quaternions is shorter than 1, hence the normalize.
  transform().SetRotation(glm::normalize(from + (to - from) * t));
}

void CharacterGraphicZ::RotateTo(const engine::Quaternion& q) {
  targetRotation = q;
  rotateTween.Kill();
  rotateTween = engine::TweenSystem::Current().Rotate(transform(), q, 0.5f);
}

void CharacterGraphicZ::SetSpeed(float f) {
  speed = f;
  if (CharacterModelZ* m = Model.Get())
    if (CharacterAnimatorZ* a = m->animator.Get()) a->SetSpeed(f);
}

void CharacterGraphicZ::SetClimbVertical(bool down) {
  isClimbDown = down;
  if (CharacterModelZ* m = Model.Get())
    if (CharacterAnimatorZ* a = m->animator.Get()) a->SetClimbVertical(down);
}

void CharacterGraphicZ::SetClimbMovement(float f) {
  targetClimbMovement = f;
  if (CharacterModelZ* m = Model.Get())
    if (CharacterAnimatorZ* a = m->animator.Get()) a->SetClimbMovement(f);
}

void CharacterGraphicZ::SetVehicle(VehicleDataZ* vehicle) {
  if (!vehicle) return;
  // Listeners still see the previous vehicle in CurrentVehicle here.
  OnEquipVehicle(vehicle);
  // Not cancelled by a later vehicle: whichever is equipped when it fires goes.
  StartTask(RemoveVehicleLater(static_cast<float>(vehicle->TimeUse)));
  // Stored even without a model; ChangeModel then fits it to the next one.
  CurrentVehicle = vehicle;
  if (CharacterModelZ* m = Model.Get()) m->SetVehicle(vehicle);
  OnToggleFly(vehicle->IsFly);
}

engine::Task CharacterGraphicZ::RemoveVehicleLater(float seconds) {
  co_await engine::WaitRealtime(seconds);
  RemoveVehicle();
}

void CharacterGraphicZ::RemoveVehicle() {
  CurrentVehicle = nullptr;
  if (CharacterModelZ* m = Model.Get()) m->RemoveVehicle();
  OnToggleFly(false);
}

void CharacterGraphicZ::ToggleView(bool tps) {
  isTps = tps;
  if (CharacterModelZ* m = Model.Get()) m->ToggleGraphic(tps);
}
