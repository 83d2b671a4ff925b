/*
 * Picks at compile time, from a field's C++ type, how its JSON is checked and stored. ReadValue is
 * the entry point: its branches hand single values to the non-template readers in content_detail,
 * recurse for vector elements, and send reflected records through their field list. References
 * take two steps, as ReadValue queues the address of the Ref and AssignRef fills it later from the
 * target object. A field type that fits no branch stops the build.
 */
#pragma once
// Reads one JSON value into a field of any supported type. Absent fields are never read, so a
// member keeps its constructor default.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/raw_json.h"
#include "engine/content/read_context.h"
#include "engine/content/ref_scope.h"
#include "engine/content/template_ref.h"
#include "engine/content/type_info.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

// The field list of a reflected plain record, registered on first use (type_registry.h).
template <class T>
const TypeInfo& StructTypeInfo();

namespace content_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

// Tests only that the address of a member named Reflect can be taken, not what its signature is.
template <class T>
concept Reflectable = requires {
  &T::Reflect;
};

// Depends on T so that the static_assert using it fires only when ReadValue is instantiated for an
// unsupported type. A plain false could fail for every type.
template <class T>
inline constexpr bool kUnsupported = false;

void ReadBool(bool& out, const nlohmann::json& j, ReadContext& ctx);
int64_t ReadSigned(const nlohmann::json& j, ReadContext& ctx, int64_t min, int64_t max);
uint64_t ReadUnsigned(const nlohmann::json& j, ReadContext& ctx, uint64_t max);
double ReadNumber(const nlohmann::json& j, ReadContext& ctx);
void ReadString(std::string& out, const nlohmann::json& j, ReadContext& ctx);
void ReadFloats(float* out, size_t count, const nlohmann::json& j, ReadContext& ctx);
void ReadQuaternion(Quaternion& out, const nlohmann::json& j, ReadContext& ctx);
void ReadColor(Color& out, const nlohmann::json& j, ReadContext& ctx);
int64_t ReadEnum(const nlohmann::json& j, ReadContext& ctx, std::type_index type);
// Fails for a path string that leaves the content folder.
void CheckInsideRoot(const nlohmann::json& path, ReadContext& ctx);
void ReadTemplateRef(TemplateRef& out, const nlohmann::json& j, ReadContext& ctx);
// The array's length; fails for anything else.
size_t ExpectArray(const nlohmann::json& j, ReadContext& ctx);
// Indexing needs the complete JSON type, and this header includes only its forward declaration, so
// the template code goes through this function.
const nlohmann::json& Element(const nlohmann::json& array, size_t i);
void ReadRawJson(RawJson& out, const nlohmann::json& j);
// Checks the kind of an object reference; false for null.
bool DeferRef(const nlohmann::json& j, ReadContext& ctx, void* slot, RefAssignFn assign);
using AssetTest = bool (*)(const DataAsset*);
DataAsset* ReadAsset(const nlohmann::json& j, ReadContext& ctx, AssetTest isA,
                     std::type_index type);
// Reads every key of `j` but the `reserved` ones into `object` through `type`'s field list.
void ReadFields(void* object, const TypeInfo& type, const nlohmann::json& j, ReadContext& ctx,
                std::initializer_list<std::string_view> reserved = {});

// Second half of reading a Ref, called with the slot that DeferRef stored. `slot` must point at a
// Ref of exactly this T, since void* carries no type to check. Returns an empty string on success,
// or the name of the component type the target lacks, leaving the Ref as it was.
template <class T>
std::string AssignRef(void* slot, GameObject& target) {
  auto& ref = *static_cast<Ref<T>*>(slot);
  if constexpr (std::is_same_v<T, GameObject>) {
    ref = &target;
  } else if constexpr (std::is_same_v<T, Transform>) {
    ref = &target.transform();
  } else {
    T* component = target.GetComponent<T>();
    if (!component) return TypeNameOf(typeid(T));
    ref = component;
  }
  return {};
}

// Gives ReadAsset, which is not a template, a plain function pointer for testing against T.
// Derived types pass, and a null asset does not.
template <class T>
bool IsAsset(const DataAsset* asset) {
  return dynamic_cast<const T*>(asset) != nullptr;
}

}  // namespace content_detail

// The order of the branches matters where one type fits several tests. Failures throw from the
// readers, so a vector or record may be left partly filled.
template <class T>
void ReadValue(T& out, const nlohmann::json& j, ReadContext& ctx) {
  namespace d = content_detail;
  // Must come before the integer branches, because bool counts as an integral type and would then
  // accept 0 and 1 in place of true and false.
  if constexpr (std::is_same_v<T, bool>) {
    d::ReadBool(out, j, ctx);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(d::ReadEnum(j, ctx, typeid(T)));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    // The limits of T go along, so the cast back cannot lose anything: 300 for an int8_t fails as
    // outside [-128, 127].
    out = static_cast<T>(
        d::ReadSigned(j, ctx, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(d::ReadUnsigned(j, ctx, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(d::ReadNumber(j, ctx));
  } else if constexpr (std::is_same_v<T, std::string>) {
    d::ReadString(out, j, ctx);
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                       std::is_same_v<T, Vector4>) {
    // Treats the vector as consecutive floats starting at x; a Vector3 needs an array of exactly 3
    // numbers.
    d::ReadFloats(&out.x, static_cast<size_t>(T::length()), j, ctx);
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    d::ReadQuaternion(out, j, ctx);
  } else if constexpr (std::is_same_v<T, Color>) {
    d::ReadColor(out, j, ctx);
  } else if constexpr (std::is_same_v<T, RawJson>) {
    d::ReadRawJson(out, j);
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    d::ReadTemplateRef(out, j, ctx);
  } else if constexpr (d::IsRef<T>::value) {
    using Target = typename d::IsRef<T>::Target;
    // DeferRef leaves the slot alone for null, so this is what makes a null clear an earlier
    // target.
    out.Reset();
    d::DeferRef(j, ctx, &out, &d::AssignRef<Target>);
  } else if constexpr (std::is_pointer_v<T>) {
    using Asset = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(std::is_base_of_v<DataAsset, Asset>, "pointer fields must point at data assets");
    out = dynamic_cast<Asset*>(d::ReadAsset(j, ctx, &d::IsAsset<Asset>, typeid(Asset)));
  } else if constexpr (d::IsVector<T>::value) {
    using Element = typename T::value_type;
    const size_t size = d::ExpectArray(j, ctx);
    // Sized once before reading, so references into the elements stay put until resolved.
    out.clear();
    // Clearing first makes the elements new ones, so a field absent from the JSON gets its default
    // and not a value from the vector's previous content.
    out.resize(size);
    for (size_t i = 0; i < size; ++i) {
      ReadContext::Segment s(ctx, i);
      if constexpr (std::is_same_v<Element, bool>) {
        // std::vector<bool> packs its bits and hands out proxies, so no bool& can bind to an
        // element; read into a local and copy.
        bool b = false;
        d::ReadBool(b, d::Element(j, i), ctx);
        out[i] = b;
      } else {
        ReadValue(out[i], d::Element(j, i), ctx);
      }
    }
  } else if constexpr (d::Reflectable<T>) {
    // Keys missing from the object leave their members as they are, and unknown keys fail.
    d::ReadFields(&out, StructTypeInfo<T>(), j, ctx);
  } else {
    static_assert(d::kUnsupported<T>, "no JSON reader for this field type");
  }
}

}  // namespace engine
