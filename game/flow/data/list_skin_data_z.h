/*
 * Gives skin records a list type of their own, with behaviour and reflected fields from the base
 * list.
 */
#pragma once
#include "game/flow/data/list_base_data.h"
#include "game/flow/data/skin_data_z.h"

class ListSkinDataZ : public ListBaseData<SkinDataZ> {
 public:
  static void Reflect(engine::Reflector<ListSkinDataZ>& r) { r.Base<ListBaseData<SkinDataZ>>(); }
};
