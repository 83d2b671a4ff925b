#pragma once
// A record that lists other records in authored order.
#include <string_view>
#include <vector>

#include "game/flow/data/base_data.h"

template <class T>
class ListBaseData : public BaseData {
 public:
  std::vector<T*> Datas;

  // First record with that ID, or nullptr.
  T* GetData(std::string_view id) const {
    for (T* d : Datas)
      if (d && d->HasSameID(id)) return d;
    return nullptr;
  }
  bool Has(std::string_view id) const { return GetData(id) != nullptr; }

  static void Reflect(engine::Reflector<ListBaseData<T>>& r) {
    r.template Base<BaseData>().Field("Datas", &ListBaseData<T>::Datas);
  }
};
