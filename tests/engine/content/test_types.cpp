/*
 * Registers the test types under the names the fixture files use, and provides lookups that throw
 * when an object is absent. Registration has to come before any load that mentions these names.
 */
#include "tests/engine/content/test_types.h"

namespace engine::test {

// Runs for every ContentTest built, so it depends on a repeated registration being accepted.
void RegisterTestTypes() {
  TypeRegistry::RegisterEnum<Mode>("Mode", {{"Walk", 0}, {"Run", 1}, {"Climb", 2}});
  TypeRegistry::RegisterStruct<Range>("Range");
  TypeRegistry::RegisterData<Item>("Item");
  TypeRegistry::RegisterData<Skin>("Skin");
  TypeRegistry::RegisterData<Hat>("Hat");
  TypeRegistry::RegisterData<Shop>("Shop");
  TypeRegistry::RegisterComponent<Kinds>("Kinds");
  TypeRegistry::RegisterComponent<Mover>("Mover");
  TypeRegistry::RegisterComponent<Lamp>("Lamp");
  TypeRegistry::RegisterComponent<CheckPoint>("CheckPoint");
  TypeRegistry::RegisterComponent<Linker>("Linker");
  TypeRegistry::RegisterComponent<Keeper>("Keeper");
}

GameObject& Named(const char* name) {
  GameObject* g = GameObject::Find(name);
  if (!g) throw std::runtime_error(std::string("no active object named ") + name);
  return *g;
}

// The path is relative to root, with names separated by slashes, as in "Flag/Light".
GameObject& ChildOf(GameObject& root, const char* path) {
  Transform* t = root.transform().Find(path);
  if (!t) throw std::runtime_error(root.name() + " has nothing at " + path);
  return t->gameObject();
}

}  // namespace engine::test
