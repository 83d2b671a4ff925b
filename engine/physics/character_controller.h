#pragma once
// A capsule moved by code with collide-and-slide: it climbs steps up to `stepOffset`, walks up
// slopes up to `slopeLimit` degrees (steeper ones are walls, and it slides down them when it
// lands on one), keeps `skinWidth` away from what it touches and is pushed out of anything it
// starts inside. It only collides with solid colliders whose layer collides with its own.
//
// The capsule stands upright at the transform's position plus `center` (in local space; (0,0,0)
// by default, so the object's origin is the middle of the capsule). `height` is end to end.
// For queries and triggers it is a capsule collider with its object's tag and layer; trigger
// volumes it enters during Move are reported at the next physics step. While disabled it does
// not move, is not hit and touches no trigger; moving its transform then is a teleport.
//
// Its capsule and the grown capsule its moves sweep live in the physics world's record.
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (set & flag) != CollisionFlags::None;
}

class CharacterController : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  // Moves by `motion` at once (the transform too) and reports what it touched.
  CollisionFlags Move(const Vector3& motion);

  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // Touched ground below on the last Move.
  bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
  // The last Move's actual displacement over the frame's delta time.
  const Vector3& velocity() const { return velocity_; }

  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float s) { stepOffset_ = s < 0 ? 0 : s; }
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float w);
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d) { minMoveDistance_ = d < 0 ? 0 : d; }
  // Off: other controllers and dynamic bodies pass through it (queries and triggers still see it).
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool on) { detectCollisions_ = on; }

  ColliderShape Shape(const Vector3& scale) const override;

  static void Reflect(Reflector<CharacterController>& r) {
    r.Field("center", &CharacterController::center_)
        .Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("stepOffset", &CharacterController::stepOffset_)
        .Field("slopeLimit", &CharacterController::slopeLimit_)
        .Field("skinWidth", &CharacterController::skinWidth_)
        .Field("minMoveDistance", &CharacterController::minMoveDistance_)
        .Field("detectCollisions", &CharacterController::detectCollisions_);
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  bool detectCollisions_ = true;

  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_{0, 0, 0};
};

}  // namespace engine
