/*
 * Lets a test lay out a parkour course in a few calls and put rivals on it. The constructor makes
 * the area manager and the roster first, because areas are added to the one and bots read both. A
 * course is a list of areas, each a chain of point groups, and the order in which areas are added
 * gives their stage numbers. Rivals made here report their departure into a shared list, and tests
 * step the world frame by frame until a condition holds. A separate call sets up the camera and
 * canvas for tests that look at names on screen.
 */
#pragma once
// Rivals on small courses: parkour areas built in code from point groups, with the area
// manager and the roster the bots read.
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/bots/area_point_group.h"
#include "game/bots/jumper_bot_z.h"
#include "game/bots/parkour_area.h"
#include "game/bots/parkour_area_manager.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/register_types.h"
#include "gui/widgets/transform_follower.h"
#include "tests/game/bots/bot_fixture.h"

namespace engine::test {

class ParkourTest : public BotTest {
 public:
  ParkourTest() {
    RegisterAllTypes();
    content.SetRoot(BOT_CONTENT);
    GameObject* managers = GameObject::Create("Managers");
    areas = managers->AddComponent<NPBot::ParkourAreaManager>();
    roster = managers->AddComponent<NPBot::ParkourBotManager>();
    // With a single name in the list, a test can predict the name a connected bot gets.
    names.Names = {"Milo"};
    roster->nameDatas = &names;
  }

  // Points keep the order given. The group object stays at the origin, so the positions can be
  // read as world positions.
  NPBot::AreaPointGroup* Group(std::vector<Vector3> points) {
    GameObject* go = GameObject::Create(NPBot::ParkourArea::AreaPointGroupName);
    auto* g = go->AddComponent<NPBot::AreaPointGroup>();
    for (const Vector3& p : points) {
      GameObject* point = GameObject::Create("Point", &go->transform());
      point->SetTag(NPBot::AreaPointGroup::AreaPointTag);
      point->transform().SetPosition(p);
      g->Points.emplace_back(&point->transform());
    }
    return g;
  }

  // An area whose groups follow one another, one point each; added to the manager.
  NPBot::ParkourArea* Area(std::vector<Vector3> route, std::vector<NavMeshLink*> links = {}) {
    GameObject* go = GameObject::Create("Area");
    auto* area = go->AddComponent<NPBot::ParkourArea>();
    NPBot::AreaPointGroup* previous = nullptr;
    // For a route A, B the area starts at A, A leads to B, and B leads nowhere, which ends the
    // room. Tests that want an endless room link the last group back to the first. An empty route
    // leaves FirstPointGroup unset.
    for (const Vector3& p : route) {
      NPBot::AreaPointGroup* g = Group({p});
      if (previous)
        previous->NextGroups.emplace_back(g);
      else
        area->FirstPointGroup = g;
      previous = g;
    }
    for (NavMeshLink* l : links) area->links.emplace_back(l);
    areas->AddArea(area);
    return area;
  }

  NPBot::JumperBotZ* Rival(Vector3 feet, float speed = 4) {
    NPBot::AgentController* c = Bot(feet);
    auto* bot = c->gameObject().AddComponent<NPBot::JumperBotZ>();
    // Both lists get the same single entry, so the speed stays the same however far the bot is
    // from the player's stage.
    bot->HigherConfigs = {{0, 0, speed}};
    bot->LowerConfigs = {{0, 0, speed}};
    bot->timeWaitDisconnect = 0.5f;
    // Adds one entry for each departure, which lets tests count them. The pointers own nothing.
    bot->OnDisconnect = [this](NPBot::ParkourBot* b) { departed.push_back(b); };
    return bot;
  }

  // Frames until `done` holds, at most `limit`; whether it held.
  template <class F>
  bool Until(F done, int limit = 1500) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and once more after the last frame. It may therefore be called limit + 1 times.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // A 1280 x 720 play screen whose followers show the rivals' names, seen by a camera at the
  // origin looking along +z.
  KeltoExtension::GUI::TransformFollowerManager* Screen() {
    // The size goes to the application and to the UI system, and both have to agree for positions
    // seen by the camera to land in the right place on the canvas.
    Application::Current().screenWidth = 1280;
    Application::Current().screenHeight = 720;
    engine.Get<ui::UiSystem>().SetScreenSize({1280, 720});
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    auto* holder = GameObject::Create("Followers", &canvas->transform())
                       ->AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the holder over its whole parent.
    holder->SetAnchorMin({0, 0});
    holder->SetAnchorMax({1, 1});
    holder->SetSizeDelta({0, 0});
    auto* m = GameObject::Create("Followers")
                  ->AddComponent<KeltoExtension::GUI::TransformFollowerManager>();
    m->worldFollowerParent = holder;
    return m;
  }

  Content& content = engine.Get<Content>();
  NPBot::ParkourAreaManager* areas = nullptr;
  NPBot::ParkourBotManager* roster = nullptr;
  NPBot::NameDatas names;
  std::vector<NPBot::ParkourBot*> departed;
};

}  // namespace engine::test
