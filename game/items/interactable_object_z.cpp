/*
 * Carries out one use of a level object: the count goes up first, then the derived BeInteract
 * runs, and the required item is charged last.
 */
#include "game/items/interactable_object_z.h"

#include "game/items/item_data_z.h"

void InteractableObjectZ::Interact(PlayerZ& player) {
  ++interactCount;
  BeInteract(player);
  if (RequireItem) RequireItem->Consume(1);
}
