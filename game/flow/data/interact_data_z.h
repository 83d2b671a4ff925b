#pragma once
// An object used once (a door opened, a chest taken), remembered across launches.
#include <string>

#include "game/flow/data/base_data.h"

class InteractDataZ : public BaseData {
 public:
  std::string INTERACTED_KEY() const { return "is_interacted_" + ID; }
  bool IsInteracted() const;
  void SetIsInteracted(bool value) const;
  void ResetData() const;

  static void Reflect(engine::Reflector<InteractDataZ>& r) { r.Base<BaseData>(); }
};
