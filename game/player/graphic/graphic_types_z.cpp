/*
 * Ties types to name strings in the content registry: the animation types through their own
 * function, then one data asset and eight components. Each name registered here repeats the class
 * name, and content that refers to a type by that string depends on it staying the same.
 */
#include "game/player/graphic/graphic_types_z.h"

#include "engine/anim/animator.h"
#include "engine/anim/ik_solver.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/type_registry.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/player/graphic/animation_sound_player.h"
#include "game/player/graphic/animation_types.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/graphic/character_sound_config_z.h"
#include "game/player/graphic/hat_manager_z.h"
#include "game/player/graphic/model_renderer_z.h"
#include "game/player/graphic/particle_player_z.h"
#include "game/player/graphic/player_ikz.h"

void RegisterPlayerGraphicTypes() {
  using engine::TypeRegistry;
  RegisterAnimationTypes();
  // Registered as data because it derives from DataAsset; the types below are components.
  TypeRegistry::RegisterData<CharacterSoundConfigZ>("CharacterSoundConfigZ");
  // A new component of the player's look needs a line like these to be found by name.
  TypeRegistry::RegisterComponent<CharacterGraphicZ>("CharacterGraphicZ");
  TypeRegistry::RegisterComponent<CharacterModelZ>("CharacterModelZ");
  TypeRegistry::RegisterComponent<CharacterAnimatorZ>("CharacterAnimatorZ");
  TypeRegistry::RegisterComponent<ModelRendererZ>("ModelRendererZ");
  TypeRegistry::RegisterComponent<AnimationSoundPlayer>("AnimationSoundPlayer");
  TypeRegistry::RegisterComponent<PlayerIKZ>("PlayerIKZ");
  TypeRegistry::RegisterComponent<ParticlePlayerZ>("ParticlePlayerZ");
  TypeRegistry::RegisterComponent<HatManagerZ>("HatManagerZ");
}
