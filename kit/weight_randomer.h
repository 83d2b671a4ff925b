#pragma once
// Picks one item with a probability proportional to its integer weight. Entries weighing 0 or
// less are never picked, unless no entry weighs more: then every entry is equally likely.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace KeltoExtension {

template <class T>
struct WeightData {
  T Data{};
  int32_t Weight = 0;
};

template <class T>
class WeightRandomer {
 public:
  // The same data added twice takes two entries.
  void AddItem(T data, int32_t weight) { items_.push_back({std::move(data), weight}); }

  // Needs at least one entry.
  const T& GetRandomItem() const {
    int64_t total = 0;
    for (const auto& item : items_)
      if (item.Weight >= 1) total += item.Weight;
    auto& gen = engine::Random::Shared().generator();
    if (total == 0) {
      std::uniform_int_distribution<size_t> any(0, items_.size() - 1);
      return items_[any(gen)].Data;
    }
    const int64_t r = std::uniform_int_distribution<int64_t>(0, total - 1)(gen);
    int64_t sum = 0;
    for (const auto& item : items_) {
      if (item.Weight < 1) continue;
      sum += item.Weight;
      if (sum > r) return item.Data;
    }
    return items_.back().Data;  // not reached: the sum ends at total > r
  }

  const std::vector<WeightData<T>>& items() const { return items_; }

 private:
  std::vector<WeightData<T>> items_;
};

}  // namespace KeltoExtension
