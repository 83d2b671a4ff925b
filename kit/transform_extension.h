#pragma once
// Transform conveniences. Searches walk the descendants depth first (the root itself excluded).
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace KeltoExtension::TransformExtension {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Replace one component, keep the others.
void SetPositionX(Transform& t, float v);
void SetPositionY(Transform& t, float v);
void SetPositionZ(Transform& t, float v);
void SetLocalPositionX(Transform& t, float v);
void SetLocalPositionY(Transform& t, float v);
void SetLocalPositionZ(Transform& t, float v);
void SetLocalScaleX(Transform& t, float v);
void SetLocalScaleY(Transform& t, float v);
void SetLocalScaleZ(Transform& t, float v);
void SetEulerAngleX(Transform& t, float v);
void SetEulerAngleY(Transform& t, float v);
void SetEulerAngleZ(Transform& t, float v);
void SetLocalEulerAngleX(Transform& t, float v);
void SetLocalEulerAngleY(Transform& t, float v);
void SetLocalEulerAngleZ(Transform& t, float v);

// By exact name, by any of several names, or by a part of the name; hidden objects are searched
// unless `includeInactive` is false.
Transform* FindObjectByName(const Transform& root, std::string_view name,
                            bool includeInactive = true);
Transform* FindObjectByName(const Transform& root, std::span<const std::string> names,
                            bool includeInactive = true);
std::vector<Transform*> FindObjectsByName(const Transform& root, std::string_view name,
                                          bool includeInactive = true);
std::vector<Transform*> FindObjectsByName(const Transform& root, std::span<const std::string> names,
                                          bool includeInactive = true);
Transform* FindObjectByNameContain(const Transform& root, std::string_view part,
                                   bool includeInactive = true);
std::vector<Transform*> FindObjectsByNameContain(const Transform& root, std::string_view part,
                                                 bool includeInactive = true);
GameObject* FindObjectWithTag(const Transform& root, std::string_view tag);
std::vector<GameObject*> FindObjectsWithTag(const Transform& root, std::string_view tag);
std::vector<Transform*> FindTransformsWithTag(const Transform& root, std::string_view tag);

// Direct children only.
std::vector<Transform*> ChildsList(const Transform& t);
std::queue<Transform*> ChildsQueue(const Transform& t);
// Children whose own active flag is set.
std::vector<Transform*> ActiveChilds(const Transform& t);

std::vector<Vector3> ToVectors(std::span<Transform* const> transforms);
std::vector<Transform*> ToTransforms(std::span<GameObject* const> objects);

bool IsInRange(const Transform& a, const Transform& b, float range);
std::vector<Transform*> InRange(std::span<Transform* const> list, const Vector3& center,
                                float range);
std::vector<Transform*> OutRange(std::span<Transform* const> list, const Vector3& center,
                                 float range);
// Null for an empty list.
Transform* Nearest(std::span<Transform* const> list, const Vector3& point);
Transform* Furthest(std::span<Transform* const> list, const Vector3& point);

// Turns about the vertical axis only, so a character stays upright; nothing happens when the
// point is straight above or below.
void CharacterLook(Transform& t, const Vector3& point);
engine::Quaternion GetCharacterLookRotation(const Vector3& from, const Vector3& point);

// The corner-to-corner length of the mesh path from `t` to `destination` (0 with none).
float TotalNavmeshPathMagnitude(const Transform& t, const Vector3& destination,
                                float sampleDistance);

}  // namespace KeltoExtension::TransformExtension
