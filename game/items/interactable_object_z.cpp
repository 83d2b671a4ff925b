/*
 * Runs the shared part of every interaction and leaves the reaction itself to BeInteract. Start
 * hands the stored flag to Init; the enabled state of mainCollider doubles as the interactable
 * flag, so no separate one can drift from it.
 */
#include "game/items/interactable_object_z.h"

#include "audio/audio_manager.h"
#include "engine/render/particle_system.h"
#include "game/flow/data/interact_data_z.h"
#include "game/items/item_data_z.h"
#include "kit/pool_objects.h"

bool InteractableObjectZ::interactable() const {
  engine::Collider* c = mainCollider.Get();
  return c && c->enabled();
}

void InteractableObjectZ::SetInteractable(bool value) {
  if (engine::Collider* c = mainCollider.Get()) c->SetEnabled(value);
}

void InteractableObjectZ::Start() { Init(data ? data->IsInteracted() : false); }

void InteractableObjectZ::Interact(PlayerZ& player) {
  // Stored before BeInteract because an override may read it back, as DoorZ does for its replay
  // state.
  if (data) data->SetIsInteracted(true);
  BeInteract(player);
  if (RequireItem) RequireItem->Consume(1);
  if (engine::ParticleSystem* fx = effect.Get()) fx->Play();
  if (!recylableEffect.empty()) {
    engine::Transform* at = ActionPoint.Get();
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        recylableEffect, at ? at->position() : transform().position());
  }
  if (interactSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(interactSound);
}
