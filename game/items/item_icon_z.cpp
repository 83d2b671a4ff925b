/*
 * Shows an item's picture and its tick, passing over whichever linked parts are empty.
 */
#include "game/items/item_icon_z.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite.h"
#include "game/items/item_data_z.h"
#include "gui/anim/spring_animation.h"

void ItemIconZ::SetData(ItemDataZ* data) {
  Data = data;
  engine::SpriteRenderer* render = avatarRender.Get();
  // Without a new avatar the sprite already shown stays, although Data has changed.
  if (render && data && data->Avatar) render->sprite = data->Avatar->texture;
}

void ItemIconZ::ToggleCheck(bool value) {
  if (engine::GameObject* tick = check.Get()) tick->SetActive(value);
}

// Tick and animation together; ToggleCheck and CheckAnimation each do one alone.
void ItemIconZ::Check() {
  CheckAnimation();
  ToggleCheck(true);
}

void ItemIconZ::CheckAnimation() {
  if (KeltoExtension::GUI::SpringAnimation* spring = checkSpring.Get()) spring->Play();
}
