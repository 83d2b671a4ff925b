/*
 * Keeps a list of interactable objects inside the trigger volume, added on enter and removed on
 * exit, and hands out the newest usable one on request.
 */
#include "game/items/interactable_trigger_z.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/flow/world_loader_z.h"
#include "game/items/interactable_object_z.h"
#include "game/items/item_data_z.h"

void InteractableTriggerZ::Start() {
  // Objects of the previous world must not stay on offer after a load.
  loadedSub_ = WorldLoaderZ::OnLoadedNewWorld.Subscribe([this] { Clear(); });
}

void InteractableTriggerZ::OnTriggerEnter(engine::Collider& other) {
  auto* object = other.gameObject().GetComponent<InteractableObjectZ>();
  if (!object) return;
  // An object already listed keeps its place, so entering again does not make it the newest.
  if (std::find(detectedObjects.begin(), detectedObjects.end(), object) == detectedObjects.end())
    detectedObjects.emplace_back(object);
}

void InteractableTriggerZ::OnTriggerExit(engine::Collider& other) {
  auto* object = other.gameObject().GetComponent<InteractableObjectZ>();
  if (object) std::erase(detectedObjects, engine::Ref<InteractableObjectZ>(object));
}

InteractableObjectZ* InteractableTriggerZ::PopInteractableItem() {
  // Drops references to destroyed objects first, so Get() in the loop below cannot return null.
  std::erase_if(detectedObjects, [](const engine::Ref<InteractableObjectZ>& r) { return !r; });
  for (auto it = detectedObjects.rbegin(); it != detectedObjects.rend(); ++it) {
    InteractableObjectZ* object = it->Get();
    if (object->RequireItem && object->RequireItem->Quantity() <= 0) continue;
    // erase needs a forward iterator, and base() points one element past the reverse one. With
    // three objects and it on index 2, it.base() is the end, while std::next(it).base() is index
    // 2.
    detectedObjects.erase(std::next(it).base());
    return object;
  }
  return nullptr;
}
