#pragma once
// What the registry knows of a reflected type: its name, how to make one and how to read each
// of its fields from JSON.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class DataAsset;
class ReadContext;

// Reads `value` into the field of `object`, which points at the type the field list belongs to.
using FieldReadFn =
    std::function<void(void* object, const nlohmann::json& value, ReadContext& ctx)>;

struct FieldInfo {
  std::string name;
  FieldReadFn read;
};

enum class TypeKind { Component, Data, Struct };

struct TypeInfo {
  TypeInfo(std::string typeName, TypeKind typeKind, std::type_index cppType)
      : name(std::move(typeName)), kind(typeKind), type(cppType) {}

  std::string name;
  TypeKind kind;
  std::type_index type;
  std::vector<FieldInfo> fields;  // base fields first

  // Components.
  std::unique_ptr<Component> (*createComponent)() = nullptr;
  void* (*componentObject)(Component*) = nullptr;  // the pointer its fields are read through
  uint8_t phases = 0;
  // Data assets.
  std::unique_ptr<DataAsset> (*createData)() = nullptr;
  void* (*dataObject)(DataAsset*) = nullptr;

  const FieldInfo* FindField(std::string_view fieldName) const;
  // A later field of the same name (a subclass re-listing it) replaces the earlier one.
  void AddField(std::string_view fieldName, FieldReadFn read);
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
  int64_t min = 0, max = 0;  // of the underlying type, for integers in JSON
};

// The registered name of a type, or its C++ name when it is not registered.
std::string TypeNameOf(std::type_index type);

}  // namespace engine
