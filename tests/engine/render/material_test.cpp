/*
 * Checks materials from three sides: as a bag of named, typed properties and keywords, as the
 * source of a blend state, and as assets that mesh renderers share or copy. The plain tests build
 * materials on the stack and need no engine, while those on the fixture load them from content.
 * Blend state is never set as a whole here: it is worked out from the shader, the stored factors,
 * the keywords and the render queue, so most cases change those and then read the result.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/content/content_error.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

using MaterialTest = RenderTest;

TEST(MaterialProperties, SetGetAndTheDefaultsOfAbsentOrOtherTypedNames) {
  Material m;
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_FALSE(m.HasProperty("_Outline"));
  // Reading an absent name must give a default and not fail, zero for a number and black for a
  // colour.
  EXPECT_EQ(m.GetFloat("_Outline"), 0);
  EXPECT_EQ(m.GetColor("_Outline"), Color::Black());

  m.SetFloat("_Outline", 0.25f);
  m.SetInt("_SrcBlend", 5);
  m.SetColor("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
  m.SetVector("_Wind", {1, 2, 3, 4});
  m.SetTexture("_Detail", "Textures/d.png");
  EXPECT_TRUE(m.HasProperty("_Outline"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Outline"), 0.25f);
  EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
  EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(m.GetVector("_Wind"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.GetTexture("_Detail"), "Textures/d.png");
  EXPECT_EQ(m.GetColor("_Outline"), Color::Black()) << "a float is not a colour";

  // A name holds one value of one type. Storing a colour drops the 0.25 set above, so the float
  // read falls back to its default of 0.
  m.SetColor("_Outline", Color::White());
  EXPECT_EQ(m.GetFloat("_Outline"), 0) << "setting another type replaces the property";

  m.SetMainTextureOffset({0.5f, 0.25f});
  m.SetMainTextureScale({2, 4});
  // Scale and offset share one vector, scale in x and y and offset in z and w, so setting either
  // must leave the other half as it was.
  EXPECT_EQ(m.mainTextureST(), Vector4(2, 4, 0.5f, 0.25f));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0.25f));
}

TEST(MaterialProperties, KeywordsAreASet) {
  Material m;
  m.EnableKeyword("_ALPHABLEND_ON");
  // Enabling twice still stores the keyword once, so a single disable below is enough to turn it
  // off.
  m.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(m.shaderKeywords().size(), 1u);
  m.DisableKeyword("_ALPHABLEND_ON");
  // Disabling a keyword that was not enabled has to pass without effect.
  m.DisableKeyword("_NEVER_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
}

// The switches game code makes between opaque and see-through.
void MakeOpaque(Material& m) {
  m.SetRenderMode(RenderMode::Opaque);
  m.SetBlend(BlendFactor::One, BlendFactor::Zero);
  m.SetZWrite(true);
  m.SetKeyword(MaterialKeyword::AlphaTest, false);
  m.SetKeyword(MaterialKeyword::AlphaBlend, false);
  m.SetKeyword(MaterialKeyword::AlphaPremultiply, false);
  m.SetRenderQueue(render_queue::kGeometry);
}
// Sets no render mode, unlike the switch back, so the premultiplied state must follow from the
// factors, depth writes, keywords and queue alone.
void MakeTransparent(Material& m) {
  m.SetBlend(BlendFactor::One, BlendFactor::OneMinusSrcAlpha);
  m.SetZWrite(false);
  m.SetKeyword(MaterialKeyword::AlphaTest, false);
  m.SetKeyword(MaterialKeyword::AlphaBlend, false);
  m.SetKeyword(MaterialKeyword::AlphaPremultiply, true);
  m.SetRenderQueue(render_queue::kTransparent);
}

TEST(MaterialBlend, StateFollowsTheShaderAndTheGamesPropertySets) {
  using F = BlendFactor;
  // The three flags are depth writing, premultiplied alpha and sorting with the transparent
  // objects, in that order.
  const BlendState opaque{F::One, F::Zero, true, false, false};
  const BlendState premultiplied{F::One, F::OneMinusSrcAlpha, false, true, true};
  const BlendState alpha{F::SrcAlpha, F::OneMinusSrcAlpha, false, false, true};
  struct Case {
    const char* name;
    ShaderKind shader;
    std::function<void(Material&)> change;
    BlendState expected;
  } cases[] = {
      {"standard as made", ShaderKind::Standard, [](Material&) {}, opaque},
      {"transparent shader", ShaderKind::Transparent, [](Material&) {}, alpha},
      {"standard made transparent", ShaderKind::Standard, MakeTransparent, premultiplied},
      {"the numbers a file stores", ShaderKind::Standard,
       [](Material& m) {
         // These integers land in the same properties that SetBlend and SetZWrite stand for: 5
         // reads back as SrcAlpha and 10 as OneMinusSrcAlpha. The keyword turns premultiplying on,
         // but the queue is untouched, so the expected state is not transparent although it
         // blends.
         m.SetInt("_SrcBlend", 5);
         m.SetInt("_DstBlend", 10);
         m.SetInt("_ZWrite", 0);
         m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
       },
       BlendState{F::SrcAlpha, F::OneMinusSrcAlpha, false, true, false}},
      {"a stored number that is no factor draws as the default", ShaderKind::Standard,
       [](Material& m) { m.SetInt("_SrcBlend", 11); }, opaque},
      {"and back to opaque", ShaderKind::Standard,
       [](Material& m) {
         MakeTransparent(m);
         MakeOpaque(m);
       },
       opaque},
      {"a queue of 3000 alone sorts it with the transparent", ShaderKind::Standard,
       [](Material& m) { m.SetRenderQueue(3000); }, BlendState{F::One, F::Zero, true, false, true}},
      {"a copy keeps the state", ShaderKind::Standard,
       [](Material& m) {
         MakeTransparent(m);
         // The copy must hold its own values. If it shared them with m, the switch to opaque would
         // change it as well, and copying back would not restore the premultiplied state.
         Material copy(m);
         MakeOpaque(m);
         m.CopyPropertiesFromMaterial(copy);
       },
       premultiplied},
  };
  for (const Case& c : cases) {
    // Each case starts from a new material, so nothing set by an earlier one carries over.
    Material m(c.shader);
    c.change(m);
    const BlendState b = m.blendState();
    EXPECT_EQ(b.src, c.expected.src) << c.name;
    EXPECT_EQ(b.dst, c.expected.dst) << c.name;
    EXPECT_EQ(b.zWrite, c.expected.zWrite) << c.name;
    EXPECT_EQ(b.premultiply, c.expected.premultiply) << c.name;
    EXPECT_EQ(b.transparent, c.expected.transparent) << c.name;
  }
}

TEST(MaterialBlend, ChangingShaderBringsItsBlendButKeepsColours) {
  Material m(ShaderKind::Standard);
  m.SetColor({1, 0, 0, 0.5f});
  // A shader change overwrites the blend factors and the queue, 3000 for Transparent and then 2000
  // for Unlit, while the colour set before it survives.
  m.SetShader(ShaderKind::Transparent);
  EXPECT_EQ(m.color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(m.renderQueue(), 3000);
  EXPECT_EQ(m.blendState().src, BlendFactor::SrcAlpha);
  m.SetShader(ShaderKind::Unlit);
  EXPECT_FALSE(m.blendState().blending());
  EXPECT_EQ(m.renderQueue(), 2000);
}

TEST_F(MaterialTest, LoadsEveryKindOfPropertyFromContent) {
  const Material* m = content.Load<Material>("Materials/Crate");
  EXPECT_EQ(m->name(), "Crate");
  EXPECT_EQ(m->shaderKind(), ShaderKind::Standard);
  EXPECT_NEAR(m->color().g, 128 / 255.0f, 1e-4f);
  EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-4f);
  EXPECT_EQ(m->mainTexture(), "Textures/crate.png");
  // The same order as in the setters' test: scale (2, 3) first, then offset (0.25, 0.5).
  EXPECT_EQ(m->mainTextureST(), Vector4(2, 3, 0.25f, 0.5f));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.2f);
  EXPECT_FALSE(m->blendState().zWrite);
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(m->GetVector("_Wind"), Vector4(1, 2, 0, 0));
  EXPECT_EQ(m->GetTexture("_DetailTex"), "Textures/detail.png");
  EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m->renderQueue(), 2100);

  const Material* sky = content.Load<Material>("Materials/Sky");
  EXPECT_EQ(sky->shaderKind(), ShaderKind::Skybox);
  EXPECT_NEAR(sky->GetColor("_TopColor").b, 1, 1e-6f);
  EXPECT_TRUE(sky->HasProperty("_HorizonColor")) << "the shader's defaults fill the rest";
}

TEST_F(MaterialTest, BadFilesNameTheFileAndTheKey) {
  struct Case {
    const char* path;
    const char* pointer;
    const char* detail;
  } cases[] = {
      {"Bad/UnknownShader", "/shader", "unknown shader"},
      {"Bad/ColorNotColor", "/colors/_Tint", "#RRGGBB"},
      {"Bad/BlendNotFactor", "/ints/_DstBlend", "11 is no blend factor"},
      {"Bad/BlendFraction", "/floats/_SrcBlend", "no blend factor"},
      {"Bad/ZWriteNotSwitch", "/ints/_ZWrite", "neither 0 (off) nor 1 (on)"},
      {"Bad/QueueOutOfRange", "/renderQueue", "out of range"},
  };
  // Loading is stricter than setting in code: 11 as a blend factor draws as the default when set
  // through SetInt, but stops a file from loading.
  for (const Case& c : cases) {
    try {
      content.Load<Material>(c.path);
      // Reached only when the load did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.path << " loaded";
    } catch (const ContentError& e) {
      // The file and the detail are matched by a fragment, which leaves the content root and the
      // full wording free, while the pointer to the key must match exactly.
      EXPECT_NE(e.file().find(std::string(c.path) + ".json"), std::string::npos) << e.what();
      EXPECT_EQ(e.pointer(), c.pointer) << e.what();
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.what();
    }
  }
}

TEST_F(MaterialTest, RendererCopiesOnFirstAccessAndLeavesTheAssetAlone) {
  Material* crate = content.Load<Material>("Materials/Crate");
  Material* glass = content.Load<Material>("Materials/Glass");
  MeshRenderer* a = Make<MeshRenderer>("A");
  MeshRenderer* b = Make<MeshRenderer>("B");
  a->SetSharedMaterials({crate, glass});
  // Both renderers start on the same crate asset, so b shows whether a's copy disturbs anyone
  // else.
  b->SetSharedMaterial(crate);

  // The first call copies the asset into slot 0 and returns that copy; later calls find the copy
  // there and return it again.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, crate);
  EXPECT_EQ(a->material(), own) << "made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "the renderer now draws its copy";
  EXPECT_EQ(a->sharedMaterials()[1], glass) << "only the first slot was asked for";
  EXPECT_EQ(own->name(), "Crate (Instance)");
  own->SetColor(Color::Black());
  EXPECT_NE(crate->color(), Color::Black());
  EXPECT_EQ(b->sharedMaterial(), crate);

  // Asking for the whole list copies the slots still shared. Slot 0 already holds its own copy and
  // keeps it, while glass in slot 1 is replaced by a copy that has the same shader.
  const auto& all = a->materials();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], own);
  EXPECT_NE(all[1], glass);
  EXPECT_EQ(all[1]->shaderKind(), ShaderKind::Transparent);

  // This puts the asset back in the slot, yet callers may still hold the pointer from material(),
  // so the replaced copy must not be freed here.
  a->SetSharedMaterial(crate);
  EXPECT_EQ(own->color(), Color::Black()) << "a copy handed out stays valid";
  EXPECT_NE(a->material(), crate) << "a shared material set again is copied again";

  Material mine(ShaderKind::Unlit);
  b->SetMaterial(&mine);
  EXPECT_EQ(b->material(), &mine) << "a material given as the renderer's own is not copied";
}

TEST_F(MaterialTest, SceneRenderersReadTheirMeshMaterialsAndBounds) {
  engine.scenes().LoadScene("Props");
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* r = crate->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh(), "Primitives/Box");
  ASSERT_NE(r->sharedMesh(), nullptr);
  ASSERT_EQ(r->sharedMaterials().size(), 2u);
  // Compares addresses, so the scene and a direct load must arrive at one and the same material
  // object.
  EXPECT_EQ(r->sharedMaterials()[1], content.Load<Material>("Materials/Glass"));
  EXPECT_FALSE(r->castShadows);
  EXPECT_EQ(engine.Get<RenderScene>().meshRenderers().size(), 1u);

  // The scale applies along the box's own x before the turn. A unit box becomes 2 long, the turn
  // lays that length along z, and the extents, being half sizes, are 0.5 on x and 1 on z.
  crate->transform().SetLocalScale({2, 1, 1});
  crate->transform().SetEulerAngles({0, 90, 0});
  const Bounds b = r->bounds();
  EXPECT_NEAR(b.center().x, 1, 1e-5f);
  EXPECT_NEAR(b.center().z, 3, 1e-5f);
  EXPECT_NEAR(b.extents().x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents().z, 1, 1e-5f) << "the long side turned onto z";

  // Setting a name without a mesh behind it must not throw by itself; the error comes when the
  // mesh is asked for.
  r->SetMesh("Primitives/Teapot");
  EXPECT_THROW(r->sharedMesh(), ContentError);
}

}  // namespace
}  // namespace engine::test
