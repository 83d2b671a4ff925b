/*
 * Computes a booster's value as a straight line over its level, for float and integer values, and
 * exposes both terms to content.
 */
#pragma once
// A booster value that grows with the booster's level.
#include <cstdint>
#include <string>

#include "engine/content/reflector.h"

template <class T>
struct LevelValueBooster {
  // The value at level 0.
  T boostValue{};
  T levelIncreaseValue{};

  // With boostValue 2 and levelIncreaseValue 0.5, level 3 gives 2 + 0.5 * 3 = 3.5.
  T GetBoostValue(int level) const {
    return boostValue + levelIncreaseValue * static_cast<T>(level);
  }
  // Zero and negative values get no prefix; a negative number prints its own minus.
  std::string GetDescriptionPrefix(int level) const { return GetBoostValue(level) > 0 ? "+" : ""; }
};

struct FloatBooster : LevelValueBooster<float> {
  static void Reflect(engine::Reflector<FloatBooster>& r) {
    r.Field("boostValue", &FloatBooster::boostValue)
        .Field("levelIncreaseValue", &FloatBooster::levelIncreaseValue);
  }
};

struct IntBooster : LevelValueBooster<int32_t> {
  static void Reflect(engine::Reflector<IntBooster>& r) {
    r.Field("boostValue", &IntBooster::boostValue)
        .Field("levelIncreaseValue", &IntBooster::levelIncreaseValue);
  }
};
