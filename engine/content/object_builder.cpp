/*
 * Walks scene and template JSON recursively and turns it into a tree of GameObjects. BuildObject
 * handles a plain node and passes a node with a "prefab" member to BuildInstance, which builds the
 * named template through BuildFile and then layers the instance's own changes on top. Every file
 * gets its own RefScope and ReadContext, so ids are collected while its tree grows and references
 * resolve once that tree is complete. Errors leave through the non-returning Fail and Expected,
 * and roots_ then tells the caller what was already made.
 */
#include "engine/content/object_builder.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/content/read_context.h"
#include "engine/content/ref_scope.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"

namespace engine {

namespace {

constexpr std::string_view kObjectKeys[] = {"id",       "name",     "tag",        "layer",
                                            "active",   "static",   "position",   "rotation",
                                            "scale",    "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"prefab",   "id",         "name",      "tag",
                                              "layer",    "active",     "static",    "position",
                                              "rotation", "scale",      "components", "overrides",
                                              "children"};
constexpr std::string_view kOverrideKeys[] = {"name",     "tag",      "layer", "active", "static",
                                              "position", "rotation", "scale", "components"};
constexpr std::string_view kSceneKeys[] = {"objects", "settings"};

template <size_t N>
void CheckKeys(const nlohmann::json& node, ReadContext& ctx, const std::string_view (&allowed)[N],
               std::string_view what) {
  // A misspelt key would otherwise pass unnoticed, since absent members are simply skipped by the
  // readers below.
  for (auto& [key, value] : node.items()) {
    bool known = false;
    for (std::string_view k : allowed) known = known || key == k;
    if (!known) {
      // Extends the pointer so that the message leads to the offending key and not just to its
      // parent.
      ReadContext::Segment s(ctx, key);
      ctx.Fail("unknown key \"" + key + "\" in " + std::string(what));
    }
  }
}

// An absent member gives nullopt, and callers then leave the current value alone. That lets an
// override list just the fields it changes.
template <class T>
std::optional<T> Optional(const nlohmann::json& node, std::string_view key, ReadContext& ctx) {
  const nlohmann::json* member = JsonMember(node, key);
  if (!member) return std::nullopt;
  ReadContext::Segment s(ctx, key);
  T value{};
  ReadValue(value, *member, ctx);
  return value;
}

// A layer by number or by name.
int ReadLayer(const nlohmann::json& j, ReadContext& ctx) {
  // Callers fetch this member with JsonMember instead of Optional, so the pointer segment has to
  // be added here.
  ReadContext::Segment s(ctx, "layer");
  if (j.is_string()) {
    const int layer = Layers::NameToLayer(j.get_ref<const std::string&>());
    if (layer < 0) ctx.Fail("unknown layer \"" + j.get<std::string>() + "\"");
    return layer;
  }
  int layer = 0;
  ReadValue(layer, j, ctx);
  // Both ends are checked: -1 and Layers::kCount itself fail, while Layers::kCount - 1 passes.
  if (layer < 0 || layer >= Layers::kCount) ctx.Fail("expected a layer from 0 to 31, found " + j.dump());
  return layer;
}

void ApplyEnabled(Component& component, const nlohmann::json& fields, ReadContext& ctx) {
  if (auto enabled = Optional<bool>(fields, "enabled", ctx)) component.SetEnabled(*enabled);
}

// Can return a reference because Fail does not return, so info is non-null at the dereference.
const TypeInfo& ComponentType(const std::string& name, ReadContext& ctx) {
  const TypeInfo* info = TypeRegistry::FindComponent(name);
  if (!info) ctx.Fail("unknown component type \"" + name + "\"");
  return *info;
}

// A "Child/Grandchild" path with no empty names.
bool WellFormedPath(std::string_view path) {
  // Rejects "", "/Door" and "Door/"; an empty name in the middle, as in "Door//Handle", is left to
  // the search below.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string_view::npos;
}

}  // namespace

GameObject* ObjectBuilder::BuildTemplate(const Content::Document& doc, Transform* parent) {
  // Must be set before anything is built, because Create compares against it to recognise roots.
  topParent_ = parent;
  return BuildFile(doc, parent, "template");
}

// The top level is a list, not a single object, so this does not go through BuildFile. All the
// objects share one scope, which lets them refer to each other whatever their order in the list.
// Of the two accepted keys, just "objects" is read here.
void ObjectBuilder::BuildScene(const Content::Document& doc) {
  topParent_ = nullptr;
  RefScope scope("scene");
  ReadContext ctx(content_, doc.path, doc.file, &scope, nullptr);
  if (!doc.root.is_object()) ctx.Expected("a scene object {\"objects\": [...]}", doc.root);
  CheckKeys(doc.root, ctx, kSceneKeys, "a scene");
  // Stores the address of the path, not a copy, so the document must stay alive until the matching
  // pop.
  building_.push_back(&doc.path);
  if (const nlohmann::json* objects = JsonMember(doc.root, "objects")) {
    ReadContext::Segment s(ctx, "objects");
    content_detail::ExpectArray(*objects, ctx);
    for (size_t i = 0; i < objects->size(); ++i) {
      ReadContext::Segment e(ctx, i);
      // The null parent equals topParent_, so Create records each of these objects as a root.
      BuildObject((*objects)[i], ctx, nullptr);
    }
  }
  scope.Resolve();
  building_.pop_back();
}

// A fresh scope keeps the ids of a nested template apart from those of the file around it: both
// may use id 1 without a clash. The fresh context likewise starts an empty pointer, so messages
// locate errors within the nested file.
GameObject* ObjectBuilder::BuildFile(const Content::Document& doc, Transform* parent,
                                     const char* noun) {
  RefScope scope(noun);
  ReadContext ctx(content_, doc.path, doc.file, &scope, nullptr);
  building_.push_back(&doc.path);
  GameObject* root = BuildObject(doc.root, ctx, parent);
  // The file's own references resolve before an outer file overrides anything of it.
  scope.Resolve();
  building_.pop_back();
  return root;
}

GameObject* ObjectBuilder::Create(Transform* parent) {
  GameObject* object =
      content_.engine().world().Create("GameObject", parent, scene_, /*placed=*/false);
  // Recorded at once, so a failure in a later step still leaves the root listed for undoing.
  // Descendants get a parent made during this build, which differs from topParent_, and are
  // reached through their root instead.
  if (parent == topParent_) roots_.emplace_back(object);
  return object;
}

GameObject* ObjectBuilder::BuildObject(const nlohmann::json& node, ReadContext& ctx,
                                       Transform* parent) {
  if (!node.is_object()) ctx.Expected("an object", node);
  // Decided before the key check because instances accept a different set of keys, such as
  // "overrides".
  if (JsonMember(node, "prefab")) return BuildInstance(node, ctx, parent);
  CheckKeys(node, ctx, kObjectKeys, "an object");
  GameObject* object = Create(parent);
  AddId(node, ctx, *object);
  ApplyProperties(*object, node, ctx);
  if (const nlohmann::json* it = JsonMember(node, "components")) {
    ReadContext::Segment s(ctx, "components");
    AddComponents(*object, *it, ctx);
  }
  if (const nlohmann::json* it = JsonMember(node, "children")) {
    ReadContext::Segment s(ctx, "children");
    BuildChildren(*object, *it, ctx);
  }
  return object;
}

// The order sets which value wins: the template's own values, then the instance's properties and
// components, then the overrides by path. The instance's children come last, so override paths are
// looked up in the tree the template produced, before those additions exist.
GameObject* ObjectBuilder::BuildInstance(const nlohmann::json& node, ReadContext& ctx,
                                         Transform* parent) {
  CheckKeys(node, ctx, kInstanceKeys, "a prefab instance");
  // The dereference relies on BuildObject having found "prefab", since Optional is empty just when
  // the member is absent.
  std::string path = *Optional<std::string>(node, "prefab", ctx);
  const Content::Document* doc = nullptr;
  {
    ReadContext::Segment s(ctx, "prefab");
    content_detail::CheckInsideRoot(*JsonMember(node, "prefab"), ctx);
    // Stops endless recursion. If A holds B and B names A, building_ is [A, B] when the inner A is
    // reached, and the match fails the build. Two sibling instances of one template are fine,
    // because BuildFile pops the path between them.
    for (const std::string* p : building_)
      if (*p == path) ctx.Fail("\"" + path + "\" contains an instance of itself");
    doc = &content_.Template(path);
  }
  GameObject* root = BuildFile(*doc, parent, "template");
  // Here ctx belongs to the outer file, so this id is how that file refers to the instance. Ids
  // inside the template stayed in the scope that BuildFile has already discarded.
  AddId(node, ctx, *root);
  ApplyProperties(*root, node, ctx);
  if (const nlohmann::json* it = JsonMember(node, "components")) {
    ReadContext::Segment s(ctx, "components");
    OverrideComponents(*root, *it, ctx);
  }
  if (const nlohmann::json* it = JsonMember(node, "overrides")) {
    ReadContext::Segment s(ctx, "overrides");
    if (!it->is_object()) ctx.Expected("an object of \"Child/Path\": overrides", *it);
    for (auto& [target, fields] : it->items()) {
      ReadContext::Segment t(ctx, target);
      // A malformed path skips the lookup and ends in the same error as a path that matches
      // nothing.
      Transform* found = WellFormedPath(target) ? root->transform().Find(target) : nullptr;
      if (!found) ctx.Fail("no object at \"" + target + "\" in " + path);
      if (!fields.is_object()) ctx.Expected("an object", fields);
      CheckKeys(fields, ctx, kOverrideKeys, "an override");
      ApplyProperties(found->gameObject(), fields, ctx);
      if (const nlohmann::json* c = JsonMember(fields, "components")) {
        ReadContext::Segment cs(ctx, "components");
        OverrideComponents(found->gameObject(), *c, ctx);
      }
    }
  }
  if (const nlohmann::json* it = JsonMember(node, "children")) {
    ReadContext::Segment s(ctx, "children");
    BuildChildren(*root, *it, ctx);
  }
  return root;
}

void ObjectBuilder::AddId(const nlohmann::json& node, ReadContext& ctx, GameObject& object) {
  const nlohmann::json* it = JsonMember(node, "id");
  if (!it) return;
  ReadContext::Segment s(ctx, "id");
  int64_t id = 0;
  ReadValue(id, *it, ctx);
  // The scope is used without a null check because BuildScene and BuildFile both create their
  // contexts with one.
  if (!ctx.scope()->AddObject(id, &object)) ctx.Fail("duplicate id " + std::to_string(id));
}

// Serves new objects, instances and path overrides alike, since a property missing from the node
// keeps its present value.
void ObjectBuilder::ApplyProperties(GameObject& object, const nlohmann::json& node,
                                    ReadContext& ctx) {
  if (auto v = Optional<std::string>(node, "name", ctx)) object.SetName(std::move(*v));
  if (auto v = Optional<std::string>(node, "tag", ctx)) object.SetTag(std::move(*v));
  if (const nlohmann::json* layer = JsonMember(node, "layer")) object.SetLayer(ReadLayer(*layer, ctx));
  if (auto v = Optional<bool>(node, "static", ctx)) object.SetStatic(*v);
  if (auto v = Optional<Vector3>(node, "position", ctx)) object.transform().SetLocalPosition(*v);
  if (auto v = Optional<Quaternion>(node, "rotation", ctx)) object.transform().SetLocalRotation(*v);
  if (auto v = Optional<Vector3>(node, "scale", ctx)) object.transform().SetLocalScale(*v);
  // Dormant objects take the flag without running hooks.
  if (auto v = Optional<bool>(node, "active", ctx)) object.SetActive(*v);
}

void ObjectBuilder::AddComponents(GameObject& object, const nlohmann::json& list,
                                  ReadContext& ctx) {
  content_detail::ExpectArray(list, ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    ReadContext::Segment s(ctx, i);
    const nlohmann::json& fields = list[i];
    if (!fields.is_object()) ctx.Expected("a component {\"$type\": ...}", fields);
    const nlohmann::json* type = JsonMember(fields, "$type");
    if (!type) ctx.Fail("missing \"$type\"");
    const TypeInfo* info = nullptr;
    {
      ReadContext::Segment t(ctx, "$type");
      if (!type->is_string()) ctx.Expected("a component type name", *type);
      info = &ComponentType(type->get<std::string>(), ctx);
    }
    // The object takes the component before its fields are read. Deferred references keep raw slot
    // pointers until Resolve, so the component must stay at the same address until then.
    Component* component = object.AddComponent(info->createComponent(), info->phases);
    // componentObject converts the Component pointer to the one the field readers expect. The two
    // listed keys are handled by this method, not by the type's field list.
    content_detail::ReadFields(info->componentObject(component), *info, fields, ctx,
                               {"$type", "enabled"});
    ApplyEnabled(*component, fields, ctx);
  }
}

// Changes components that already exist and adds none. The map is keyed by type name, so it cannot
// tell apart two components of the same type: the first in the object's order is changed.
void ObjectBuilder::OverrideComponents(GameObject& object, const nlohmann::json& map,
                                       ReadContext& ctx) {
  if (!map.is_object()) ctx.Expected("an object of \"TypeName\": fields", map);
  for (auto& [name, fields] : map.items()) {
    ReadContext::Segment s(ctx, name);
    const TypeInfo& info = ComponentType(name, ctx);
    Component* component = nullptr;
    // Compares the exact dynamic type, so naming a base class does not match a component of a
    // derived class.
    for (auto& c : object.components())
      if (std::type_index(typeid(*c)) == info.type) {
        component = c.get();
        break;
      }
    if (!component) ctx.Fail("\"" + object.name() + "\" has no " + name);
    content_detail::ReadFields(info.componentObject(component), info, fields, ctx, {"enabled"});
    ApplyEnabled(*component, fields, ctx);
  }
}

void ObjectBuilder::BuildChildren(GameObject& object, const nlohmann::json& list,
                                  ReadContext& ctx) {
  content_detail::ExpectArray(list, ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    ReadContext::Segment s(ctx, i);
    // Goes back through BuildObject, so a child may itself be a prefab instance.
    BuildObject(list[i], ctx, &object.transform());
  }
}

}  // namespace engine
