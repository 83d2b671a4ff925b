/*
 * Checks which colliders the scene queries find and what they report, in a small world laid out
 * along +x. The base fixture places a trigger volume and a solid wall; the filter fixture adds a
 * ledge under the wall. A table drives the filter tests: FilterOf turns a row into a QueryFilter
 * by finding objects by name, RunQuery sets the global trigger switch, runs one query and reduces
 * its result to a name, and the test compares that with the row. The other tests add objects of
 * their own and check distances, normals, order, scaling and mesh faces directly.
 */
#include <functional>
#include <ostream>

#include "engine/core/layers.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using Q = QueryTriggerInteraction;

constexpr int kSolidLayer = 8, kTriggerLayer = 9;
// A layer mask has one bit per layer number: layer 8 gives 256 and layer 9 gives 512, so the two
// masks never overlap.
constexpr int kSolid = 1 << kSolidLayer, kTrigger = 1 << kTriggerLayer;

// Along +x from the origin: a trigger volume at x = 3, then a solid wall at x = 6.
class QueryTest : public PhysicsTest {
 public:
  void SetUp() override {
    // One unit thick around x = 3, so its near face is at x = 2.5; the wall's near face is at 5.5.
    // The distances expected below come from these faces, so moving either box changes them.
    Box("Volume", {3, 0, 0}, {1, 2, 2}, true, kTriggerLayer);
    Box("Wall", {6, 0, 0}, {1, 2, 2}, false, kSolidLayer);
    Frames(1);
  }
};

enum class Kind { Ray, Sphere, Capsule, Overlap };
// What the filter passes over, by name: the volume's collider, or the wall and what hangs under
// it (a ledge child in front of the volume).
enum class Skip { Nothing, VolumeCollider, WallHierarchy, LedgeHierarchy };

// One row of the filter table. It holds only plain values and names because the rows are made
// while the tests are being registered, before a fixture has built any objects to point to.
struct QueryCase {
  Kind kind;
  int mask;
  Q triggers;
  bool globalHitsTriggers;
  Skip skip;
  const char* expected;  // the nearest collider found, "" for none
  // GoogleTest finds this by argument-dependent lookup and prints a failing row with it.
  friend void PrintTo(const QueryCase& q, std::ostream* os) {
    *os << "mask " << q.mask << ", triggers " << static_cast<int>(q.triggers) << ", global "
        << q.globalHitsTriggers << ", skip " << static_cast<int>(q.skip);
  }
};

