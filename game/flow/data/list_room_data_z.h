/*
 * Gives a list of rooms its own type with the template's fields.
 */
#pragma once
#include "game/flow/data/list_base_data.h"
#include "game/flow/data/room_data_z.h"

class ListRoomDataZ : public ListBaseData<RoomDataZ> {
 public:
  static void Reflect(engine::Reflector<ListRoomDataZ>& r) { r.Base<ListBaseData<RoomDataZ>>(); }
};
