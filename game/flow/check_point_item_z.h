#pragma once
// One row of the map's room list: the room's name and a button that teleports there.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class RoomDataZ;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class CheckPointItemZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> teleportButton;
  engine::Ref<engine::ui::Text> nameText;
  RoomDataZ* data = nullptr;
  int index = 0;

  static void Reflect(engine::Reflector<CheckPointItemZ>& r);
  void Start() override;
  void SetData(RoomDataZ* room, int itemIndex);
  void Teleport();
};
