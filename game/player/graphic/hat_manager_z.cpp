/*
 * Swaps the worn hat: the old one is recycled first, then the new one is spawned under the slot
 * its data names.
 */
#include "game/player/graphic/hat_manager_z.h"

#include "engine/core/game_object.h"
#include "game/flow/data/hat_data_z.h"
#include "kit/pool_objects.h"

void HatManagerZ::ChangeHat(HatDataZ* hat) {
  if (KeltoExtension::RecyclableObject* old = currentHat.Get()) old->Recycle();
  currentHat.Reset();
  if (!hat) return;
  const auto slot = static_cast<size_t>(hat->Slot);
  // A slot number past the list gives no parent instead of an out-of-range read.
  engine::Transform* parent = slot < slots.size() ? slots[slot].Get() : nullptr;
  auto* model = KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
      hat->ModelTemplate, parent);
  if (!model) return;
  model->transform().SetLocalScale({1, 1, 1});
  currentHat = model;
}
