#pragma once
// Small navigation scenes built in code: static boxes, a surface over them, stepped frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/nav/nav_mesh_modifier.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "tests/support/vector_near.h"

namespace engine::test {

constexpr double kStep = 0.02;

class NavTest : public ::testing::Test {
 public:
  Engine engine{EngineConfig{kStep, 1}};
  Navigation& nav = engine.Get<Navigation>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kStep);
  }

  // A static box whose top is at `top`, spanning x and z as given.
  GameObject* Block(const std::string& name, float x0, float x1, float z0, float z1,
                    float top = 0, float height = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({(x0 + x1) / 2, top - height / 2, (z0 + z1) / 2});
    go->AddComponent<BoxCollider>()->SetSize({x1 - x0, height, z1 - z0});
    go->SetStatic(true);
    return go;
  }

  // Bakes on the next frame.
  NavMeshSurface* Surface() {
    GameObject* go = GameObject::Create("Surface");
    auto* s = go->AddComponent<NavMeshSurface>();
    s->settings.tileSize = 32;  // 6.4 m tiles: the scenes span a few
    return s;
  }

  NavMeshLink* Link(Vector3 start, Vector3 end, bool bidirectional = true) {
    GameObject* go = GameObject::Create("Link");
    go->SetActive(false);  // joins the mesh once, with its ends set
    auto* l = go->AddComponent<NavMeshLink>();
    l->startPoint = start;
    l->endPoint = end;
    l->bidirectional = bidirectional;
    go->SetActive(true);
    return l;
  }

  NavMeshAgent* Agent(Vector3 feet, const std::string& name = "Agent") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(feet);
    return go->AddComponent<NavMeshAgent>();
  }

  NavPathStatus Path(Vector3 from, Vector3 to) {
    path.Clear();
    return nav.CalculatePath(from, to, path);
  }

  float PathLength() const {
    float sum = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
      sum += glm::length(path.corners[i] - path.corners[i - 1]);
    return sum;
  }

  NavPath path;
};

}  // namespace engine::test
