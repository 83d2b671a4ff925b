#pragma once
// The live (enabled and active) components of one type, kept by their OnEnable / OnDisable so the
// renderer walks a flat list instead of every object each frame.
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& items() { return list(); }

  // `slot` lives in the component: its position here, -1 while absent.
  static void Add(T* item, int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<int32_t>(list().size());
    list().push_back(item);
  }
  // Keeps the order of the rest: "the first camera" stays the first one enabled.
  static void Remove(int32_t& slot) {
    if (slot < 0) return;
    auto& l = list();
    l.erase(l.begin() + slot);
    for (size_t i = static_cast<size_t>(slot); i < l.size(); ++i)
      l[i]->enabledSlot_ = static_cast<int32_t>(i);
    slot = -1;
  }

 private:
  static std::vector<T*>& list() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace engine
