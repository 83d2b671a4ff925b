/*
 * Collects references while a scene or template is built and points each at its object afterwards,
 * so a reference may name an id that is added later. Resolve looks up the id, follows the optional
 * path below it and lets the assign callback fill the slot.
 */
#include "engine/content/ref_scope.h"

#include "engine/content/content_error.h"
#include "engine/core/game_object.h"

namespace engine {

void RefScope::Defer(void* slot, RefAssignFn assign, int64_t id, std::string path,
                     const std::string& file, std::string pointer) {
  // Only the address of `file` is kept, so that string must outlive Resolve, as must the slot.
  pending_.push_back({slot, assign, id, std::move(path), &file, std::move(pointer)});
}

void RefScope::Resolve() {
  for (const Pending& p : pending_) {
    auto it = ids_.find(p.id);
    if (it == ids_.end())
      throw ContentError(*p.file, p.pointer,
                         "no object with id " + std::to_string(p.id) + " in this " + noun_);
    GameObject* target = it->second;
    if (!p.path.empty()) {
      Transform* t = target->transform().Find(p.path);
      if (!t)
        throw ContentError(
            *p.file, p.pointer,
            "object " + std::to_string(p.id) + " has no descendant \"" + p.path + "\"");
      target = &t->gameObject();
    }
    if (std::string missing = p.assign(p.slot, *target); !missing.empty())
      throw ContentError(*p.file, p.pointer, "\"" + target->name() + "\" has no " + missing);
  }
  pending_.clear();
}

}  // namespace engine
