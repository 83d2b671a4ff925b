#include "game/enemies/ice_bear_move.h"

#include "audio/audio_manager.h"
#include "engine/core/time.h"
#include "game/level/move_path.h"

void IceBearMove::Reflect(engine::Reflector<IceBearMove>& r) {
  r.Field("animatorZ", &IceBearMove::animatorZ)
      .Field("eatingPoint", &IceBearMove::eatingPoint)
      .Field("moveSpeed", &IceBearMove::moveSpeed)
      .Field("rotationSpeed", &IceBearMove::rotationSpeed)
      .Field("block", &IceBearMove::block)
      .Field("animalSound", &IceBearMove::animalSound);
}

void IceBearMove::MoveToEatingPoint() {
  if (animalSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(animalSound);
  if (CharacterAnimatorZ* anim = animatorZ.Get()) anim->SetSpeed(1);
  moving_ = true;
}

void IceBearMove::Update() {
  const engine::Transform* point = eatingPoint.Get();
  if (!moving_ || !point) return;
  engine::Transform& t = transform();
  const engine::Vector3 to = point->position() - t.position();
  if (glm::length(to) > 0.1f) {
    const engine::Vector3 dir = glm::normalize(to);
    const engine::Vector3 flat(dir.x, 0, dir.z);
    const float dt = engine::Time::deltaTime();
    t.SetPosition(t.position() + flat * moveSpeed * dt);
    if (glm::length(flat) > 1e-4f) {
      const engine::Quaternion look = move_path::YawTowards(t.position(), t.position() + flat);
      t.SetRotation(glm::slerp(t.rotation(), look, glm::clamp(rotationSpeed * dt, 0.0f, 1.0f)));
    }
    return;
  }
  moving_ = false;
  if (CharacterAnimatorZ* anim = animatorZ.Get()) anim->SwitchState(AnimationState::Happy);
  if (engine::Collider* wall = block.Get()) wall->SetEnabled(false);
}
