// The jumper bot on small courses with the game's character model: jumped links, wall and
// ladder climbs, the animation it shows, its probes, and climbs cut short by the pool.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/content.h"
#include "engine/physics/physics.h"
#include "game/bots/climb_link.h"
#include "game/bots/jumper_bot_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/register_types.h"
#include "tests/game/bots/bot_fixture.h"

namespace engine::test {
namespace {

using NPBot::ClimbLink;
using NPBot::ClimbLinkType;
using NPBot::JumperBotZ;

class JumperBotTest : public BotTest {
 public:
  // The types and the content root are set up here because Rival loads its skin by a path relative
  // to that root.
  JumperBotTest() {
    RegisterAllTypes();
    content.SetRoot(BOT_CONTENT);
  }

  // Builds on Bot, so the agent, jump settings and speed come from there and this adds only the
  // body. The graphic is a child object, and it is handed to the bot before the skin gives it a
  // model.
  JumperBotZ* Rival(Vector3 feet, const std::string& name = "Rival") {
    NPBot::AgentController* c = Bot(feet);
    c->gameObject().SetName(name);
    GameObject* g = GameObject::Create("Graphic", &c->transform());
    auto* graphic = g->AddComponent<CharacterGraphicZ>();
    auto* bot = c->gameObject().AddComponent<JumperBotZ>();
    bot->graphic = graphic;
    graphic->ChangeModel(content.Load<SkinDataZ>("Datas/Skins/skin_blue"));
    return bot;
  }

  // Reads the animator itself, so it works only after Rival has put a model on the graphic, and it
  // lags a changed flag until a frame has run.
  static AnimationState Shown(const JumperBotZ& bot) {
    return bot.graphic->Model->animator->CurrentState();
  }

  // A floor at y 0 (x < 0) and a ledge 2 m up (x > 0.5), with a link climbing the wall.
  NavMeshLink* Wall(ClimbLinkType type) {
    Block("Low", -10, 0, -4, 4);
    Block("High", 0.5f, 10, -4, 4, 2, 3);
    Surface();
    return ClimbAt(type, 0);
  }
  // The link starts 0.6 before the low floor's edge at x 0 and ends at 1.3, well onto the ledge
  // that begins at 0.5. The climb point lies between them at 0.8, on the ledge's top and turned by
  // 90 degrees to face +x, the way the bot travels. Only z varies, so several climbs can stand
  // side by side on one wall.
  NavMeshLink* ClimbAt(ClimbLinkType type, float z) {
    NavMeshLink* link = Link({-0.6f, 0, z}, {1.3f, 2, z}, false);
    GameObject* top = GameObject::Create("Climb Point");
    top->transform().SetPositionAndRotation({0.8f, 2, z}, math::Euler(Vector3(0, 90, 0)));
    auto* climb = link->gameObject().AddComponent<ClimbLink>();
    climb->ClimbType = type;
    climb->ClimbPoint = &top->transform();
    return link;
  }

