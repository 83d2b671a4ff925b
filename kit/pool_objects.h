#pragma once
// The process-wide pool: parked objects queued by pool name, oldest first. Templates are content
// templates ("Prefabs/BrokenGlass"); a template's pool name is the pool name its root's
// recyclable object is authored with, else the root's name, so templates of the same name share
// a queue.
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "kit/auto_instantiate_singleton_kelto.h"
#include "kit/recyclable_object.h"
#include "kit/type_name.h"

namespace KeltoExtension {

class PoolObjects : public AutoInstantiateSingletonKelto<PoolObjects> {
 public:
  template <class T>
  T* Spawn(const engine::TemplateRef& tpl) {
    return As<T>(GetNewObject(tpl));
  }
  // Under `parent` (when given) at local zero position and rotation.
  template <class T>
  T* Spawn(const engine::TemplateRef& tpl, engine::Transform* parent) {
    RecyclableObject* o = GetNewObject(tpl);
    if (o) {
      if (parent) o->transform().SetParent(parent);
      o->transform().SetLocalPositionAndRotation({0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    }
    return As<T>(o);
  }
  template <class T>
  T* Spawn(const engine::TemplateRef& tpl, const engine::Vector3& position) {
    RecyclableObject* o = GetNewObject(tpl);
    if (o) o->transform().SetPosition(position);
    return As<T>(o);
  }
  template <class T>
  T* Spawn(const engine::TemplateRef& tpl, const engine::Vector3& position,
           const engine::Quaternion& rotation) {
    RecyclableObject* o = GetNewObject(tpl);
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return As<T>(o);
  }

  // The oldest parked object of the template's pool, else a new copy; shown and spawned.
  // Null (with an error logged) when the template's root is not a recyclable object.
  RecyclableObject* GetNewObject(const engine::TemplateRef& tpl);
  // The put-back: hides the object, parks it under the pool's own object and queues it once.
  void Destroy(RecyclableObject* object);
  RecyclableObject* Dequeue(std::string_view name);
  void Enqueue(RecyclableObject* object);

  // The key a template's copies are queued under, read from the template without building it.
  static std::string TemplatePoolName(const engine::TemplateRef& tpl);

  size_t ParkedCount(std::string_view name) const;

 private:
  template <class T>
  T* As(RecyclableObject* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    engine::Log::Error("[PoolObjects] " + o->PoolName() + " is not a " + ShortTypeName<T>());
    Destroy(o);
    return nullptr;
  }

  std::map<std::string, std::deque<engine::Ref<RecyclableObject>>, std::less<>> instantiatedObjects;
};

}  // namespace KeltoExtension