std::string KindName(Kind k) {
  switch (k) {
    case Kind::Ray:
      return "Ray";
    case Kind::Sphere:
      return "Sphere";
    case Kind::Capsule:
      return "Capsule";
    case Kind::Overlap:
      return "Overlap";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

// Must run after SetUp, since it looks its objects up by name and uses the result without a null
// check. The ledge exists only under QueryFilterTest, so LedgeHierarchy works only there.
QueryFilter FilterOf(const QueryCase& c) {
  QueryFilter f{.layerMask = c.mask, .triggers = c.triggers};
  switch (c.skip) {
    case Skip::Nothing:
      break;
    case Skip::VolumeCollider:
      f.ignoreCollider = GameObject::Find("Volume")->GetComponent<Collider>();
      break;
    case Skip::WallHierarchy:
      f.ignoreHierarchy = &GameObject::Find("Wall")->transform();
      break;
    case Skip::LedgeHierarchy:
      f.ignoreHierarchy = &GameObject::Find("Ledge")->transform();
      break;
  }
  return f;
}

std::string RunQuery(Physics& physics, const QueryCase& c) {
  // Set for every case, so a row never depends on the engine's default or on an earlier row. Only
  // rows with UseGlobal should feel it: Collide still finds the volume with the switch off, and
  // Ignore still misses it with the switch on.
  physics.SetQueriesHitTriggers(c.globalHitsTriggers);
  const QueryFilter filter = FilterOf(c);
  RaycastHit hit;
  const Vector3 right(1, 0, 0);
  bool found = false;
  switch (c.kind) {
    case Kind::Ray:
      found = physics.Raycast({0, 0, 0}, right, hit, 20, filter);
      break;
    case Kind::Sphere:
      found = physics.SphereCast({0, 0, 0}, 0.4f, right, hit, 20, filter);
      break;
    case Kind::Capsule:
      found = physics.CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.4f, right, hit, 20, filter);
      break;
    case Kind::Overlap: {
      // Touches all three; reports the nearest one it may.
      std::vector<Collider*> out;
      physics.OverlapSphere({4.5f, 0, 0}, 1.2f, out, filter);
      std::string nearest;
      // The nearest is picked by the x of each object's centre, so the test does not rely on the
      // order in which OverlapSphere lists its results. With both found, 3 beats 6 and the volume
      // wins; with none, the name stays empty.
      float best = 1e9f;
      for (Collider* col : out)
        if (const float x = col->transform().position().x; x < best) {
          best = x;
          nearest = col->gameObject().name();
        }
      const bool any = physics.CheckSphere({4.5f, 0, 0}, 1.2f, filter);
      EXPECT_EQ(any, !out.empty()) << "CheckSphere agrees with OverlapSphere";
      return nearest;
    }
  }
  // The hit is read only after a success, as a miss leaves no collider to name.
  return found ? hit.collider->gameObject().name() : "";
}

class QueryFilterTest : public QueryTest, public ::testing::WithParamInterface<QueryCase> {
 public:
  void SetUp() override {
    // The wall has to exist first, because the ledge is hung under it.
    QueryTest::SetUp();
    // Thin, low and just in front of the volume, so only the ray and the casts along y = 0
    // meet it first; a child of the wall.
    GameObject* ledge = Box("Ledge", {2.2f, 0, 0}, {0.2f, 0.2f, 0.2f}, false, kSolidLayer);
    // The ledge is placed in world space before it gets its parent, and the rows that expect it
    // need it to stay at x = 2.2. Taken as an offset from the wall, the same numbers would put it
    // at 8.2, behind everything.
    ledge->transform().SetParent(&GameObject::Find("Wall")->transform(), true);
    Frames(1);
  }
};

TEST_P(QueryFilterTest, HonoursTheMaskTheTriggerSwitchAndWhatItPassesOver) {
  // RunQuery returns a std::string, so this compares text and not pointers; a row that expects no
  // hit has "" on both sides.
  EXPECT_EQ(RunQuery(physics, GetParam()), GetParam().expected);
}

// Builds 13 rows for each of the three casts and 10 for the overlap, 49 in all. The index in a
// test's name counts through them in this order: Ray_0 to Ray_12, Sphere_13 to Sphere_25,
// Capsule_26 to Capsule_38, then Overlap_39 onwards.
std::vector<QueryCase> AllCases() {
  std::vector<QueryCase> cases;
  for (Kind k : {Kind::Ray, Kind::Sphere, Kind::Capsule}) {
    // Most rows skip the ledge, which would otherwise stop the cast before the volume.
    // Neighbouring rows then change little at a time: the second and third differ only in the
    // global switch, which moves the answer from the volume to the wall behind it.
    const QueryCase table[] = {
        {k, Physics::kAllLayers, Q::UseGlobal, true, Skip::Nothing, "Ledge"},
        {k, Physics::kAllLayers, Q::UseGlobal, true, Skip::LedgeHierarchy, "Volume"},
        {k, Physics::kAllLayers, Q::UseGlobal, false, Skip::LedgeHierarchy, "Wall"},
        {k, Physics::kAllLayers, Q::Ignore, true, Skip::LedgeHierarchy, "Wall"},
        {k, Physics::kAllLayers, Q::Collide, false, Skip::LedgeHierarchy, "Volume"},
        {k, kSolid, Q::Collide, true, Skip::LedgeHierarchy, "Wall"},
        {k, kTrigger, Q::Collide, true, Skip::Nothing, "Volume"},
        {k, kTrigger, Q::Ignore, true, Skip::Nothing, ""},
        {k, 0, Q::Collide, true, Skip::Nothing, ""},
        // The wall's hierarchy holds the wall and its ledge; the volume is passed by name.
        {k, Physics::kAllLayers, Q::Collide, true, Skip::WallHierarchy, "Volume"},
        {k, Physics::kAllLayers, Q::Ignore, true, Skip::WallHierarchy, ""},
        {k, Physics::kAllLayers, Q::Collide, true, Skip::VolumeCollider, "Ledge"},
        {k, kTrigger, Q::Collide, true, Skip::VolumeCollider, ""},
    };
    cases.insert(cases.end(), std::begin(table), std::end(table));
  }
  // The overlap sphere at x = 4.5 touches the volume and the wall, not the ledge.
  const QueryCase overlaps[] = {
      {Kind::Overlap, Physics::kAllLayers, Q::UseGlobal, true, Skip::Nothing, "Volume"},
      {Kind::Overlap, Physics::kAllLayers, Q::UseGlobal, false, Skip::Nothing, "Wall"},
      {Kind::Overlap, Physics::kAllLayers, Q::Ignore, true, Skip::Nothing, "Wall"},
      {Kind::Overlap, Physics::kAllLayers, Q::Collide, false, Skip::Nothing, "Volume"},
      {Kind::Overlap, kSolid, Q::Collide, true, Skip::Nothing, "Wall"},
      {Kind::Overlap, kTrigger, Q::Ignore, true, Skip::Nothing, ""},
      {Kind::Overlap, 0, Q::Collide, true, Skip::Nothing, ""},
      {Kind::Overlap, Physics::kAllLayers, Q::Collide, true, Skip::VolumeCollider, "Wall"},
      {Kind::Overlap, Physics::kAllLayers, Q::Ignore, true, Skip::WallHierarchy, ""},
      {Kind::Overlap, Physics::kAllLayers, Q::Collide, true, Skip::LedgeHierarchy, "Volume"},
  };
  cases.insert(cases.end(), std::begin(overlaps), std::end(overlaps));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, QueryFilterTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& test) {
                           // Names must be unique within the suite, and several rows share a kind,
                           // so the index is added.
                           return KindName(test.param.kind) + "_" + std::to_string(test.index);
                         });

