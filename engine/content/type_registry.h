/*
 * Builds the description of a C++ type from templates and stores it through the non-template Add
 * and AddEnum. The component, data and struct templates ask Add for a record and fill it only when
 * it is fresh, by running the type's Reflect; components and data assets also get a factory and a
 * cast.
 */
#pragma once
// The process-wide table of reflected types: components and data assets by the names content
// files give them in "$type", plain records used as fields, and enums by value names.
// Registering a type again is harmless.
//
//   TypeRegistry::RegisterComponent<PlayerZ>("PlayerZ");
//   TypeRegistry::RegisterData<ListWorldDataZ>("ListWorldDataZ");
//   TypeRegistry::RegisterEnum<ActionType>("ActionType", {{"None", 0}, {"Jump", 1}});
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/content/type_info.h"
#include "engine/core/component.h"

namespace engine {

class TypeRegistry {
 public:
  using EnumValues = std::initializer_list<std::pair<std::string_view, int64_t>>;

  template <class T>
  static const TypeInfo& RegisterComponent(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto [info, fresh] = Add(name, TypeKind::Component, typeid(T));
    if (fresh) {
      info->createComponent = +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      // Reflector casts this void* straight back to T*, so it must be made from a T*: with several
      // base classes the Component part may sit at another address.
      info->componentObject = +[](Component* c) -> void* { return static_cast<T*>(c); };
      // A T that overrides Update and FixedUpdate, but not LateUpdate, gets 1 | 4 = 5.
      info->phases = PhasesOf<T>();
      ReflectInto<T>(*info);
    }
    return *info;
  }

  template <class T>
  static const TypeInfo& RegisterData(std::string_view name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from engine::DataAsset");
    auto [info, fresh] = Add(name, TypeKind::Data, typeid(T));
    if (fresh) {
      info->createData = +[]() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
      info->dataObject = +[](DataAsset* a) -> void* { return static_cast<T*>(a); };
      ReflectInto<T>(*info);
    }
    return *info;
  }

  // `name` is only for messages; without one the C++ name is used.
  template <class T>
  static const TypeInfo& RegisterStruct(std::string_view name = {}) {
    auto [info, fresh] = Add(name, TypeKind::Struct, typeid(T));
    if (fresh) ReflectInto<T>(*info);
    return *info;
  }

  template <class E>
  static const EnumInfo& RegisterEnum(std::string_view name, EnumValues values) {
    static_assert(std::is_enum_v<E>);
    using U = std::underlying_type_t<E>;
    // JSON integers are held as int64_t, so a larger maximum is capped: an enum over uint64_t gets
    // the int64_t maximum, one over uint8_t keeps 255.
    const int64_t max = static_cast<uint64_t>(std::numeric_limits<U>::max()) >
                                static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                            ? std::numeric_limits<int64_t>::max()
                            : static_cast<int64_t>(std::numeric_limits<U>::max());
    return AddEnum(name, typeid(E), values, static_cast<int64_t>(std::numeric_limits<U>::min()),
                   max);
  }

  static const TypeInfo* FindComponent(std::string_view name);
  static const TypeInfo* FindData(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static const EnumInfo* FindEnum(std::type_index type);

 private:
  struct Added {
    TypeInfo* info;
    bool fresh;
  };
  static Added Add(std::string_view name, TypeKind kind, std::type_index type);
  static const EnumInfo& AddEnum(std::string_view name, std::type_index type, EnumValues values,
                                 int64_t min, int64_t max);

  template <class T>
  static void ReflectInto(TypeInfo& info) {
    Reflector<T> r(info);
    // An inherited Reflect takes the base's Reflector, so this call does not compile for T
    // although the name exists. The else branch then stops the build, where T's own fields would
    // otherwise be missed. A type with no Reflect at all is accepted and has no fields.
    if constexpr (requires { T::Reflect(r); })
      T::Reflect(r);
    else
      static_assert(
          !requires { &T::Reflect; },
          "this type inherits Reflect: give it its own, starting with r.Base<...>()");
  }
};

// Registers T on the first call and keeps the reference, so later calls skip the table lookup.
template <class T>
const TypeInfo& StructTypeInfo() {
  static const TypeInfo& info = TypeRegistry::RegisterStruct<T>();
  return info;
}

}  // namespace engine
