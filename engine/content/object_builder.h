#pragma once
// Builds objects from template and scene JSON, dormant, with every reference resolved: the
// caller places the roots so that Awake sees a complete tree.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/document.h"
#include "engine/core/handle.h"

namespace engine {

class GameObject;
class ReadContext;
class Scene;
class Transform;

class ObjectBuilder {
 public:
  ObjectBuilder(Content& content, Scene* scene) : content_(content), scene_(scene) {}

  GameObject* BuildTemplate(const Content::Document& doc, Transform* parent);
  void BuildScene(const Content::Document& doc);
  // Roots made so far, for undoing a build that failed.
  const std::vector<Ref<GameObject>>& roots() const { return roots_; }

 private:
  GameObject* BuildFile(const Content::Document& doc, Transform* parent, const char* noun);
  GameObject* BuildObject(const nlohmann::json& node, ReadContext& ctx, Transform* parent);
  GameObject* BuildInstance(const nlohmann::json& node, ReadContext& ctx, Transform* parent);
  GameObject* Create(Transform* parent);
  void AddId(const nlohmann::json& node, ReadContext& ctx, GameObject& object);
  void ApplyProperties(GameObject& object, const nlohmann::json& node, ReadContext& ctx);
  void AddComponents(GameObject& object, const nlohmann::json& list, ReadContext& ctx);
  void OverrideComponents(GameObject& object, const nlohmann::json& map, ReadContext& ctx);
  void BuildChildren(GameObject& object, const nlohmann::json& list, ReadContext& ctx);

  Content& content_;
  Scene* scene_;
  Transform* topParent_ = nullptr;
  std::vector<Ref<GameObject>> roots_;
  std::vector<const std::string*> building_;  // template paths being built, innermost last
};

}  // namespace engine