  Content& content = engine.Get<Content>();
};

TEST_F(JumperBotTest, PlainLinkIsJumpedShowingAFall) {
  Gap(0.5f);
  JumperBotZ* bot = Rival({-5, 0, 0});
  // Starts at a value the link does not give, so reading 0.5 later proves that the event ran and
  // carried the link's bonus.
  float bonus = -1;
  Subscription s = bot->controller->OnStartJump.Subscribe([&bonus](float b) { bonus = b; });
  Frames(1);
  bot->controller->SetDestination({5, 0, 0});
  // Stops on the first jumping frame, because the checks that follow are about the middle of the
  // jump. The walk from -5 to the link at -1.2 takes about 1.3 s at speed 3, and 300 frames of
  // 0.02 s allow 6 s.
  for (int i = 0; i < 300 && !bot->controller->isJumping(); ++i) Frames(1);
  ASSERT_TRUE(bot->controller->isJumping());
  Frames(2);
  EXPECT_EQ(Shown(*bot), AnimationState::Falling);
  EXPECT_FLOAT_EQ(bonus, 0.5f);
  EXPECT_FALSE(bot->isDoingOffMeshLink) << "a jump, not a climb";
  Frames(200);
  EXPECT_TRUE(Near(bot->transform().position(), {5, 0, 0}, 0.3f));
  EXPECT_EQ(Shown(*bot), AnimationState::Locomotion);
}

// Climbs from the floor to the ledge; the states shown while climbing.
struct ClimbRun {
  // Both flags only ever turn on during a run, so they tell whether something happened at all, not
  // whether it still holds at the end.
  bool climbed = false, jumped = false;
  std::set<AnimationState> seen;
};

class ClimbTest : public JumperBotTest, public ::testing::WithParamInterface<ClimbLinkType> {};

TEST_P(ClimbTest, ClimbsUpToTheLedge) {
  const bool ladder = GetParam() == ClimbLinkType::Lader;
  Wall(GetParam());
  JumperBotZ* bot = Rival({-5, 0, 0});
  Frames(1);
  bot->controller->SetDestination({6, 2, 0});
  ClimbRun run;
  // Runs all 600 frames instead of stopping at the ledge, so that the same loop covers the walk,
  // the climb and coming to rest at the goal.
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    if (bot->isDoingOffMeshLink) {
      run.climbed = true;
      run.seen.insert(Shown(*bot));
      EXPECT_EQ(bot->graphic->speed, 1) << "climbing counts as moving";
    }
    // Sampled outside the climbing branch, so a jump anywhere on the way would be noticed, also
    // one before or after the climb.
    run.jumped |= bot->controller->isJumping();
  }
  EXPECT_TRUE(run.climbed);
  EXPECT_FALSE(run.jumped);
  // The ladder shows its own state: the per-frame state (a fall, mid-link) does not override it.
  EXPECT_EQ(run.seen.count(AnimationState::ClimbLadder), ladder ? 1u : 0u);
  // A normal climb must show the fall at some point, while a ladder climb must not show it even
  // for one frame. The set keeps each state once, so the counts can only be 0 or 1.
  EXPECT_EQ(run.seen.count(AnimationState::Falling), ladder ? 0u : 1u) << "the leap to the wall";
  EXPECT_TRUE(Near(bot->transform().position(), {6, 2, 0}, 0.3f));
  EXPECT_EQ(bot->graphic->speed, 0) << "at rest, not climbing";
}

INSTANTIATE_TEST_SUITE_P(Links, ClimbTest,
                         ::testing::Values(ClimbLinkType::Normal, ClimbLinkType::Lader));

TEST_F(JumperBotTest, RecyclingAClimberKillsItsClimbOnly) {
  Block("Low", -10, 0, -4, 4);
  Block("High", 0.5f, 10, -4, 4, 2, 3);
  Surface();
  // The two ladders are 5 apart in z, so each bot has its own link straight ahead and the climbs
  // can overlap in time.
  ClimbAt(ClimbLinkType::Lader, -2.5f);
  ClimbAt(ClimbLinkType::Lader, 2.5f);
  JumperBotZ* a = Rival({-5, 0, -2.5f}, "A");
  JumperBotZ* b = Rival({-5, 0, 2.5f}, "B");
  Frames(1);
  a->controller->SetDestination({6, 2, -2.5f});
  b->controller->SetDestination({6, 2, 2.5f});
  // Waits for a frame in which both are climbing. The loop also ends at its limit, so the
  // assertion after it is what tells the two endings apart.
  for (int i = 0; i < 400 && !(a->isDoingOffMeshLink && b->isDoingOffMeshLink); ++i) Frames(1);
  ASSERT_TRUE(a->isDoingOffMeshLink && b->isDoingOffMeshLink);
  // Tweens are killed by id, so a shared id would let the recycling of one bot stop the other in
  // the middle of its wall.
  EXPECT_NE(a->ClimbTweenID(), b->ClimbTweenID());
  a->Recycle();
  EXPECT_FALSE(a->isDoingOffMeshLink);
  // The result is the number of tweens killed now, and 0 means that none was left under this id.
  EXPECT_EQ(tweens.KillById(a->ClimbTweenID()), 0) << "its tweens died with the recycle";
  Frames(400);
  EXPECT_TRUE(Near(b->transform().position(), {6, 2, 2.5f}, 0.3f)) << "the other climbed on";
}

TEST_F(JumperBotTest, ProbesFindGroundBelowAndWallsAhead) {
  Block("Floor", -10, 10, -4, 4);
  Block("Wall", 3, 4, -4, 4, 3, 3);
  Physics& physics = engine.Get<Physics>();
  JumperBotZ* bot = Rival({0, 0, 0});
  bot->groundCastRadius = 0.3f;
  bot->groundCheckDistance = 0.2f;
  bot->frontCheckDistance = 0.5f;
  struct Case {
    Vector3 feet;
    float yaw, fallSpeed;
    bool ground, front;
  };
  // The same height of 1.0 is missed at fall speed 0 and reached at -0.6, so the speed alone
  // lengthens the ground probe. At x 2.4 the wall's face at 3 is 0.6 away, more than
  // frontCheckDistance, so the expected hit depends on more than that distance measured from the
  // feet. Turning the yaw from 90 to -90 at the same spot must lose the wall but keep the ground.
  const Case cases[] = {
      {{0, 0.1f, 0}, 90, 0, true, false},    // standing, open ahead
      {{0, 1.0f, 0}, 90, 0, false, false},   // in the air
      {{0, 1.0f, 0}, 90, -0.6f, true, false},  // a fast fall reaches further
      {{2.4f, 0.1f, 0}, 90, 0, true, true},  // facing the wall
      {{2.4f, 0.1f, 0}, -90, 0, true, false},  // its back to the wall
  };
  for (const Case& c : cases) {
    bot->transform().SetPositionAndRotation(c.feet, math::Euler(Vector3(0, c.yaw, 0)));
    // No frame runs in this test, so the blocks and the moved bot have to be brought into the
    // physics by hand before the casts.
    physics.SyncTransforms();
    RaycastHit hit;
    EXPECT_EQ(bot->CheckGround(hit, c.fallSpeed), c.ground) << c.feet.x << " " << c.feet.y;
    EXPECT_EQ(bot->CheckFront(hit), c.front) << c.feet.x << " " << c.yaw;
  }
}

TEST_F(JumperBotTest, StateFollowsLifeAndSuicide) {
  Block("Floor", -10, 10, -4, 4);
  Surface();
  JumperBotZ* bot = Rival({0, 0, 0});
  Frames(1);
  EXPECT_EQ(bot->BotState(), AnimationState::Locomotion);
  // BotState is computed on the call, so no frame is needed between these changes. While
  // suiciding, IsFalling decides: a bot that is not falling still shows locomotion.
  bot->IsSuiciding = true;
  bot->IsFalling = true;
  EXPECT_EQ(bot->BotState(), AnimationState::Falling);
  bot->IsFalling = false;
  EXPECT_EQ(bot->BotState(), AnimationState::Locomotion);
  bot->isAlive = false;
  // Unlike BotState, the animator and the graphic's speed follow the death only when a frame
  // updates them.
  Frames(1);
  EXPECT_EQ(Shown(*bot), AnimationState::Dead);
  EXPECT_EQ(bot->graphic->speed, 0);
  bot->isGoingBack = true;
  bot->OnCompleteTarget();
  EXPECT_FALSE(bot->isGoingBack);
}

}  // namespace
}  // namespace engine::test
