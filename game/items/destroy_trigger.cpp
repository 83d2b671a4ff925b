/*
 * Reacts to a collider tagged Breakable: opens the linked env, switches the entering object off,
 * then spawns the effect and plays the sound where they are set.
 */
#include "game/items/destroy_trigger.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "kit/pool_objects.h"

void DestroyTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Breakable")) return;
  // An empty env skips the opening alone; the object still breaks.
  if (TransformTogglerZ* way = env.Get()) way->Open();
  const engine::Vector3 at = other.transform().position();
  other.gameObject().SetActive(false);
  if (!destructionEffect.empty())
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(destructionEffect, at);
  if (explosionSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(explosionSound);
}