// A cast that starts inside its caster's own capsule, as a camera behind a character does,
// sees past it when the filter passes over the caster, and still sees what lies beyond.
TEST_F(QueryTest, CastsFromInsideTheirCasterSeePastIt) {
  GameObject* caster = GameObject::Create("Caster");
  caster->AddComponent<CapsuleCollider>();
  // The hand reaches from x = 0.4 to 0.8, in the path of the casts, and is a child, so it is
  // passed over only if the filter covers the whole hierarchy and not just the caster's own
  // collider.
  GameObject* hand = GameObject::Create("Hand", &caster->transform());
  hand->transform().SetLocalPosition({0.6f, 0, 0});
  hand->AddComponent<SphereCollider>()->SetRadius(0.2f);
  Frames(1);
  // Triggers are ignored too, or the volume at x = 3 would be hit before the wall.
  const QueryFilter solid{.triggers = Q::Ignore, .ignoreHierarchy = &caster->transform()};
  RaycastHit hit;
  ASSERT_TRUE(physics.SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 20, solid));
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall") << "neither the capsule nor its hand";
  // The wall's face at 5.5 less the radius of 0.3.
  EXPECT_NEAR(hit.distance, 5.2f, 0.01f);
  auto all = physics.CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, {1, 0, 0}, 20, solid);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "Wall");
  std::vector<Collider*> out;
  EXPECT_EQ(physics.OverlapSphere({0.5f, 0, 0}, 0.5f, out, solid), 0u);
  EXPECT_EQ(physics.OverlapSphere({0.5f, 0, 0}, 0.5f, out, {.triggers = Q::Ignore}), 2u)
      << "without the filter both of the caster's colliders touch";
}

