#pragma once
// A carried piece of an item: a pooled object that lies free in a level, sits in the hand or
// stacks on the back, each with its own placement.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/items/item_data_z.h"
#include "game/level/transform_configs.h"
#include "game/player/graphic/animation_types.h"
#include "kit/recyclable_object.h"
#include "game/items/item_attachment_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/player/graphic/character_animator_z.h"

class BossZ;
class CharacterAnimatorZ;
class ItemAttachmentZ;
class MovingCTransformZ;

class ItemZ : public KeltoExtension::RecyclableObject {
 public:
  engine::Ref<CharacterAnimatorZ> animalAnim;  // set when the item is an animal
  ::CarryType CarryType = ::CarryType::Normal;
  ItemDataZ* Data = nullptr;
  engine::Ref<MovingCTransformZ> Mover;
  bool Replace = false;  // always taken into the hand
  TransformConfigs freeConfig, holdConfig, backPackConfig;
  std::vector<engine::Ref<ItemAttachmentZ>> attachments;

  MovingCTransformZ* GetMover() const;
  bool HasSameID(const ItemDataZ* data) const { return Data && data && Data->HasSameID(*data); }
  bool HasID(std::string_view id) const { return Data && Data->HasSameID(id); }

  void BeHold(engine::Transform* anchor);
  void Free(engine::Transform* anchor);
  // Lying in the level at `position`, under the gameplay manager.
  void Free(const engine::Vector3& position);
  void SetConfig(const TransformConfigs& configs);
  void Attack(BossZ* boss);

  // A flight cut short by the pool must not land the parked object somewhere.
  void OnRecycled() override;

  static void Reflect(engine::Reflector<ItemZ>& r) {
    r.Base<KeltoExtension::RecyclableObject>()
        .Field("animalAnim", &ItemZ::animalAnim)
        .Field("CarryType", &ItemZ::CarryType)
        .Field("Data", &ItemZ::Data)
        .Field("Mover", &ItemZ::Mover)
        .Field("Replace", &ItemZ::Replace)
        .Field("freeConfig", &ItemZ::freeConfig)
        .Field("holdConfig", &ItemZ::holdConfig)
        .Field("backPackConfig", &ItemZ::backPackConfig)
        .Field("attachments", &ItemZ::attachments);
  }
};
