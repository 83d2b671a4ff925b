#pragma once
// The map's list of rooms, scrolled in a view of its own.
#include "engine/content/reflector.h"
#include "game/flow/data/room_data_z.h"
#include "game/screens/check_point_item_z.h"
#include "gui/list/recycle_list_view.h"

class ListCheckPointItemZ
    : public KeltoExtension::GUI::RecycleListView<CheckPointItemZ, RoomDataZ> {
 public:
  static void Reflect(engine::Reflector<ListCheckPointItemZ>& r) {
    r.Base<KeltoExtension::GUI::RecycleListView<CheckPointItemZ, RoomDataZ>>();
  }
};
