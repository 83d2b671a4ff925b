/*
 * Describes a boss whose defeat is kept in stored settings, not in the record itself.
 */
#pragma once
#include <string>

#include "game/flow/data/base_data.h"

class BossDataZ : public BaseData {
 public:
  std::string DEFEATED_KEY() const { return "boss_defeated_" + ID; }
  bool IsDefeated() const;
  void SetIsDefeated(bool value) const;

  static void Reflect(engine::Reflector<BossDataZ>& r) { r.Base<BaseData>(); }
};
