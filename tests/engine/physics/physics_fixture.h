#pragma once
// Small scenes built in code, stepped by a real engine: one fixed step of 0.02 s per frame, so
// the frame order is the one the game runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/vector_near.h"

namespace engine::test {

constexpr double kStep = 0.02;

// Writes every trigger call its object receives as "enter Name", "stay Name", "exit Name", with
// the frame it came in.
struct TriggerLog : Component {
  std::vector<std::string> calls;
  std::vector<uint64_t> frames;
  void OnTriggerEnter(Collider& c) override { Add("enter ", c); }
  void OnTriggerStay(Collider& c) override { Add("stay ", c); }
  void OnTriggerExit(Collider& c) override { Add("exit ", c); }
  void Add(const char* what, Collider& c) {
    calls.push_back(what + c.gameObject().name());
    frames.push_back(Time::frameCount());
  }
  size_t Count(const std::string& call) const {
    size_t n = 0;
    for (const std::string& s : calls) n += s == call;
    return n;
  }
};

// Moves its controller each frame at `velocity`, with gravity when asked, like a player.
struct Walker : Component {
  Vector3 velocity{0, 0, 0};
  float gravity = 0;
  float fallSpeed = 0;
  CollisionFlags last = CollisionFlags::None;
  void Update() override {
    auto* cc = GetComponent<CharacterController>();
    if (gravity > 0) fallSpeed = cc->isGrounded() ? -1.0f : fallSpeed - gravity * Time::deltaTime();
    last = cc->Move((velocity + Vector3(0, fallSpeed, 0)) * Time::deltaTime());
  }
};

class PhysicsTest : public ::testing::Test {
 public:
  Engine engine{EngineConfig{kStep, 1}};
  Physics& physics = engine.Get<Physics>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kStep);
  }

  GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false,
                  int layer = 0, Vector3 euler = Vector3(0)) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPositionAndRotation(position, math::Euler(euler));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }

  // A floor whose top is at y = 0.
  GameObject* Ground(float halfSize = 50) {
    return Box("Ground", {0, -0.5f, 0}, {2 * halfSize, 1, 2 * halfSize});
  }

  // A controller standing with its feet (not its skin) at `feet`.
  CharacterController* Controller(Vector3 feet, const std::string& name = "Player") {
    GameObject* go = GameObject::Create(name);
    auto* cc = go->AddComponent<CharacterController>();
    go->transform().SetPosition(feet + Vector3(0, cc->height() / 2 + cc->skinWidth(), 0));
    return cc;
  }
};

}  // namespace engine::test
