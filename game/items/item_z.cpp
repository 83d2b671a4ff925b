/*
 * Moves a pooled item between its placements by setting a new parent first and then writing a
 * stored pose onto the transform. The mover's tweens are killed when the item is taken into the
 * hand or recycled, so a flight still running can't go on against the new placement. Attacks are
 * passed on to the attachments that are still there.
 */
#include "game/items/item_z.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/items/item_attachment_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/player/graphic/character_animator_z.h"

MovingCTransformZ* ItemZ::GetMover() const { return Mover.Get(); }

void ItemZ::BeHold(engine::Transform* anchor) {
  if (MovingCTransformZ* m = Mover.Get()) {
    m->movingTween.Kill();
    m->rotateTween.Kill();
  }
  transform().SetParent(anchor, false);
  holdConfig.Apply(transform());
  if (CharacterAnimatorZ* anim = animalAnim.Get()) anim->ChangeState(AnimationState::Carried);
}

void ItemZ::Free(engine::Transform* anchor) {
  transform().SetParent(anchor, false);
  freeConfig.Apply(transform());
}

void ItemZ::Free(const engine::Vector3& position) {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  transform().SetParent(gm ? &gm->transform() : nullptr, false);
  // The stored free position acts as an offset here: a drop at (2, 0, 5) with an offset of (0,
  // 0.5, 0) puts the item at (2, 0.5, 5).
  transform().SetPosition(position + freeConfig.Position);
  transform().SetEulerAngles(freeConfig.Angle);
  transform().SetLocalScale(freeConfig.Scale);
}

void ItemZ::SetConfig(const TransformConfigs& configs) { configs.Apply(transform()); }

void ItemZ::Attack(BossZ* boss) {
  for (const auto& a : attachments)
    if (ItemAttachmentZ* attachment = a.Get()) attachment->Attack(boss);
}

void ItemZ::OnRecycled() {
  if (MovingCTransformZ* m = Mover.Get()) {
    m->movingTween.Kill();
    m->rotateTween.Kill();
    m->scaleTween.Kill();
  }
}
