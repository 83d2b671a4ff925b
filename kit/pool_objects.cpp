/*
 * Reuses template copies through queues keyed by pool name. GetNewObject resolves the template's
 * name, takes the front of that queue or instantiates a copy, then activates it and calls OnSpawn;
 * Destroy hides the object and queues it again. A new copy is stamped with the resolved name,
 * which Enqueue reads back, so it returns to the queue its template draws from.
 */
#include "kit/pool_objects.h"

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/document.h"

namespace KeltoExtension {

namespace {

// An empty result means no component names a pool; an authored empty string counts as none.
std::string AuthoredPoolName(const nlohmann::json& components) {
  // A plain object lists components; a prefab instance maps type names to overrides.
  for (const auto& c : components) {
    if (!c.is_object()) continue;
    auto it = c.find("poolName");
    if (it != c.end() && it->is_string() && !it->get<std::string>().empty())
      return it->get<std::string>();
  }
  return {};
}

}  // namespace

std::string PoolObjects::TemplatePoolName(const engine::TemplateRef& tpl) {
  std::string path = tpl.path;
  // The outermost name wins but an authored pool name at any level beats it: "RedGlass" built on a
  // prefab with poolName "Glass" gives "Glass". The depth limit ends a chain of prefabs that refer
  // to each other.
  std::string name;
  // A template whose root is a prefab instance inherits what it does not override.
  for (int depth = 0; depth < 16 && !path.empty(); ++depth) {
    const nlohmann::json& root = engine::Content::Get().Template(path).root;
    if (auto c = root.find("components"); c != root.end())
      if (std::string authored = AuthoredPoolName(*c); !authored.empty()) return authored;
    if (name.empty())
      if (auto n = root.find("name"); n != root.end() && n->is_string())
        name = n->get<std::string>();
    auto prefab = root.find("prefab");
    path = prefab != root.end() && prefab->is_string() ? prefab->get<std::string>() : std::string();
  }
  return name.empty() ? "GameObject" : name;
}

RecyclableObject* PoolObjects::GetNewObject(const engine::TemplateRef& tpl) {
  const std::string name = TemplatePoolName(tpl);
  RecyclableObject* object = Dequeue(name);
  if (!object) {
    engine::GameObject* copy = engine::Content::Get().Instantiate(tpl);
    object = copy ? copy->GetComponent<RecyclableObject>() : nullptr;
    if (!object) {
      engine::Log::Error("[PoolObjects] template " + tpl.path +
                         " has no RecyclableObject on its root");
      // The unusable copy is already instantiated, so it is destroyed before giving up.
      if (copy) engine::GameObject::Destroy(copy);
      return nullptr;
    }
    object->SetPoolName(name);
  }
  object->gameObject().SetActive(true);
  object->SetIsInPool(false);
  object->OnSpawn();
  return object;
}

void PoolObjects::Destroy(RecyclableObject* object) {
  // The flag keeps a second put-back from queueing the object twice, which would hand it to two
  // spawners.
  if (!object || object->IsInPool()) return;
  object->SetIsInPool(true);
  object->gameObject().SetActive(false);
  object->transform().SetParent(&transform());
  Enqueue(object);
}

RecyclableObject* PoolObjects::Dequeue(std::string_view name) {
  auto it = instantiatedObjects.find(name);
  if (it == instantiatedObjects.end() || it->second.empty()) return nullptr;
  // Null when the parked object has since been destroyed; the entry is popped all the same, and
  // GetNewObject then builds a copy.
  RecyclableObject* o = it->second.front().Get();
  it->second.pop_front();
  return o;
}

void PoolObjects::Enqueue(RecyclableObject* object) {
  auto it = instantiatedObjects.find(object->PoolName());
  if (it == instantiatedObjects.end())
    it =
        instantiatedObjects.emplace(object->PoolName(), std::deque<engine::Ref<RecyclableObject>>{})
            .first;
  it->second.emplace_back(object);
}

// Counts queue entries, including any whose object has since been destroyed.
size_t PoolObjects::ParkedCount(std::string_view name) const {
  auto it = instantiatedObjects.find(name);
  return it == instantiatedObjects.end() ? 0 : it->second.size();
}

}  // namespace KeltoExtension
