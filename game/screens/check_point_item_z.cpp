/*
 * Fills one row of the room list with a room's name and, on a click, closes the map and then sends
 * the player to the room the row holds.
 */
#include "game/screens/check_point_item_z.h"

#include "engine/content/reflector.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/screens/map_gui_z.h"
#include "gui/gui_controller.h"

void CheckPointItemZ::Reflect(engine::Reflector<CheckPointItemZ>& r) {
  r.Base<KeltoExtension::GUI::ItemView<RoomDataZ>>()
      .Field("teleportButton", &CheckPointItemZ::teleportButton)
      .Field("nameText", &CheckPointItemZ::nameText);
}

void CheckPointItemZ::Start() {
  if (auto* button = teleportButton.Get()) Listen(button->onClick, [this] { Teleport(); });
}

void CheckPointItemZ::SetData(RoomDataZ* room, int index) {
  ItemView::SetData(room, index);
  if (auto* text = nameText.Get(); text && room) text->SetText(room->Name);
}

void CheckPointItemZ::Teleport() {
  // Read before the map closes, so the jump does not depend on what closing does to this row.
  RoomDataZ* room = HoldingData;
  KeltoExtension::GUI::GUIController::Ins()->Close<MapGUIZ>();
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->Go(room);
}
