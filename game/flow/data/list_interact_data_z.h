/*
 * Fixes the list template to interact records, giving a type to register by name.
 */
#pragma once
#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/list_base_data.h"

class ListInteractDataZ : public ListBaseData<InteractDataZ> {
 public:
  static void Reflect(engine::Reflector<ListInteractDataZ>& r) {
    r.Base<ListBaseData<InteractDataZ>>();
  }
};