TEST_F(QueryTest, HitsReportPointNormalDistanceAndCollider) {
  RaycastHit hit;
  // The direction is deliberately not of unit length: the distance must still come back in world
  // units, 5.5, and not in multiples of the vector, which would be 2.75.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {2, 0, 0}, hit, 20, {.triggers = Q::Ignore}));
  EXPECT_TRUE(Near(hit.point, {5.5f, 0, 0}, 1e-3f));
  EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_EQ(hit.transform(), &GameObject::Find("Wall")->transform());
  // The wall has a collider but no body, and a hit on it says so with null.
  EXPECT_EQ(hit.rigidbody(), nullptr);

  // The sphere's centre stops one radius short of the face, 5.5 - 0.5 = 5, while the contact point
  // lies on the face itself.
  ASSERT_TRUE(physics.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 20, {.triggers = Q::Ignore}));
  EXPECT_NEAR(hit.distance, 5.0f, 0.01f) << "how far the sphere travelled";
  EXPECT_NEAR(hit.point.x, 5.5f, 0.01f);

  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, hit, 5.4f, {.triggers = Q::Ignore}))
      << "short of the wall";
  EXPECT_FALSE(physics.Raycast({6, 0, 0}, {1, 0, 0}, hit, 20, {.triggers = Q::Ignore}))
      << "from inside it";
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";
}

TEST_F(QueryTest, AllHitsAreSortedAndReusedWithoutGrowing) {
  Box("Far", {9, 0, 0}, {1, 2, 2});
  Frames(1);
  // No filter is passed, so the trigger volume counts as a hit along with the two solid boxes.
  auto hits = physics.RaycastAll({0, 0, 0}, {1, 0, 0}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Volume");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Wall");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "Far");
  EXPECT_LT(hits[0].distance, hits[1].distance);

  // Each query must return its own hits only: three above, one here, two below. "Far" was made on
  // layer 0, so this mask leaves just the wall.
  auto spheres = physics.SphereCastAll({0, 0, 0}, 0.3f, {1, 0, 0}, 20, {.layerMask = kSolid});
  ASSERT_EQ(spheres.size(), 1u);
  EXPECT_EQ(spheres[0].collider->gameObject().name(), "Wall");
  auto capsules = physics.CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, {1, 0, 0}, 20,
                                         {.triggers = Q::Ignore});
  ASSERT_EQ(capsules.size(), 2u);
  EXPECT_EQ(capsules[1].collider->gameObject().name(), "Far");
}

TEST_F(QueryTest, DisabledCollidersAndInactiveObjectsAreNeverHit) {
  GameObject* wall = GameObject::Find("Wall");
  // No frame is run between these changes and the queries, so enabling, disabling and deactivating
  // must all take effect at once.
  wall->GetComponent<BoxCollider>()->SetEnabled(false);
  RaycastHit hit;
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, hit, 20, {.layerMask = kSolid}));
  wall->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, hit, 20, {.layerMask = kSolid}));
  wall->SetActive(false);
  // Spans x = 5 to 7, which only the wall reaches; the volume ends at 3.5.
  EXPECT_FALSE(physics.CheckSphere({6, 0, 0}, 1));
  std::vector<Collider*> out;
  EXPECT_EQ(physics.OverlapCapsule({6, -1, 0}, {6, 1, 0}, 1, out), 0u);
}

