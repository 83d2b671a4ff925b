#pragma once
// Base of every pooled object: parked in its pool when done instead of destroyed, taken back out
// by the next spawn of a template with the same pool name.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace KeltoExtension {

class RecyclableObject : public engine::Component {
 public:
  bool isAutoRecycle = false;
  bool unscaledTime = false;
  float timeAutoRecycle = 0;
  std::string poolName;

  // `poolName`, or the object's name when it is empty.
  const std::string& PoolName() const;
  void SetPoolName(std::string name) { poolName = std::move(name); }
  bool IsInPool() const { return isInPool_; }
  void SetIsInPool(bool v) { isInPool_ = v; }

  virtual void OnSpawn();
  virtual void OnRecycled() {}
  void Recycle();

  static void Reflect(engine::Reflector<RecyclableObject>& r);

 private:
  engine::Task AutoRecycle();
  bool isInPool_ = false;
};

// Recycles every element, then empties the list.
template <class List>
void Recyle(List& list) {
  for (auto* o : list)
    if (o) o->Recycle();
  list.clear();
}

}  // namespace KeltoExtension
