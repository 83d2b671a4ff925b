#include "kit/scene_object_extension.h"

namespace KeltoExtension::SceneObjectExtension {

namespace {

engine::Task ActiveAfter(std::vector<engine::Ref<engine::GameObject>> list, float time, bool on) {
  co_await engine::Wait(time);
  for (auto& ref : list)
    if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}

}  // namespace

void SetActive(const std::vector<engine::GameObject*>& list, bool on) {
  for (engine::GameObject* o : list)
    if (o) o->SetActive(on);
}

engine::Task IEActive(const std::vector<engine::GameObject*>& list, float time, bool on) {
  // Weak references taken now: an object may be destroyed during the wait.
  return ActiveAfter(std::vector<engine::Ref<engine::GameObject>>(list.begin(), list.end()), time,
                     on);
}

}  // namespace KeltoExtension::SceneObjectExtension
