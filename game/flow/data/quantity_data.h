#pragma once
// A count of something; a record is held by pointer, anything else by value.
#include <cstdint>
#include <type_traits>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

template <class T>
struct QuantityData {
  using DataType = std::conditional_t<std::is_base_of_v<engine::DataAsset, T>, T*, T>;
  DataType Data{};
  int32_t Quantity = 0;

  static void Reflect(engine::Reflector<QuantityData<T>>& r) {
    r.Field("Data", &QuantityData<T>::Data).Field("Quantity", &QuantityData<T>::Quantity);
  }
};
