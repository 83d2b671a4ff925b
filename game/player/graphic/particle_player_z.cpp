/*
 * Guards the effect with isPlaying, so a repeated Play or Stop does not reach the particle system.
 */
#include "game/player/graphic/particle_player_z.h"

#include "engine/render/particle_system.h"

void ParticlePlayerZ::Play() {
  if (isPlaying) return;
  isPlaying = true;
  if (engine::ParticleSystem* p = particle.Get()) p->Play();
}

void ParticlePlayerZ::Stop() {
  if (!isPlaying) return;
  isPlaying = false;
  if (engine::ParticleSystem* p = particle.Get()) p->Stop();
}
