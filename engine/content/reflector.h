#pragma once
// Lists a type's serialised fields once, in a static function of the type:
//
//   static void Reflect(engine::Reflector<PlayerZ>& r) {
//     r.Base<BaseZ>();  // the base class's fields first
//     r.Field("moveSpeed", &PlayerZ::moveSpeed).Field("target", &PlayerZ::target);
//   }
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/field_reader.h"
#include "engine/content/type_info.h"

namespace engine {

template <class T>
class Reflector {
 public:
  // `adjust` turns the pointer the fields are read through into a T*; empty when it already is one.
  using Adjust = std::function<void*(void*)>;
  explicit Reflector(TypeInfo& info, Adjust adjust = {})
      : info_(info), adjust_(std::move(adjust)) {}

  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Reflector& Base() {
    Reflector<B> base(info_, [outer = adjust_](void* o) -> void* {
      return static_cast<B*>(static_cast<T*>(outer ? outer(o) : o));
    });
    B::Reflect(base);
    return *this;
  }

  template <class M, class C>
  requires(std::is_base_of_v<C, T> &&
           !std::is_function_v<M>) Reflector& Field(std::string_view name, M C::*member) {
    info_.AddField(name,
                   [adjust = adjust_, member](void* o, const nlohmann::json& j, ReadContext& ctx) {
                     T* object = static_cast<T*>(adjust ? adjust(o) : o);
                     ReadValue(object->*member, j, ctx);
                   });
    return *this;
  }

 private:
  TypeInfo& info_;
  Adjust adjust_;
};

}  // namespace engine

#include "engine/content/type_registry.h"
