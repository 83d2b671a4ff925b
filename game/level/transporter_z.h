#pragma once
// Carriers that set off when the player steps on (lifts, ships), and the volume that sends one
// back. The player rides along through a moving zone on the carrier.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// Waiting (guide shown) until the player enters its trigger, then moving until reset.
class TransporterZ : public engine::Component {
 public:
  engine::Ref<engine::GameObject> guide;  // shown while waiting for the player
  bool isMoved = false;

  static void Reflect(engine::Reflector<TransporterZ>& r) {
    r.Field("guide", &TransporterZ::guide).Field("isMoved", &TransporterZ::isMoved);
  }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  virtual void ResetPosition();
  virtual void Go();
  virtual void Back();

 private:
  void ShowGuide(bool on);
};

// Rides from startPos to destination in timeMove seconds, stepped with the physics so the deck
// and its rider never part.
class LiftZ : public TransporterZ {
 public:
  float timeMove = 0;
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> destination;
  engine::Tween moveTween;

  static void Reflect(engine::Reflector<LiftZ>& r) {
    r.Base<TransporterZ>()
        .Field("timeMove", &LiftZ::timeMove)
        .Field("startPos", &LiftZ::startPos)
        .Field("destination", &LiftZ::destination);
  }

  void OnDestroy() override;
  void ResetPosition() override;
  void Go() override;
};

// Sails its points once at `speed`, turning towards the next point; every revive of the player
// brings it back to the first one.
class ShipZ : public TransporterZ {
 public:
  float speed = 0;
  float rotationSpeed = 0;
  engine::Ref<engine::Transform> movePointParent;  // where designers keep the points
  std::vector<engine::Ref<engine::Transform>> movePoints;  // the first is the resting place
  engine::Tween moveTween;
  engine::Quaternion targetQ{1, 0, 0, 0};
  engine::Ref<engine::Collider> _collider;  // its boarding trigger, off while it sails

  static void Reflect(engine::Reflector<ShipZ>& r) {
    r.Base<TransporterZ>()
        .Field("speed", &ShipZ::speed)
        .Field("rotationSpeed", &ShipZ::rotationSpeed)
        .Field("movePointParent", &ShipZ::movePointParent)
        .Field("movePoints", &ShipZ::movePoints);
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void ResetPosition() override;
  void Go() override;

 private:
  void Move(std::vector<engine::Vector3> path);

  std::vector<engine::Vector3> path_;
};

// Sends its transporter back to its waiting place whenever the player enters.
class TransportReseterZ : public engine::Component {
 public:
  engine::Ref<TransporterZ> transporter;

  static void Reflect(engine::Reflector<TransportReseterZ>& r) {
    r.Field("transporter", &TransportReseterZ::transporter);
  }

  void OnTriggerEnter(engine::Collider& other) override;
};
