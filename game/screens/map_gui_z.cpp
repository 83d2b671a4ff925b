/*
 * Hands the list the rooms of all worlds on each opening; without a list or world data it displays
 * nothing new.
 */
#include "game/screens/map_gui_z.h"

#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data_manager_z.h"

void MapGUIZ::Reflect(engine::Reflector<MapGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>().Field("listItem", &MapGUIZ::listItem);
}

void MapGUIZ::Open() {
  BasePauseGUI::Open();
  const DataManagerZ* data = DataManagerZ::Ins();
  if (ListCheckPointItemZ* list = listItem.Get(); list && data && data->Worlds)
    list->Display(data->Worlds->AllRooms());
}