TEST_F(QueryTest, ShapesFollowScaleRotationAndCentre) {
  GameObject* post = Box("Post", {0, 0, 10}, {1, 1, 1});
  post->transform().SetLocalScale({1, 4, 1});
  auto* capsule = post->AddComponent<CapsuleCollider>();
  // The capsule lies along x, so its radius is measured across y and z and takes the larger of
  // those scales, 4. That makes it 2, around a centre at y = 4: the capsule fills y = 2 to 6.
  capsule->SetDirection(CapsuleCollider::kX);
  capsule->SetCenter({0, 1, 0});  // local: 4 up in the world
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 10, 10}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 4 + 0.5f * 4, 1e-3f) << "the capsule's radius grows with y scale";
  // At y = 1.9 the ray passes just under the capsule, which starts at 2, and just inside the box,
  // which ends at 2, so only the box can answer.
  ASSERT_TRUE(physics.Raycast({0.3f, 1.9f, 5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, post->GetComponent<BoxCollider>()) << "the box is 4 tall";
  const Bounds b = post->GetComponent<BoxCollider>()->bounds();
  EXPECT_TRUE(Near(b.min, {-0.5f, -2, 9.5f}, 1e-3f));
  EXPECT_TRUE(Near(b.max, {0.5f, 2, 10.5f}, 1e-3f));

  // The box now reaches 2 to each side in x but only 0.5 up. The capsule's centre swings to 4
  // units off in x, well clear of the ray at x = 0.3.
  post->transform().SetRotation(math::Euler({0, 0, 90}));  // lies along x now
  Frames(1);
  EXPECT_FALSE(physics.Raycast({0.3f, 1.9f, 5}, {0, 0, 1}, hit, 20))
      << "the box no longer reaches y = 1.9";
}

TEST_F(QueryTest, MeshCollidersAreHitOnTheirFrontFaces) {
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform().SetPosition({0, 0, -10});
  ramp->transform().SetLocalScale({2, 2, 2});
  auto* mesh = ramp->AddComponent<MeshCollider>();
  mesh->SetMesh("Primitives/Plane");
  Frames(1);
  RaycastHit hit;
  // At z = -10 the plane is away from the fixture's boxes, which end at z = -1, so an unfiltered
  // ray meets nothing else.
  ASSERT_TRUE(physics.Raycast({3, 5, -10}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, mesh);
  EXPECT_TRUE(Near(hit.normal, {0, 1, 0}, 1e-3f));
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
  EXPECT_FALSE(physics.Raycast({3, -5, -10}, {0, 1, 0}, hit)) << "its back face";
  EXPECT_FALSE(physics.Raycast({12, 5, -10}, {0, -1, 0}, hit)) << "20 wide once scaled";
  EXPECT_TRUE(physics.SphereCast({3, 5, -10}, 0.5f, {0, -1, 0}, hit));
  // The drop of 5 less the sphere's radius of 0.5.
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
  EXPECT_TRUE(physics.CheckSphere({3, 0.2f, -10}, 0.3f));
  EXPECT_THROW(mesh->SetMesh("Meshes/missing.obj"), FatalError) << "a bad path is bad content";
}

// Normals of a mesh scaled unevenly follow the inverse scale, as the surface really leans.
TEST_F(QueryTest, UnevenlyScaledMeshesReportTheirTrueNormals) {
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform().SetPosition({0, 0, 0});
  ramp->transform().SetLocalScale({3, 1.2f, 1});
  auto* mesh = ramp->AddComponent<MeshCollider>();
  mesh->SetMesh("Primitives/Ramp");
  Frames(1);
  // The slope rises 1.2 over 1 along +z: its normal is (0, 1, -1.2) normalised.
  const Vector3 expected = glm::normalize(Vector3(0, 1, -1.2f));
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_TRUE(Near(hit.normal, expected, 1e-3f)) << hit.normal.y << " " << hit.normal.z;
  ASSERT_TRUE(physics.SphereCast({0, 5, 0}, 0.2f, {0, -1, 0}, hit));
  EXPECT_TRUE(Near(hit.normal, expected, 1e-2f)) << hit.normal.y << " " << hit.normal.z;
}

}  // namespace
}  // namespace engine::test
