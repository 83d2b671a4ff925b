/*
 * Runs an obstacle that is fed one item at a time. Init shows an icon per wanted record; while the
 * player stays inside, an attack action is started, and its callback takes the held item and sends
 * it to the obstacle. On landing the record is consumed and its icon checked, and the consuming
 * flag is released for the next item. When nothing more is needed, Finish swaps the icons for the
 * finished look and raises GoEating.
 */
#include "game/items/collect_item_obstacle_z.h"

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/items/item_icon_z.h"
#include "game/items/item_z.h"
#include "game/items/storage_manager_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/player/player_z.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.Get()) go->SetActive(on);
}
}  // namespace

void CollectItemObstacleZ::Init() {
  // Missing data counts as nothing needed, so such an obstacle finishes at once.
  needConsume = data && data->HasNeededItem();
  if (!needConsume) {
    Finish();
    return;
  }
  Show(DisplayAfterFinish, false);
  engine::Transform* parent = iconParent.Get();
  for (size_t i = 0; i < data->Datas.size(); ++i) {
    ItemDataZ* record = data->Datas[i];
    ItemIconZ* icon = iconTemplate.empty()
                          ? nullptr
                          : engine::Content::Get().Instantiate<ItemIconZ>(iconTemplate.path, parent);
    // A null icon is stored too, which keeps icons in step with data->Datas by index.
    icons.emplace_back(icon);
    if (!icon) continue;
    icon->SetData(record);
    icon->ToggleCheck(record && data->IsConsumed(record->ID));
    // With three records and two slots, the third icon stays directly under iconParent.
    if (i < iconSlots.size())
      if (engine::Transform* slot = iconSlots[i].Get()) icon->transform().SetParent(slot, false);
    icon->transform().SetLocalPosition(engine::Vector3(0));
  }
}

void CollectItemObstacleZ::Finish() {
  if (engine::Transform* parent = iconParent.Get()) parent->gameObject().SetActive(false);
  Show(DisplayAfterFinish, true);
  // Init can reach this too, so a handler must be set before Start to hear of an obstacle that was
  // already satisfied.
  if (GoEating) GoEating();
}

void CollectItemObstacleZ::OnPlayerStay(PlayerZ& player) {
  if (consuming || !needConsume || !Interactable() || !player.CanAction()) return;
  StorageManagerZ* storage = player.Storage();
  // Checked last because it also readies the item that Eat later takes with PopHolding.
  if (!storage || !storage->HoldIfContain(data->NeededItems())) return;
  consuming = true;
  engine::Ref<CollectItemObstacleZ> self = this;
  engine::Ref<PlayerZ> who = &player;
  player.Action(
      ActionType::Attack, consumePoint.Get(),
      [self, who] {
        CollectItemObstacleZ* obstacle = self.Get();
        PlayerZ* p = who.Get();
        if (obstacle && p) obstacle->Eat(*p);
      },
      nullptr);
}

void CollectItemObstacleZ::Eat(PlayerZ& player) {
  StorageManagerZ* storage = player.Storage();
  ItemZ* item = storage ? storage->PopHolding() : nullptr;
  if (!item) {
    // Nothing was held after all: release the flag so that a later stay can try again.
    consuming = false;
    return;
  }
  // Kept apart from the item, which is recycled before the record is consumed.
  ItemDataZ* record = item->Data;
  item->transform().SetLocalScale(engine::Vector3(2));
  item->transform().SetParent(&transform(), true);
  engine::Ref<CollectItemObstacleZ> self = this;
  engine::Ref<ItemZ> flying = item;
  auto landed = [self, flying, record] {
    // Done before the obstacle is checked, so the item returns to its pool even if the obstacle
    // has gone.
    if (ItemZ* i = flying.Get()) i->Recycle();
    CollectItemObstacleZ* obstacle = self.Get();
    if (!obstacle) return;
    obstacle->Consume(record);
    obstacle->consuming = false;
  };
  engine::Transform* point = consumePoint.Get();
  MovingCTransformZ* mover = item->GetMover();
  // Without a mover or a target point there is no flight, and the item counts as landed
  // immediately.
  if (mover && point)
    mover->Jump(point->position(), 0.3f, 2, landed);
  else
    landed();
}

void CollectItemObstacleZ::Consume(ItemDataZ* record) {
  if (!record || !data) return;
  // The loop does not stop at the first match, so icons that share a record are all checked.
  for (const auto& r : icons)
    if (ItemIconZ* icon = r.Get(); icon && icon->Data == record) icon->Check();
  data->Consume(*record);
  needConsume = data->HasNeededItem();
  if (!needConsume) Finish();
}
