/*
 * Spawns an item at its spot unless the lock record says it was taken, and gives it to a player
 * who stays in the trigger. The handover is either immediate or through a pick-up action whose
 * callback finishes it; both end in OnCollect, which unlocks the record and hides the guide.
 */
#include "game/items/item_creator_z.h"

#include "engine/core/game_object.h"
#include "game/flow/data/locked_feature_data.h"
#include "game/items/item_data_z.h"
#include "game/items/item_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

// Without a record the item counts as not yet taken, so it is offered again at each Start.
bool ItemCreatorZ::LockStillLocked() const { return !lockData || !lockData->IsUnlocked(); }

void ItemCreatorZ::Start() {
  if (autoActivate) Activate();
  isCollected = !LockStillLocked();
  if (engine::GameObject* g = guide.Get()) g->SetActive(!isCollected);
  if (isCollected || !itemData) return;
  createdItem = KeltoExtension::PoolObjects::Ins()->Spawn<ItemZ>(itemData->Template, &transform());
  if (ItemZ* item = createdItem.Get()) item->Free(&transform());
}

void ItemCreatorZ::OnPlayerStay(PlayerZ& player) {
  if (!isActivated || isCollected || !LockStillLocked()) return;
  ItemZ* item = createdItem.Get();
  if (!item) return;
  if (needCollectAction) {
    // The creator may be gone by the time the action calls back, hence the handle.
    engine::Ref<ItemCreatorZ> self = this;
    player.PickUp(item, &transform(), [self] {
      if (ItemCreatorZ* creator = self.Get()) creator->OnCollect();
    });
    return;
  }
  player.Collect(item);
  OnCollect();
}

void ItemCreatorZ::OnCollect() {
  isCollected = true;
  if (lockData) lockData->Unlock();
  if (engine::GameObject* g = guide.Get()) g->SetActive(false);
}
