/*
 * Fills one map row from a room and, when its button is clicked, closes the map screen and passes
 * the stored room to the gameplay manager.
 */
#include "game/flow/check_point_item_z.h"

#include "engine/content/reflector.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "gui/gui_controller.h"

void CheckPointItemZ::Reflect(engine::Reflector<CheckPointItemZ>& r) {
  r.Field("teleportButton", &CheckPointItemZ::teleportButton)
      .Field("nameText", &CheckPointItemZ::nameText);
}

void CheckPointItemZ::Start() {
  if (auto* button = teleportButton.Get()) Listen(button->onClick, [this] { Teleport(); });
}

// The room is kept even when the row has no text, since Teleport() needs only `data`.
void CheckPointItemZ::SetData(RoomDataZ* room, int itemIndex) {
  data = room;
  index = itemIndex;
  if (auto* text = nameText.Get(); text && room) text->SetText(room->Name);
}

void CheckPointItemZ::Teleport() {
  KeltoExtension::GUI::GUIController::Ins()->Close(FlowScreens::kMap);
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->Go(data);
}
