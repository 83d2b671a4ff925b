#pragma once
// One row of the map's room list: the room's name and a button that teleports there.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/flow/data/room_data_z.h"
#include "gui/list/item_view.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class CheckPointItemZ : public KeltoExtension::GUI::ItemView<RoomDataZ> {
 public:
  engine::Ref<engine::ui::Button> teleportButton;
  engine::Ref<engine::ui::Text> nameText;

  static void Reflect(engine::Reflector<CheckPointItemZ>& r);
  void Start() override;
  void SetData(RoomDataZ* room, int index) override;
  void Teleport();
};
