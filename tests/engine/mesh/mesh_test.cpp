/*
 * Checks the built-in primitive meshes, the OBJ parser and the mesh library that serves both by
 * path. Closed primitives are judged by enclosed volume, bounds and vertex data, so their exact
 * tessellation may change freely within the tolerances. Parser tests pass text straight to
 * ParseObj, while the library test writes a real file under a temporary content root.
 */
#include "engine/mesh/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Enclosed volume by the divergence theorem: positive only when every face winds outwards.
double SignedVolume(const Mesh& m) {
  double v = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vector3 &a = m.positions[m.indices[i]], &b = m.positions[m.indices[i + 1]],
                  &c = m.positions[m.indices[i + 2]];
    // Each triangle forms a tetrahedron with the origin, of signed volume a . (b x c) / 6. Over a
    // closed mesh the parts outside the surface cancel, wherever the origin lies.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

struct PrimitiveCase {
  const char* name;
  double volume;     // analytic; faceted primitives come out a little smaller
  double tolerance;  // relative
  Vector3 min, max;
};

TEST(PrimitivesTest, ClosedOutwardFacingAndSizedAsDocumented) {
  const double pi = 3.14159265358979;
  // With radius 0.5, the capsule is a cylinder of height 1 (pi * 0.25) plus two half spheres (pi /
  // 6), about 1.309 in all. The ramp is half of the unit box.
  const PrimitiveCase cases[] = {
      {"Box", 1.0, 1e-6, {-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}},
      {"Sphere", pi / 6, 0.06, {-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}},
      {"Capsule", pi * 0.25 + pi / 6, 0.03, {-0.5, -1, -0.5}, {0.5, 1, 0.5}},
      {"Cylinder", pi * 0.5, 0.03, {-0.5, -1, -0.5}, {0.5, 1, 0.5}},
      {"Ramp", 0.5, 1e-6, {-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}},
  };
  Engine engine;
  for (const PrimitiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = MeshLibrary::Get().Load(std::string("Primitives/") + c.name);
    // The tolerance is relative, so it is scaled by the volume. A box turned inside out would
    // measure -1 and fail.
    EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * c.tolerance);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(mesh->boundsMin[k], c.min[k], 1e-4);
      EXPECT_NEAR(mesh->boundsMax[k], c.max[k], 1e-4);
    }
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4);
    for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
  }
}

TEST(PrimitivesTest, FlatOnesFaceTheirDocumentedSide) {
  const Mesh plane = primitives::Plane();
  const Mesh quad = primitives::Quad();
  for (const Vector3& n : plane.normals) EXPECT_EQ(n, Vector3(0, 1, 0));
  for (const Vector3& n : quad.normals) EXPECT_EQ(n, Vector3(0, 0, -1));
  EXPECT_EQ(plane.boundsMax, Vector3(5, 0, 5));
}

// The face mixes the index forms: 3//1 leaves out the uv, and -1 counts back from the latest
// vertex, here the fourth.
TEST(ObjTest, PolygonsFanAndCornersAreSharedByTheirIndexTriples) {
  const char* text =
      "# a unit square made of one quad\n"
      "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\r\n"
      "vt 0 0\nvt 1 1\n"
      "vn 0 1 0\n"
      "g floor\n"
      "f 1/1/1 2/2/1 3//1 -1/1/1\n";
  const Mesh m = ParseObj(text, "square.obj");
  EXPECT_EQ(m.positions.size(), 4u);
  // The quad fans out from its first corner into 0 1 2 and 0 2 3. Its four index triples differ,
  // so six indices share four vertices.
  EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(m.uvs[1], glm::vec2(1, 1));
  // The winding of this face would give (0, -1, 0), so this also shows that a normal in the file
  // wins over a computed one.
  EXPECT_EQ(m.normals[3], Vector3(0, 1, 0));
  EXPECT_EQ(m.boundsMax, Vector3(1, 0, 1));
}

TEST(ObjTest, MissingNormalsAreComputed) {
  const Mesh m = ParseObj("v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 3\n", "tri.obj");
  // The normal follows the winding by the right-hand rule: (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
  for (const Vector3& n : m.normals) EXPECT_EQ(n, Vector3(0, 1, 0));
}

// In the second row the face names vertex 4 when only three exist, and the error must point at the
// face's line.
TEST(ObjTest, FaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"v 0 0\n", "line 1"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4"},
      {"v 0 0 0\nv 1 0 0\nf 1 2\n", "at least 3"},
      {"v 0 0 0\nf 1 x 1\n", "bad face index"},
      {"v 0 0 0\n", "no faces"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseObj(c.text, "bad.obj");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.obj"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(MeshLibraryTest, LoadsOncePerPathFromTheContentRoot) {
  // Its own folder: the same binary may run at once as its whole shuffled pass.
  const parkour::testing::TempDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "Meshes");
  std::ofstream(dir / "Meshes/tri.obj") << "v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 3\n";
  Engine engine;
  engine.Get<Content>().SetRoot(dir.string());
  auto& meshes = MeshLibrary::Get();
  auto tri = meshes.Load("Meshes/tri.obj");
  EXPECT_EQ(tri->triangleCount(), 1u);
  // Compares the pointers, not the contents: a second load must hand back the same mesh.
  EXPECT_EQ(meshes.Load("Meshes/tri.obj"), tri);
  EXPECT_EQ(meshes.Load("Primitives/Box"), meshes.Load("Primitives/Box"));
  // An unknown primitive, a missing file and an unsupported extension all end in the same
  // exception type.
  EXPECT_THROW(meshes.Load("Primitives/Teapot"), ContentError);
  EXPECT_THROW(meshes.Load("Meshes/none.obj"), ContentError);
  EXPECT_THROW(meshes.Load("Meshes/tri.fbx"), ContentError);
}

}  // namespace
}  // namespace engine
