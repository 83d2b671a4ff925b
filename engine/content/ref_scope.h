#pragma once
// The objects of one scene or template by their file-local ids, and the references to them
// waiting until the whole file is built.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// Points the reference at `slot` to `target`; returns what is missing ("" when it worked).
using RefAssignFn = std::string (*)(void* slot, GameObject& target);

class RefScope {
 public:
  // `noun` names the file kind in messages: "scene" or "template".
  explicit RefScope(const char* noun) : noun_(noun) {}

  // False when the id is taken.
  bool AddObject(int64_t id, GameObject* object) { return ids_.emplace(id, object).second; }
  void Defer(void* slot, RefAssignFn assign, int64_t id, std::string path, const std::string& file,
             std::string pointer);
  // Throws ContentError for the first reference that does not resolve.
  void Resolve();

 private:
  struct Pending {
    void* slot;
    RefAssignFn assign;
    int64_t id;
    std::string path;
    const std::string* file;
    std::string pointer;
  };
  const char* noun_;
  std::unordered_map<int64_t, GameObject*> ids_;
  std::vector<Pending> pending_;
};

}  // namespace engine
