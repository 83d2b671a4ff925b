/*
 * Couples an item record with the sprite that pictures it and a tick object with its spring
 * animation. SetData chooses the picture; the check methods then show the tick, with or without
 * the animation.
 */
#pragma once
// An item's picture on a world object (what a hungry obstacle still wants), ticked once given.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "gui/anim/spring_animation.h"

class ItemDataZ;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace KeltoExtension::GUI {
class SpringAnimation;
}

class ItemIconZ : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> avatarRender;
  engine::Ref<engine::GameObject> check;
  engine::Ref<KeltoExtension::GUI::SpringAnimation> checkSpring;
  // Set at run time through SetData and left out of Reflect, unlike the three links above. Not
  // owned by the icon.
  ItemDataZ* Data = nullptr;

  void SetData(ItemDataZ* data);
  void ToggleCheck(bool value);
  void Check();
  void CheckAnimation();

  static void Reflect(engine::Reflector<ItemIconZ>& r) {
    r.Field("avatarRender", &ItemIconZ::avatarRender)
        .Field("check", &ItemIconZ::check)
        .Field("checkSpring", &ItemIconZ::checkSpring);
  }
};
