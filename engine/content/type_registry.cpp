/*
 * Keeps the process-wide tables of reflected types and enums, looked up by C++ type or, for
 * components and data, by registered name. Add creates an entry or returns the existing one after
 * checking that the two registrations agree. A ComponentRecorder can listen in and collect the
 * component names passed to Add during its lifetime. Nothing here takes a lock.
 */
#include "engine/content/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/content/component_recorder.h"
#include "engine/core/error.h"

namespace engine {

namespace {

// The vectors own the entries and the maps borrow them. Holding entries by unique_ptr keeps those
// addresses stable when a vector grows.
struct Tables {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::vector<std::unique_ptr<EnumInfo>> enums;
  std::unordered_map<std::type_index, TypeInfo*> byType;
  std::unordered_map<std::type_index, EnumInfo*> enumByType;
  std::map<std::string, TypeInfo*, std::less<>> components, data;
};

Tables& tables() {
  // Built on first use, so registrations that run during static initialisation find the tables
  // ready.
  static Tables t;
  return t;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the raw name when demangling fails. The returned buffer comes from malloc, hence
  // the free below, which accepts null.
  std::string out = status == 0 && name ? name : mangled;
  std::free(name);
  return out;
}

const char* KindName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Component:
      return "component";
    case TypeKind::Data:
      return "data";
    case TypeKind::Struct:
      return "struct";
  }
  return "?";
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

void TypeInfo::AddField(std::string_view fieldName, FieldReadFn read) {
  for (FieldInfo& f : fields)
    if (f.name == fieldName) {
      // Replaces the reader in place, so a re-listed field keeps its original position and the
      // name stays unique.
      f.read = std::move(read);
      return;
    }
  fields.push_back({std::string(fieldName), std::move(read)});
}

std::string TypeNameOf(std::type_index type) {
  if (const TypeInfo* info = TypeRegistry::Find(type)) return info->name;
  if (const EnumInfo* info = TypeRegistry::FindEnum(type)) return info->name;
  return Demangle(type.name());
}

namespace {
// The innermost active recorder's list, or null when none is active.
std::vector<std::string>* recording = nullptr;
}  // namespace

// Saves the previous list so that recorders can nest; they must end in reverse order of creation
// for the right one to be restored.
ComponentRecorder::ComponentRecorder(std::vector<std::string>& names) : previous_(recording) {
  recording = &names;
}
ComponentRecorder::~ComponentRecorder() { recording = previous_; }

TypeRegistry::Added TypeRegistry::Add(std::string_view name, TypeKind kind, std::type_index type) {
  Tables& t = tables();
  // Comes before the lookup, so a component registered earlier is recorded again when Add is
  // repeated.
  if (recording && kind == TypeKind::Component) recording->emplace_back(name);
  if (auto it = t.byType.find(type); it != t.byType.end()) {
    TypeInfo* info = it->second;
    if (info->kind != kind)
      throw FatalError("type " + info->name + " registered as both " + KindName(info->kind) +
                       " and " + KindName(kind));
    // Records registered on first use carry their C++ name until given one.
    if (kind == TypeKind::Struct && !name.empty())
      info->name = std::string(name);
    else if (!name.empty() && info->name != name)
      throw FatalError("type " + info->name + " registered again as " + std::string(name));
    // False tells the caller that the entry already existed.
    return {info, false};
  }
  // Structs have no name table and are found by C++ type alone, so two of them may share a name.
  auto* names = kind == TypeKind::Component ? &t.components
                : kind == TypeKind::Data    ? &t.data
                                            : nullptr;
  // Checked before any insertion, so a name clash leaves the tables as they were.
  if (names && names->count(name))
    throw FatalError(std::string("two ") + KindName(kind) + " types registered as " +
                     std::string(name));
  auto owned = std::make_unique<TypeInfo>(name.empty() ? Demangle(type.name()) : std::string(name),
                                          kind, type);
  TypeInfo* info = owned.get();
  t.types.push_back(std::move(owned));
  t.byType.emplace(type, info);
  if (names) names->emplace(info->name, info);
  return {info, true};
}

const EnumInfo& TypeRegistry::AddEnum(std::string_view name, std::type_index type,
                                      EnumValues values, int64_t min, int64_t max) {
  Tables& t = tables();
  // The first registration wins: a repeat returns it and ignores the new name, values and limits.
  if (auto it = t.enumByType.find(type); it != t.enumByType.end()) return *it->second;
  auto owned = std::make_unique<EnumInfo>();
  owned->name = std::string(name);
  for (auto& [n, v] : values) owned->values.emplace_back(std::string(n), v);
  owned->min = min;
  owned->max = max;
  EnumInfo* info = owned.get();
  t.enums.push_back(std::move(owned));
  t.enumByType.emplace(type, info);
  return *info;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) {
  auto& m = tables().components;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindData(std::string_view name) {
  auto& m = tables().data;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& m = tables().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
  auto& m = tables().enumByType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

}  // namespace engine
