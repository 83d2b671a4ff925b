/*
 * Carries a pooled object from spawn to return. The pool calls OnSpawn at each hand-out, which may
 * start a timed task that ends in Recycle, and Recycle gives the object back to the pool. The pool
 * sets the in-pool flag; this code only reads it.
 */
#include "kit/recyclable_object.h"

#include "engine/core/game_object.h"
#include "kit/pool_objects.h"

namespace KeltoExtension {

const std::string& RecyclableObject::PoolName() const {
  return poolName.empty() ? gameObject().name() : poolName;
}

void RecyclableObject::OnSpawn() {
  // A task of the object itself: hiding the object earlier drops the pending recycle.
  if (isAutoRecycle) StartTask(AutoRecycle());
}

engine::Task RecyclableObject::AutoRecycle() {
  if (unscaledTime)
    co_await engine::WaitRealtime(timeAutoRecycle);
  else
    co_await engine::Wait(timeAutoRecycle);
  Recycle();
}

void RecyclableObject::Recycle() {
  // Makes a repeated call harmless, for example a recycle by hand followed by another caller's.
  if (isInPool_) return;
  PoolObjects::Ins()->Destroy(this);
  // By now the object is already hidden and queued, so an override works on a parked object.
  OnRecycled();
}

void RecyclableObject::Reflect(engine::Reflector<RecyclableObject>& r) {
  r.Field("isAutoRecycle", &RecyclableObject::isAutoRecycle)
      .Field("unscaledTime", &RecyclableObject::unscaledTime)
      .Field("timeAutoRecycle", &RecyclableObject::timeAutoRecycle)
      .Field("poolName", &RecyclableObject::poolName);
}

}  // namespace KeltoExtension
