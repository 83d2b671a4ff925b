/*
 * Draws a frame with OpenGL: for each camera, in depth order, a shadow map, the opaque meshes, the
 * sky and the blended items, then a full-screen effect pass if one is on, and the UI over all of
 * it. Frame drives this, and Collect turns the scene's components into sorted lists whose indices
 * into the shared vertex and instance arrays hold until the next Collect. GL state carries over
 * between passes, so a pass sets or restores what others rely on. A context must be current
 * whenever the renderer is built, renders, reads pixels or is destroyed.
 */
#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_shader_sources.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effects.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui_geometry.h"
#include "engine/ui/draw_list.h"

namespace engine {
namespace {

// Texels along each side of the square map. It covers the same sphere whatever the size, so
// doubling this halves a texel's width in the world and takes four times the memory.
constexpr int kShadowMapSize = 1024;
constexpr float kShadowDistance = 50;      // the part of the view that gets shadows
constexpr float kShadowCasterReach = 100;  // casters this far towards the light still count
// Sizes the arrays in SetFrameUniforms, which takes point lights in the scene's order until they
// are full; later ones do not light the surfaces.
constexpr int kMaxPointLights = 4;
constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The switch has no default, so a compiler can warn when a new factor lacks its case. The last
// return only serves a number outside the enum.
GLenum GlFactor(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      return GL_ONE;
    case BlendFactor::DstColor:
      return GL_DST_COLOR;
    case BlendFactor::SrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate:
      return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

// Clamping first keeps a tinted colour above 1 at 255 where the cast would wrap it round. Rounding
// sends 0.5 to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The six planes of a view-projection, pointing inwards.
struct Frustum {
  // Each is a normal and an offset, not scaled to unit length, which is enough because Overlaps
  // only asks for a sign.
  Vector4 planes[6];
  explicit Frustum(const Matrix4& m) {
    // glm stores columns, so after the transpose t[i] is row i of the matrix. A point is inside
    // when -w <= x <= w in clip space, and likewise for y and z; each half of that is one sum or
    // difference of rows.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  // The box is out when even its corner furthest along a plane's normal lies behind that plane.
  // With normal (1, 0, 0) and offset 5, a box centred at x -7 with extent 1 gives -7 + 5 + 1 = -1
  // and is dropped; with extent 3 it gives 1 and stays. A box outside near a corner of the view
  // may still pass, which costs a draw but loses nothing.
  bool Overlaps(const Bounds& b) const {
    for (const Vector4& p : planes) {
      const Vector3 n(p);
      const float reach = glm::dot(glm::abs(n), b.extents());
      if (glm::dot(n, b.center()) + p.w + reach < 0) return false;
    }
    return true;
  }
};

// One material slot of a mesh, one sprite or one line. A null mesh decides how it is drawn: from
// the world stream by first and count, not by instance record.
struct DrawItem {
  const Renderer* renderer = nullptr;
  const Material* material = nullptr;  // null for a sprite without one
  const GlMesh* mesh = nullptr;        // null for a sprite
  Matrix4 model{1.0f};
  // Measured along the camera's forward to the centre of the bounds, not as a straight distance
  // from the eye, so things side by side in the view sort as equal.
  float depth = 0;
  int queue = 0;
  int order = 0;          // sprites' sorting order
  uint32_t first = 0;     // a sprite's or line's vertices in the world stream
  uint32_t count = 6;     // how many
  uint32_t instance = 0;  // a mesh's record in the instance stream
  GLuint texture = 0;
  bool receiveShadows = false;
  bool mirrored = false;  // a mirroring scale turns the winding round
};

// Items drawn by one instanced call: everything that sets GL state must be equal.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  // Sprites and lines have no mesh, so they never match and are drawn one by one. The queue needs
  // no check, as it comes from the material.
  return a.mesh && a.mesh == b.mesh && a.material == b.material &&
         a.receiveShadows == b.receiveShadows && a.mirrored == b.mirrored;
}

// One opaque draw: a run of the sorted items, placed by its nearest member.
struct Batch {
  // Indexes the sorted opaque list; the items from first to first + count - 1 share all their
  // state and have consecutive instance records.
  uint32_t first, count;
  int queue;
  float depth;
};

// Per-instance vertex data of the surface program, as the vertex shader reads it.
struct Instance {
  Matrix4 model;
  glm::mat3 normal;
};
// 16 floats of matrix and 9 of normal matrix make 100 bytes. PointInstances takes its stride and
// offsets from this layout.
static_assert(sizeof(Instance) == 25 * sizeof(float), "the instance stream is tightly packed");

// Just what a depth-only draw needs, with the material left out so that more casters share a draw.
struct ShadowCaster {
  const GlMesh* mesh;
  Matrix4 model;
  bool mirrored;
};

// Build fills this by position, so a new uniform must go in at the same place here and in the list
// there, or the locations after it shift by one.
struct SurfaceUniforms {
  GLint viewProj, mainST, texture, shadowMap, color, lit, lightDir, lightColor, ambient, gloss,
      shadow, shadowStrength, lightViewProj, shadowTexel, pointCount, pointPos, pointColor,
      pointRange, premultiply, cutoff, fogMode, fogColor, fogParams, cameraPos, textured, shininess,
      tileSize;
};

// The surface shader in one variant. What its per-material uniforms hold now is remembered, so
// batches of one material upload them once.
struct SurfaceProgram {
  GlProgram program;
  SurfaceUniforms u{};
  // Only compared, never followed, so it does no harm if the material has gone since.
  const Material* material = nullptr;
  uint32_t materialVersion = 0;
  // -1 stands for nothing sent yet; the real modes are 0 to 2, so the first ApplyMaterial always
  // uploads one.
  int shadow = -1;

  void Build(const char* name, const std::string& fragmentSource) {
    program.Build(name, shaders::kSurfaceVertex, fragmentSource.c_str());
    const GlProgram& s = program;
    u = {s.Uniform("u_viewProj"),      s.Uniform("u_mainST"),      s.Uniform("u_texture"),
         s.Uniform("u_shadowMap"),     s.Uniform("u_color"),       s.Uniform("u_lit"),
         s.Uniform("u_lightDir"),      s.Uniform("u_lightColor"),  s.Uniform("u_ambient"),
         s.Uniform("u_gloss"),         s.Uniform("u_shadow"),      s.Uniform("u_shadowStrength"),
         s.Uniform("u_lightViewProj"), s.Uniform("u_shadowTexel"), s.Uniform("u_pointCount"),
         s.Uniform("u_pointPos"),      s.Uniform("u_pointColor"),  s.Uniform("u_pointRange"),
         s.Uniform("u_premultiply"),   s.Uniform("u_cutoff"),      s.Uniform("u_fogMode"),
         s.Uniform("u_fogColor"),      s.Uniform("u_fogParams"),   s.Uniform("u_cameraPos"),
         s.Uniform("u_textured"),      s.Uniform("u_shininess"),   s.Uniform("u_tileSize")};
    // Setting a uniform acts on the program in use. The texture units never change, so they are
    // set once: 0 for the material's picture, 1 for the shadow map.
    s.Use();
    glUniform1i(u.texture, 0);
    glUniform1i(u.shadowMap, 1);
  }
};

// One particle system's vertices in the world stream, drawn in a single call.
struct ParticleRange {
  uint32_t first, count;
  GLuint texture;
  bool additive;
};

}  // namespace

struct GlRenderer::Impl {
  explicit Impl(Engine& e);
  ~Impl();

  void Frame(int w, int h, RenderStats& stats);
  void RenderCamera(const Camera& cam, int w, int h, GLint target, RenderStats& stats);
  void Collect(const Camera& cam, const Matrix4& viewProj);
  void AddSprite(const SpriteRenderer& s, const Vector3& eye, const Vector3& forward);
  void AddParticles(const ParticleSystem& ps, const Camera& cam);
  void AddLine(const LineRenderer& line, const Vector3& eye, const Vector3& forward);
  // The screen effects for a camera's picture; none on leaves the picture on the screen.
  struct ScreenLook {
    // At most one of each; null means that effect is off for this camera.
    const PostEffects* post = nullptr;
    const WaterScreenEffect* water = nullptr;
    bool any() const { return post || water; }
  };
  ScreenLook LookOf(const Camera& cam, bool last);
  // An off-screen colour and depth target of the viewport's size, made on first need.
  GLuint SceneTarget(int w, int h);
  void DrawScreenPass(const ScreenLook& look, int w, int h, GLint target, RenderStats& stats);
  void RenderShadows(const Camera& cam, float aspect, const Light& sun, GLint target, int w, int h,
                     RenderStats& stats);
  void SetFrameUniforms(const Camera& cam, const Matrix4& viewProj, const Light* sun);
  void SetSurfaceFrameUniforms(SurfaceProgram& p, const Matrix4& viewProj, const Vector3& eye,
                               const Light* sun, int fogMode, int points, const Vector3* pointPos,
                               const Vector3* pointColor, const float* pointRange);
  // The head's record must be the first of `count` consecutive ones in the instance buffer, as the
  // draw reads on from there.
  void DrawBatch(const DrawItem& head, uint32_t count, RenderStats& stats);
  void ApplyMaterial(SurfaceProgram& p, const Material& m, int shadow);
  // Uploads a pass's instance records into `buffer`, reusing its store.
  void UploadInstances(GLuint buffer, size_t& capacity, const void* data, size_t bytes);
  // Points a mesh's per-instance attributes at records from `offset` on.
  void PointInstances(const GlMesh& mesh, GLuint buffer, size_t offset, bool withNormals);
  void DrawSky(const Material& sky, const Matrix4& viewProj, const Vector3& eye, const Light* sun,
               RenderStats& stats);
  void DrawUi(int w, int h, RenderStats& stats);
  void UseProgram(const GlProgram& p);
  void ApplyBlend(const BlendState& b);
  void Stream(const std::vector<ColorVertex>& vertices);
  void CheckErrors(const char* where);

  Engine& engine;
  RenderScene& scene;
  SurfaceProgram surface, cutout;  // cutout: the alpha-tested variant, the only one that discards
  GlProgram depth, sky, color, screen;
  struct {
    GLint viewProj;
  } du{};
  struct {
    GLint inverseViewProj, cameraPos, top, horizon, bottom, exponent, panorama, texture, tint,
        sunDir, sunColor, sun, haze;
  } sk{};
  struct {
    GLint viewProj, texture, fogToBlack, fogMode, fogColor, fogParams, cameraPos;
  } cu{};
  struct {
    GLint texel, blurRadius, vignette, vignetteColor, water, waterColor, ripple, time;
  } su{};
  // One target serves all the cameras that need one. They take turns, each clearing it and copying
  // it out before the next begins.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  int sceneW = 0, sceneH = 0;

  GlTextureCache textures;
  GlMeshCache meshes;
  FontLibrary fonts{kFontRegular, kFontBold};
  UiGeometry ui;
  ui::DrawList drawList;
  UiSource uiSource;
  // Stands in for an empty material slot, so each mesh item has a material and DrawBatch needs no
  // null check.
  Material fallback{ShaderKind::Standard};

  // The empty one is for full-screen passes: a core profile draws nothing without a vertex array
  // bound, even when the shader reads no attributes.
  GLuint emptyVao = 0, streamVao = 0, streamVbo = 0;
  // The largest upload so far; the store never shrinks.
  size_t streamCapacity = 0;
  GLuint instanceVbo = 0, shadowInstanceVbo = 0;
  size_t instanceCapacity = 0, shadowInstanceCapacity = 0;
  GLuint shadowFbo = 0, shadowTexture = 0, clampSampler = 0;
  // Left over from the last shadow pass when the present camera has none. That is harmless, since
  // DrawBatch then sends shadow mode 0.
  Matrix4 lightViewProj{1.0f};
  float shadowTexelWorld = 0;
  bool shadowsOn = false;
  int shadowMode = 0;
  float shadowStrength = 1;
  // What UseProgram believes is bound. During a frame, switch programs only through it, or it will
  // skip a bind that is needed.
  GLuint currentProgram = 0;

  std::vector<Camera*> cameras;
  std::vector<DrawItem> opaque, transparent;
  std::vector<Batch> batches;
  std::vector<Instance> instances;
  std::vector<ShadowCaster> casters;
  std::vector<Matrix4> shadowInstances;
  std::vector<ColorVertex> worldVertices;
  std::vector<ParticleRange> particleRanges;
  uint64_t frames = 0;
  // Shared by CheckErrors and SceneTarget, so only the first trouble of either kind is logged in
  // the renderer's lifetime.
  bool errorLogged = false;
};

GlRenderer::Impl::Impl(Engine& e) : engine(e), scene(e.Get<RenderScene>()) {
  // Resolve the clean-up entry points while a context is current, so that tearing down never
  // has to ask for them later.
  glDeleteTextures(0, nullptr);
  glDeleteBuffers(0, nullptr);
  glDeleteVertexArrays(0, nullptr);
  glDeleteFramebuffers(0, nullptr);
  glDeleteSamplers(0, nullptr);
  glDeleteRenderbuffers(0, nullptr);

  // It starts with the very line that Compile looks for, so the joined sources are adapted for
  // WebGL too. The version must stay first, which is why the ALPHA_TEST define is added after this
  // head and not before it.
  const std::string fragmentHead = std::string("#version 330 core\n") + shaders::kFog;
  surface.Build("surface", fragmentHead + shaders::kSurfaceFragment);
  cutout.Build("surface (alpha test)",
               fragmentHead + "#define ALPHA_TEST\n" + shaders::kSurfaceFragment);
  depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment);
  sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  color.Build("color", shaders::kColorVertex, (fragmentHead + shaders::kColorFragment).c_str());
  screen.Build("screen effects", shaders::kScreenVertex, shaders::kScreenFragment);

  du = {depth.Uniform("u_viewProj")};
  sk = {sky.Uniform("u_inverseViewProj"), sky.Uniform("u_cameraPos"), sky.Uniform("u_top"),
        sky.Uniform("u_horizon"),         sky.Uniform("u_bottom"),    sky.Uniform("u_exponent"),
        sky.Uniform("u_panorama"),        sky.Uniform("u_texture"),   sky.Uniform("u_tint"),
        sky.Uniform("u_sunDir"),          sky.Uniform("u_sunColor"),  sky.Uniform("u_sun"),
        sky.Uniform("u_haze")};
  cu = {color.Uniform("u_viewProj"), color.Uniform("u_texture"),  color.Uniform("u_fogToBlack"),
        color.Uniform("u_fogMode"),  color.Uniform("u_fogColor"), color.Uniform("u_fogParams"),
        color.Uniform("u_cameraPos")};
  su = {screen.Uniform("u_texel"),      screen.Uniform("u_blurRadius"),
        screen.Uniform("u_vignette"),   screen.Uniform("u_vignetteColor"),
        screen.Uniform("u_water"),      screen.Uniform("u_waterColor"),
        screen.Uniform("u_ripple"),     screen.Uniform("u_time")};
  screen.Use();
  glUniform1i(screen.Uniform("u_texture"), 0);
  sky.Use();
  glUniform1i(sk.texture, 0);
  color.Use();
  glUniform1i(cu.texture, 0);
  // These binds go round UseProgram; Frame clears its memory before drawing, so the two cannot
  // disagree.
  glUseProgram(0);

  glGenVertexArrays(1, &emptyVao);
  glGenVertexArrays(1, &streamVao);
  glGenBuffers(1, &streamVbo);
  glGenBuffers(1, &instanceVbo);
  glGenBuffers(1, &shadowInstanceVbo);
  // The vertex array remembers the layout together with the buffer bound at each pointer call.
  // Stream later refills that same buffer, so the layout is described only once.
  glBindVertexArray(streamVao);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
  constexpr GLsizei kStride = sizeof(ColorVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(ColorVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: the shader reads byte 255 as 1.0 and 128 as about 0.5.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
  glBindVertexArray(0);

  // The UI samples its pictures without wrapping round at the edges.
  glGenSamplers(1, &clampSampler);
  // While bound to a unit, a sampler object overrides the texture's own filter and wrap settings.
  // A picture can thus repeat on a mesh and be clamped in the UI without a second copy.
  glSamplerParameteri(clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  // The default source. SetUiSource replaces it, and an empty function leaves the draw list empty.
  uiSource = [](Engine& eng, glm::vec2 size, ui::DrawList& out) {
    ui::BuildDrawList(eng, size, out);
  };
  CheckErrors("set-up");
}

GlRenderer::Impl::~Impl() {
  // An atlas only stores its texture's handle and does not delete it, so that has to happen here,
  // before the font library goes. The programs and the mesh copies are freed by their own
  // destructors after this body, with the context still needed.
  fonts.ForEachAtlas([](FontAtlas& a) {
    if (a.texture) glDeleteTextures(1, &a.texture);
  });
  glDeleteVertexArrays(1, &emptyVao);
  glDeleteVertexArrays(1, &streamVao);
  glDeleteBuffers(1, &streamVbo);
  glDeleteBuffers(1, &instanceVbo);
  glDeleteBuffers(1, &shadowInstanceVbo);
  glDeleteSamplers(1, &clampSampler);
  if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
  if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
  if (sceneColor) glDeleteTextures(1, &sceneColor);
  if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
  if (shadowTexture) glDeleteTextures(1, &shadowTexture);
}

void GlRenderer::Impl::CheckErrors([[maybe_unused]] const char* where) {
#ifndef NDEBUG
  // GL may hold several errors and gives out one per call. All are read even after the report has
  // been made, so that an old one is not blamed on the next section.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (errorLogged) continue;
    errorLogged = true;  // one report; a broken state would flood the log every frame
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", e);
    Log::Error(std::string("GL error ") + code + " in " + where);
  }
#endif
}

void GlRenderer::Impl::UseProgram(const GlProgram& p) {
  // Relies on Frame having reset the memory, as other code may bind programs between frames.
  if (currentProgram == p.id()) return;
  currentProgram = p.id();
  p.Use();
}

void GlRenderer::Impl::ApplyBlend(const BlendState& b) {
  // One and Zero mean the new colour simply replaces the old, which is what GL does with blending
  // off.
  if (b.blending()) {
    glEnable(GL_BLEND);
    glBlendFunc(GlFactor(b.src), GlFactor(b.dst));
  } else {
    glDisable(GL_BLEND);
  }
  // The depth mask also governs glClear, so a material without depth writes would stop the next
  // depth clear; the passes switch it back on before clearing.
  glDepthMask(b.zWrite ? GL_TRUE : GL_FALSE);
}

// World geometry and UI share this buffer, and each call throws away the previous contents.
// Whatever refers to them must have been drawn by then, which is why each camera streams and draws
// its own set before the next.
void GlRenderer::Impl::Stream(const std::vector<ColorVertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
  const size_t bytes = vertices.size() * sizeof(ColorVertex);
  // A fresh store each time lets the driver keep drawing from the last one.
  streamCapacity = std::max(streamCapacity, bytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamCapacity), nullptr, GL_STREAM_DRAW);
  // Only the used part is filled: after a frame of 10,000 bytes, one of 2,000 still gets a 10,000
  // byte store and leaves the tail unset.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

// The capacity belongs to the buffer passed with it. The shadow and surface passes keep separate
// pairs, so the camera's records do not replace the shadow pass's.
void GlRenderer::Impl::UploadInstances(GLuint buffer, size_t& capacity, const void* data,
                                       size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // A fresh store each time lets the driver keep drawing from the last one.
  capacity = std::max(capacity, bytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The pointers are moved for each draw because GL 3.3 and GLES 3 have no base instance to start
// from. They are stored in the mesh's own vertex array, which the shadow and surface passes share,
// so neither may trust what the other left there.
void GlRenderer::Impl::PointInstances(const GlMesh& mesh, GLuint buffer, size_t offset,
                                      bool withNormals) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Shadow records are bare matrices of 64 bytes, surface records are 100 bytes.
  const GLsizei stride = withNormals ? sizeof(Instance) : sizeof(Matrix4);
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(3 + c);
    // A matrix attribute takes one slot per column: 3 to 6 hold the model matrix. For surface
    // record 3 the offset is 300, so its second column is read from byte 316.
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + c * sizeof(Vector4)));
    // Steps on once per instance, not once per vertex.
    glVertexAttribDivisor(3 + c, 1);
  }
  for (GLuint c = 0; c < 3; ++c) {
    if (!withNormals) {
      // A slot left enabled would go on reading through the pointer of an earlier surface pass,
      // though the depth pass has no normals to give it.
      glDisableVertexAttribArray(7 + c);
      continue;
    }
    glEnableVertexAttribArray(7 + c);
    // The normal matrix follows the 64 bytes of the model matrix, so for record 3 its first column
    // is at byte 364.
    glVertexAttribPointer(
        7 + c, 3, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(offset + offsetof(Instance, normal) + c * sizeof(Vector3)));
    glVertexAttribDivisor(7 + c, 1);
  }
}

void GlRenderer::Impl::Frame(int w, int h, RenderStats& stats) {
  ++frames;
  // Something else may have bound a program since the last frame; forgetting ours forces the first
  // UseProgram to bind.
  currentProgram = 0;
  textures.SetContent(engine.Find<Content>());
  GLint target = 0;
  // Whatever framebuffer the caller bound is the one drawn to, and the shadow and effect passes
  // return to it. Assuming 0 would miss a caller that renders off-screen.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glViewport(0, 0, w, h);
  // The scissor also limits glClear, so a rectangle left on would keep part of the old picture.
  glDisable(GL_SCISSOR_TEST);

  // Sorted in a copy, because the scene's own list keeps the enabling order that Camera::main
  // depends on.
  cameras.assign(scene.cameras().begin(), scene.cameras().end());
  // Stable by depth: equal depths keep their enabling order.
  for (size_t i = 1; i < cameras.size(); ++i)
    for (size_t j = i; j > 0 && cameras[j - 1]->depth > cameras[j]->depth; --j)
      std::swap(cameras[j - 1], cameras[j]);

  // With no camera nothing else would clear the target, and the UI would be drawn over the last
  // frame.
  if (cameras.empty()) {
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Camera& cam = *cameras[i];
    // Each camera clears the whole screen, so only the last one's picture shows the water.
    const ScreenLook look = LookOf(cam, i + 1 == cameras.size());
    if (!look.any()) {
      RenderCamera(cam, w, h, target, stats);
      continue;
    }
    const GLuint offscreen = SceneTarget(w, h);
    // SceneTarget leaves its framebuffer bound only when it has just built it, not when it returns
    // the old one, so the bind is needed here.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen);
    // The off-screen buffer is passed as the target so that the shadow pass comes back to it and
    // not to the caller's.
    RenderCamera(cam, w, h, static_cast<GLint>(offscreen), stats);
    DrawScreenPass(look, w, h, target, stats);
  }
  CheckErrors("the scene passes");
  DrawUi(w, h, stats);
  CheckErrors("the UI pass");
  // About every ten seconds at 60 frames a second. It comes after the drawing because the draw
  // lists hold addresses of the cached meshes.
  if (frames % 600 == 0) meshes.Sweep();
}

GlRenderer::Impl::ScreenLook GlRenderer::Impl::LookOf(const Camera& cam, bool last) {
  ScreenLook look;
  // An effect counts only on the camera's own object and with something switched on. Of several
  // that qualify, the last in the scene's list wins.
  for (const PostEffects* p : scene.postEffects())
    if (&p->gameObject() == &cam.gameObject() && p->anyOn()) look.post = p;
  // Of several water effects, the one at the end of the scene's list is shown.
  if (last && !scene.waterEffects().empty()) look.water = scene.waterEffects().back();
  return look;
}

GLuint GlRenderer::Impl::SceneTarget(int w, int h) {
  // Storage is made again only when the size changes, so two cameras with effects in one frame
  // share it at no cost.
  if (sceneFbo && sceneW == w && sceneH == h) return sceneFbo;
  if (!sceneFbo) {
    // The names are made once. A resize gives the same texture and renderbuffer new storage, so
    // nothing has to be deleted.
    glGenFramebuffers(1, &sceneFbo);
    glGenTextures(1, &sceneColor);
    glGenRenderbuffers(1, &sceneDepth);
  }
  sceneW = w;
  sceneH = h;
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; without them the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
  // A warning only: the frame goes on, and the draws into an incomplete target fail without
  // stopping the program.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && !errorLogged) {
    errorLogged = true;
    Log::Error("the off-screen target for screen effects is incomplete");
  }
  return sceneFbo;
}

void GlRenderer::Impl::DrawScreenPass(const ScreenLook& look, int w, int h, GLint target,
                                      RenderStats& stats) {
  // Leaving the off-screen buffer comes first, as sampling a texture that is still attached to the
  // bound framebuffer is undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, w, h);
  UseProgram(screen);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUniform2f(su.texel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
  const PostEffects* p = look.post;
  // Uniforms keep their values between passes, so an effect that is off must be sent as zero;
  // otherwise the previous camera's blur or vignette would stay.
  glUniform1f(su.blurRadius, p && p->blur ? std::max(p->blurRadius, 0.0f) : 0.0f);
  if (p && p->vignette) {
    glUniform2f(su.vignette, math::Clamp01(p->vignetteIntensity),
                math::Clamp01(p->vignetteSmoothness));
    glUniform3f(su.vignetteColor, p->vignetteColor.r, p->vignetteColor.g, p->vignetteColor.b);
  } else {
    glUniform2f(su.vignette, 0, 0);
  }
  if (const WaterScreenEffect* water = look.water) {
    glUniform1i(su.water, 1);
    const Color& c = water->color;
    glUniform4f(su.waterColor, c.r, c.g, c.b, math::Clamp01(c.a));
    glUniform3f(su.ripple, water->rippleStrength, water->rippleScale, water->waveStrength);
    // Wrapped, so the float keeps its precision in a long session.
    const double t = engine.clocks().unscaledTime * static_cast<double>(water->speed);
    // The divisor is 1000 times two pi, so a sine of this time carries on without a jump where it
    // wraps.
    glUniform1f(su.time, static_cast<float>(std::fmod(t, 6283.185307179586)));
  } else {
    glUniform1i(su.water, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glBindVertexArray(emptyVao);
  // No attributes are enabled, so the shader has to make the three corners from the vertex number
  // alone.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
  ++stats.screenPasses;
  // Depth testing is on again for whatever camera comes next.
  glEnable(GL_DEPTH_TEST);
}

// Builds the line as a ribbon facing the eye, in world space, so it has to be built again for each
// camera. Fewer than two points draw nothing.
void GlRenderer::Impl::AddLine(const LineRenderer& line, const Vector3& eye,
                               const Vector3& forward) {
  const int n = line.positionCount();
  if (n < 2) return;
  // Four points make three segments, or four when the line loops. A loop of two would only run
  // back over itself, so it is treated as open.
  const int segments = line.loop && n > 2 ? n : n - 1;
  DrawItem item;
  item.renderer = &line;
  item.material = line.sharedMaterial();
  item.depth = glm::dot(line.bounds().center() - eye, forward);
  // Only the material's queue and colour are used; lines are drawn with the plain colour program
  // and fixed alpha blending.
  item.queue = item.material ? item.material->renderQueue() : render_queue::kTransparent;
  item.first = static_cast<uint32_t>(worldVertices.size());
  item.count = static_cast<uint32_t>(segments) * 6;
  // White leaves the vertex colours as they are, so lines can share the textured program.
  item.texture = textures.white().id;
  const Color tint = item.material ? item.material->color() : Color::White();

  // Each point's two edge vertices: across the line's direction there and the view to it, so
  // the ribbon shows its full width and neighbouring segments share their edges.
  struct Edge {
    Vector3 left, right;
    uint8_t rgba[4];
  };
  const bool closed = line.loop && n > 2;
  // Wraps an index at both ends, where C++'s % alone would keep the minus sign: with n = 4, -1
  // becomes 3 and 4 becomes 0.
  const auto at = [&](int i) { return line.WorldPosition(((i % n) + n) % n); };
  const auto edge = [&](int i) {
    const Vector3 p = at(i);
    // The direction at a point runs from its neighbour before to the one after, which averages the
    // bend. At an open end the point stands in for the missing neighbour, leaving the direction of
    // the single segment.
    const Vector3 prev = closed || i > 0 ? at(i - 1) : p;
    const Vector3 next = closed || i < n - 1 ? at(i + 1) : p;
    Vector3 along = next - prev;
    // Neighbours in the same place give no direction; any fixed one avoids a cross product of zero
    // for that reason.
    if (glm::dot(along, along) < 1e-12f) along = Vector3(1, 0, 0);
    Vector3 side = glm::cross(along, eye - p);
    const float len = glm::length(side);
    // Seen end on, the line runs straight at the eye and the cross product vanishes. World up is
    // used then, as dividing by the length would spread NaN into the vertices.
    side = len > 1e-6f ? side / len : Vector3(0, 1, 0);
    // Goes from 0 at the first edge to 1 at the last. In a loop the last edge is the first point
    // again but with t = 1, so width and colour run their whole course before meeting the start.
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const Vector3 half = side * (line.WidthAt(t) * 0.5f);
    const Color c = line.ColorAt(t);
    return Edge{p - half,
                p + half,
                {Byte(c.r * tint.r), Byte(c.g * tint.g), Byte(c.b * tint.b), Byte(c.a * tint.a)}};
  };
  const auto vertex = [this](const Vector3& pos, float u, float v, const uint8_t* c) {
    worldVertices.push_back({pos, {u, v}, {c[0], c[1], c[2], c[3]}});
  };
  Edge e0 = edge(0);
  // Each segment is two triangles between its edges, and the far edge is reused as the next one's
  // near edge so no gap opens. Three points in an open line give two segments and 12 vertices,
  // matching the count set above.
  for (int i = 1; i <= segments; ++i) {
    const Edge e1 = edge(i);
    vertex(e0.left, 0, 0, e0.rgba);
    vertex(e0.right, 0, 1, e0.rgba);
    vertex(e1.right, 1, 1, e1.rgba);
    vertex(e0.left, 0, 0, e0.rgba);
    vertex(e1.right, 1, 1, e1.rgba);
    vertex(e1.left, 1, 0, e1.rgba);
    e0 = e1;
  }
  transparent.push_back(item);
}

// The corners are moved to world space here on the CPU, so all sprites fit in one buffer without a
// matrix per draw; the cost is building them again for each camera.
void GlRenderer::Impl::AddSprite(const SpriteRenderer& s, const Vector3& eye,
                                 const Vector3& forward) {
  const Bounds b = s.bounds();
  DrawItem item;
  item.renderer = &s;
  item.material = s.sharedMaterial();
  item.depth = glm::dot(b.center() - eye, forward);
  item.queue = item.material ? item.material->renderQueue() : render_queue::kTransparent;
  item.order = s.sortingOrder;
  // The index of the sprite's first vertex in the shared array; the six corners below must be
  // added before anything else is, to match the default count.
  item.first = static_cast<uint32_t>(worldVertices.size());
  item.texture = textures.Get(s.sprite).id;

  Color c = s.color;
  if (item.material) {
    const Color m = item.material->color();
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
  }
  const uint8_t rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  const Matrix4& m = s.transform().localToWorldMatrix();
  const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
  // Flipping swaps the texture coordinates and not the corners, so the outline and the bounds used
  // for culling stay the same.
  const float u0 = s.flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  const float v0 = s.flipY ? 1.0f : 0.0f, v1 = 1 - v0;
  const auto corner = [&](float x, float y, float u, float v) {
    worldVertices.push_back(
        {Vector3(m * Vector4(x, y, 0, 1)), {u, v}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  };
  // The corners' order only has to form two triangles: sprites are drawn with culling off and show
  // from both sides.
  corner(-hx, -hy, u0, v0);
  corner(-hx, hy, u0, v1);
  corner(hx, hy, u1, v1);
  corner(-hx, -hy, u0, v0);
  corner(hx, hy, u1, v1);
  corner(hx, -hy, u1, v0);
  // Goes in the blended list whatever its material says, since sprites are always drawn with alpha
  // blending and without depth writes.
  transparent.push_back(item);
}

void GlRenderer::Impl::AddParticles(const ParticleSystem& ps, const Camera& cam) {
  const auto& particles = ps.particles();
  if (particles.empty()) return;
  // The camera's own axes make each square lie parallel to the picture, however the emitter is
  // turned.
  const Vector3 right = cam.transform().right(), up = cam.transform().up();
  const bool local = ps.simulationSpace == SimulationSpace::Local;
  const Matrix4& toWorld = ps.transform().localToWorldMatrix();
  const uint32_t first = static_cast<uint32_t>(worldVertices.size());
  for (const Particle& p : particles) {
    // For a local system only the centre goes through the object's matrix. The size comes from
    // SizeOf alone, so scaling the object moves its particles apart without enlarging them.
    const Vector3 at = local ? Vector3(toWorld * Vector4(p.position, 1)) : p.position;
    const float half = ps.SizeOf(p) * 0.5f;
    const Color c = ps.ColorOf(p);
    const uint8_t rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    const Vector3 r = right * half, u = up * half;
    const auto corner = [&](const Vector3& pos, float s, float t) {
      worldVertices.push_back({pos, {s, t}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    };
    corner(at - r - u, 0, 0);
    corner(at - r + u, 0, 1);
    corner(at + r + u, 1, 1);
    corner(at - r - u, 0, 0);
    corner(at + r + u, 1, 1);
    corner(at + r - u, 1, 0);
  }
  const GLuint texture = ps.texture.empty() ? textures.dot().id : textures.Get(ps.texture).id;
  // One range per system, drawn after all the other blended items in the scene's order. Particles
  // are not sorted by depth, within a system or between systems.
  particleRanges.push_back(
      {first, static_cast<uint32_t>(worldVertices.size()) - first, texture, ps.additive});
}

// Builds everything the camera pass draws. The cost of clearing is small, as the vectors keep
// their memory from camera to camera.
void GlRenderer::Impl::Collect(const Camera& cam, const Matrix4& viewProj) {
  opaque.clear();
  transparent.clear();
  worldVertices.clear();
  particleRanges.clear();
  const Frustum frustum(viewProj);
  const Vector3 eye = cam.transform().position(), forward = cam.transform().forward();

  for (const MeshRenderer* r : scene.meshRenderers()) {
    const auto& mesh = r->sharedMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const Bounds b = r->bounds();
    // Tested before the mesh cache is asked, so a mesh that never comes into view is not uploaded
    // for this pass.
    if (!frustum.Overlaps(b)) continue;
    DrawItem item;
    item.renderer = r;
    // The item may keep this address because elements of the cache's unordered_map stay where they
    // are when others are added.
    item.mesh = &meshes.Get(mesh);
    item.model = r->transform().localToWorldMatrix();
    item.depth = glm::dot(b.center() - eye, forward);
    item.receiveShadows = r->receiveShadows;
    // A negative determinant means the scale mirrors the mesh: (-1, 1, 1) does, while (-1, -1, 1)
    // is only a half turn and does not.
    item.mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    const auto& slots = r->sharedMaterials();
    // One item per slot, each drawing the whole mesh. A renderer with no slots still gets one
    // pass, with the fallback.
    const size_t count = std::max<size_t>(slots.size(), 1);
    for (size_t i = 0; i < count; ++i) {
      const Material* m = i < slots.size() && slots[i] ? slots[i] : &fallback;
      // Sky materials belong to DrawSky; the surface program has nothing to draw them with.
      if (m->shaderKind() == ShaderKind::Skybox) continue;
      item.material = m;
      item.queue = m->renderQueue();
      (m->blendState().transparent ? transparent : opaque).push_back(item);
    }
  }
  for (const SpriteRenderer* s : scene.spriteRenderers())
    if (frustum.Overlaps(s->bounds())) AddSprite(*s, eye, forward);
  for (const LineRenderer* l : scene.lineRenderers())
    if (frustum.Overlaps(l->bounds())) AddLine(*l, eye, forward);
  for (const ParticleSystem* ps : scene.particleSystems()) AddParticles(*ps, cam);

  // Equal items next to each other, nearest first; then the batches front to back, so the
  // depth test still spares most of the shading.
  constexpr std::less<const void*> before;
  // The order of pointers means nothing in itself and only brings equal items together; std::less
  // is used because a bare < between unrelated pointers is not a guaranteed order. The fields
  // compared before depth must cover all that SameBatch checks, or equal items could end up apart
  // and cost extra draws.
  std::sort(opaque.begin(), opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.mesh != b.mesh) return before(a.mesh, b.mesh);
    if (a.receiveShadows != b.receiveShadows) return a.receiveShadows;
    if (a.mirrored != b.mirrored) return a.mirrored;
    return a.depth < b.depth;
  });
  batches.clear();
  // The list is nearest first within a run, so the item that opens a batch gives its depth. Three
  // crates alike at depths 9, 4 and 6 become one batch at 4, drawn ahead of a floor at 5 in the
  // same queue.
  for (uint32_t i = 0; i < opaque.size(); ++i) {
    if (i > 0 && SameBatch(opaque[i - 1], opaque[i]))
      ++batches.back().count;
    else
      batches.push_back({i, 1, opaque[i].queue, opaque[i].depth});
  }
  // The batches are sorted, not the items, whose order the instance records follow. The index
  // settles ties, since std::sort may otherwise swap equals from frame to frame.
  std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.first < b.first;
  });
  // Furthest first, as blending needs what lies behind to be there already. The sorting order only
  // decides between items of exactly equal depth, and then the place in the vertex stream does.
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.order != b.order) return a.order < b.order;
    return a.first < b.first;
  });
}

// Renders the scene's depth as seen from the sun into the shadow map, and leaves lightViewProj and
// shadowTexelWorld for the surface programs. It must run before SetFrameUniforms, which sends
// both, and it changes the framebuffer, the viewport and the culling state.
void GlRenderer::Impl::RenderShadows(const Camera& cam, float aspect, const Light& sun,
                                     GLint target, int w, int h, RenderStats& stats) {
  // Made on first need, so a scene without shadows never pays for the map.
  if (!shadowFbo) {
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // 24-bit depth takes unsigned ints in GLES 3 / WebGL 2 as in desktop GL.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing depths and not the stored depth. With linear
    // filtering the driver can blend neighbouring results, which softens the edges a little.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;  // glDrawBuffer is not in GLES 3
    // There is no colour attachment, and desktop GL 3.3 counts the framebuffer as complete only
    // when it is told not to draw or read colour. The setting is kept in the framebuffer, so once
    // is enough.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }

  // A sphere round the near part of the view, so the map keeps its size as the view turns.
  const float nearD = cam.nearClipPlane, farD = std::min(cam.farClipPlane, kShadowDistance);
  const float tanHalf = std::tan(cam.fieldOfView * 0.5f * math::kDeg2Rad);
  const Vector3 eye = cam.transform().position();
  const Quaternion rot = cam.transform().rotation();
  // Centring between the near and far distances makes the sphere smaller than one round the eye
  // would be.
  const float midD = (nearD + farD) * 0.5f;
  const Vector3 centre = eye + rot * Vector3(0, 0, midD);
  const Vector3 farCorner(farD * tanHalf * aspect, farD * tanHalf, farD);
  // Depends only on the lens and the aspect, not on where the camera looks. A 60 degree view with
  // aspect 1 from 0.3 to 50 has its far corner 47.8 from the centre, which rounds up to 48; the
  // whole number keeps tiny float differences from changing the texel size.
  const float radius = std::ceil(glm::length(farCorner - Vector3(0, 0, midD)));

  Vector3 dir = sun.transform().forward();
  // A zero direction cannot be normalised, so the light then shines straight down.
  dir = glm::length(dir) > 0 ? glm::normalize(dir) : Vector3(0, -1, 0);
  // lookAt fails when up runs along the view, so a nearly vertical sun gets another axis.
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  // The light's eye stands back by the radius plus the caster reach. The projection's depth of 2 *
  // radius + reach then ends just at the far side of the sphere: with radius 48 the eye is 148
  // from the centre and the range runs to 196.
  const Matrix4 view = glm::lookAt(centre - dir * (radius + kShadowCasterReach), centre, up);
  Matrix4 proj =
      glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + kShadowCasterReach);
  // Whole texels only, so edges do not crawl as the camera moves.
  const Vector4 origin = proj * view * Vector4(0, 0, 0, 1) * (kShadowMapSize * 0.5f);
  // Finds where the world's origin lands in texels and shifts the projection to the nearest whole
  // one. If it lands on 10.3, the shift is -0.3 texels, or about -0.0006 in clip units, where the
  // map is 2 wide.
  const glm::vec2 snap =
      (glm::round(glm::vec2(origin)) - glm::vec2(origin)) * (2.0f / kShadowMapSize);
  // An orthographic projection keeps w at 1, so adding to the translation column moves everything
  // by just that much.
  proj[3][0] += snap.x;
  proj[3][1] += snap.y;
  lightViewProj = proj * view;
  shadowTexelWorld = 2 * radius / kShadowMapSize;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // Must be on before the clear, as the last draw may have left depth writes off and glClear obeys
  // the mask.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth a little away from the light, more on steep slopes, so that a lit
  // surface does not shadow itself in stripes.
  glPolygonOffset(2.0f, 4.0f);
  UseProgram(depth);
  glUniformMatrix4fv(du.viewProj, 1, GL_FALSE, &lightViewProj[0][0]);
  // Culled against the light's volume and not the camera's, so a caster outside the picture can
  // still throw its shadow into it.
  const Frustum box(lightViewProj);
  casters.clear();
  for (const MeshRenderer* r : scene.meshRenderers()) {
    if (!r->castShadows) continue;
    const auto& mesh = r->sharedMesh();
    if (!mesh || mesh->indices.empty() || !box.Overlaps(r->bounds())) continue;
    const Material* m = r->sharedMaterial();
    // Blended surfaces cast no shadow, as the map can hold only full ones; a renderer without a
    // material does cast.
    if (m && (m->blendState().transparent || m->shaderKind() == ShaderKind::Skybox)) continue;
    const Matrix4& model = r->transform().localToWorldMatrix();
    casters.push_back({&meshes.Get(mesh), model, glm::determinant(glm::mat3(model)) < 0});
  }
  // Depth only: one draw per mesh and winding, whatever the materials.
  std::sort(casters.begin(), casters.end(), [](const ShadowCaster& a, const ShadowCaster& b) {
    if (a.mesh != b.mesh) return std::less<const GlMesh*>()(a.mesh, b.mesh);
    return a.mirrored < b.mirrored;
  });
  shadowInstances.clear();
  // Same order as the sorted casters, so the record of caster i starts at i * 64 bytes.
  for (const ShadowCaster& c : casters) shadowInstances.push_back(c.model);
  if (!casters.empty())
    UploadInstances(shadowInstanceVbo, shadowInstanceCapacity, shadowInstances.data(),
                    shadowInstances.size() * sizeof(Matrix4));
  // Each round finds the run of casters with equal mesh and winding from i on and draws it in one
  // call; end then becomes the next start.
  for (size_t i = 0, end = 0; i < casters.size(); i = end) {
    const GlMesh& gm = *casters[i].mesh;
    const bool mirrored = casters[i].mirrored;
    end = i + 1;
    while (end < casters.size() && casters[end].mesh == &gm && casters[end].mirrored == mirrored)
      ++end;
    const auto count = static_cast<GLsizei>(end - i);
    // Closed meshes show the light only their front faces (and the light's view keeps the
    // winding the camera's turns round); open ones shadow from both sides.
    if (gm.closed) {
      glEnable(GL_CULL_FACE);
      glFrontFace(mirrored ? GL_CW : GL_CCW);
    } else {
      glDisable(GL_CULL_FACE);
    }
    PointInstances(gm, shadowInstanceVbo, i * sizeof(Matrix4), false);
    glDrawElementsInstanced(GL_TRIANGLES, gm.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    stats.triangles += gm.indexCount / 3 * count;
  }
  // The offset would shift the depth of everything drawn later if it stayed on.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, w, h);
}

// Sends what is the same for a whole camera. Uniforms belong to a program, so the plain and the
// cutout variant each need their own call.
void GlRenderer::Impl::SetSurfaceFrameUniforms(SurfaceProgram& p, const Matrix4& viewProj,
                                               const Vector3& eye, const Light* sun, int fogMode,
                                               int points, const Vector3* pointPos,
                                               const Vector3* pointColor, const float* pointRange) {
  const SurfaceUniforms& u = p.u;
  const Color& fc = scene.settings.fogColor;
  UseProgram(p.program);
  // Forgets the last material so that the first batch of each camera uploads again. Otherwise a
  // new material at the address of a deleted one, with an equal version, would pass for the old.
  p.material = nullptr;
  p.shadow = -1;
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform3f(u.cameraPos, eye.x, eye.y, eye.z);
  const Color& amb = scene.settings.ambientLight;
  glUniform3f(u.ambient, amb.r, amb.g, amb.b);
  if (sun) {
    // Shaders take the direction towards the light, the opposite of where it shines.
    const Vector3 toLight = -glm::normalize(sun->transform().forward());
    glUniform3f(u.lightDir, toLight.x, toLight.y, toLight.z);
    glUniform3f(u.lightColor, sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                sun->color.b * sun->intensity);
  } else {
    // Black makes the main light add nothing; the direction only has to be a valid unit vector.
    glUniform3f(u.lightColor, 0, 0, 0);
    glUniform3f(u.lightDir, 0, 1, 0);
  }
  glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, &lightViewProj[0][0]);
  glUniform1f(u.shadowTexel, shadowTexelWorld);
  glUniform1f(u.shadowStrength, shadowStrength);
  glUniform1i(u.fogMode, fogMode);
  glUniform3f(u.fogColor, fc.r, fc.g, fc.b);
  glUniform3f(u.fogParams, scene.settings.fogDensity, scene.settings.fogStartDistance,
              scene.settings.fogEndDistance);
  glUniform1i(u.pointCount, points);
  if (points) {
    // Hands over the array as plain floats, which works because the vectors are three floats each
    // with no padding.
    glUniform3fv(u.pointPos, points, &pointPos[0].x);
    glUniform3fv(u.pointColor, points, &pointColor[0].x);
    glUniform1fv(u.pointRange, points, pointRange);
  }
}

void GlRenderer::Impl::SetFrameUniforms(const Camera& cam, const Matrix4& viewProj,
                                        const Light* sun) {
  const Vector3 eye = cam.transform().position();
  int fogMode = 0;
  // 0 is kept for no fog, so the stored modes are sent one higher.
  if (scene.settings.fog) fogMode = static_cast<int>(scene.settings.fogMode) + 1;
  const Color& fc = scene.settings.fogColor;

  Vector3 pos[kMaxPointLights], col[kMaxPointLights];
  float range[kMaxPointLights];
  int points = 0;
  for (const Light* l : scene.lights()) {
    if (l->type != LightType::Point) continue;
    if (points == kMaxPointLights) break;
    pos[points] = l->transform().position();
    col[points] = Vector3(l->color.r, l->color.g, l->color.b) * l->intensity;
    // A range of zero or less is raised to a thousandth, so the shader gets one above zero.
    range[points] = std::max(l->range, 1e-3f);
    ++points;
  }
  SetSurfaceFrameUniforms(surface, viewProj, eye, sun, fogMode, points, pos, col, range);
  SetSurfaceFrameUniforms(cutout, viewProj, eye, sun, fogMode, points, pos, col, range);

  // The UI draws with this same program and turns its fog off and its matrix to pixels, so both
  // must be set again for each camera.
  UseProgram(color);
  glUniformMatrix4fv(cu.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform3f(cu.cameraPos, eye.x, eye.y, eye.z);
  glUniform1i(cu.fogMode, fogMode);
  glUniform3f(cu.fogColor, fc.r, fc.g, fc.b);
  glUniform3f(cu.fogParams, scene.settings.fogDensity, scene.settings.fogStartDistance,
              scene.settings.fogEndDistance);
}

// Uploads only what has changed since the program's last batch. SetSurfaceFrameUniforms must have
// run for this camera, as it clears the memory this relies on.
void GlRenderer::Impl::ApplyMaterial(SurfaceProgram& p, const Material& m, int shadow) {
  UseProgram(p.program);
  // The version catches a material edited in place, whose address alone would look unchanged.
  if (p.material != &m || p.materialVersion != m.version()) {
    p.material = &m;
    p.materialVersion = m.version();
    const SurfaceUniforms& u = p.u;
    const Vector4 st = m.mainTextureST();
    glUniform4f(u.mainST, st.x, st.y, st.z, st.w);
    const Color c = m.color();
    glUniform4f(u.color, c.r, c.g, c.b, c.a);
    glUniform1i(u.lit, m.shaderKind() == ShaderKind::Unlit ? 0 : 1);
    const float gloss = m.GetFloat("_Glossiness");
    glUniform1f(u.gloss, gloss);
    // Spreads the gloss evenly over powers of two: 0 gives 2, 0.5 gives 64 and 1 gives 2048.
    glUniform1f(u.shininess, std::exp2(10 * gloss + 1));
    glUniform1i(u.textured, m.mainTexture().empty() ? 0 : 1);
    glUniform1i(u.premultiply, m.blendState().premultiply ? 1 : 0);
    glUniform1f(u.cutoff, m.GetFloat("_Cutoff"));
    glUniform1f(u.tileSize, std::max(m.GetFloat("_TileSize"), 0.0f));
  }
  // Kept apart from the material because two renderers may share one while only one of them
  // receives shadows.
  if (p.shadow != shadow) {
    p.shadow = shadow;
    glUniform1i(p.u.shadow, shadow);
  }
}

void GlRenderer::Impl::DrawBatch(const DrawItem& head, uint32_t count, RenderStats& stats) {
  const Material& m = *head.material;
  // Only alpha-tested materials pay for a shader that discards, as discarding can keep the GPU
  // from rejecting hidden pixels early.
  SurfaceProgram& p = m.IsKeywordEnabled("_ALPHATEST_ON") ? cutout : surface;
  ApplyMaterial(p, m, shadowsOn && head.receiveShadows ? shadowMode : 0);
  ApplyBlend(m.blendState());
  // The camera's z flip turns the winding round, so ordinary meshes count as clockwise here and
  // mirrored ones turn back. The shadow pass has no flip and uses the opposite pair.
  glFrontFace(head.mirrored ? GL_CCW : GL_CW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures.Get(m.mainTexture()).id);
  // Starts the per-instance data at the head's record, so the others in the batch follow on by
  // themselves.
  PointInstances(*head.mesh, instanceVbo, head.instance * sizeof(Instance), true);
  glDrawElementsInstanced(GL_TRIANGLES, head.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  ++stats.drawCalls;
  stats.triangles += head.mesh->indexCount / 3 * static_cast<int>(count);
}

void GlRenderer::Impl::DrawSky(const Material& skyMaterial, const Matrix4& viewProj,
                               const Vector3& eye, const Light* sun, RenderStats& stats) {
  UseProgram(sky);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Drawn after the opaque meshes with the depth test on, so they can hide it, and without writing
  // depth, so the blended items that follow are not blocked.
  glDepthMask(GL_FALSE);
  // Less-or-equal lets a sky at the very far plane pass against the cleared depth of 1.
  glDepthFunc(GL_LEQUAL);
  // Takes points on the screen back into the world, for the direction of view through each pixel.
  const Matrix4 inverse = glm::inverse(viewProj);
  glUniformMatrix4fv(sk.inverseViewProj, 1, GL_FALSE, &inverse[0][0]);
  glUniform3f(sk.cameraPos, eye.x, eye.y, eye.z);
  const Color top = skyMaterial.GetColor("_TopColor"),
              horizon = skyMaterial.GetColor("_HorizonColor"),
              bottom = skyMaterial.GetColor("_BottomColor"), tint = skyMaterial.color();
  glUniform3f(sk.top, top.r, top.g, top.b);
  glUniform3f(sk.horizon, horizon.r, horizon.g, horizon.b);
  glUniform3f(sk.bottom, bottom.r, bottom.g, bottom.b);
  glUniform4f(sk.tint, tint.r, tint.g, tint.b, tint.a);
  const float exponent = skyMaterial.GetFloat("_Exponent");
  // A missing or negative exponent falls back to 1.
  glUniform1f(sk.exponent, exponent > 0 ? exponent : 1.0f);
  const bool panorama = !skyMaterial.mainTexture().empty();
  glUniform1i(sk.panorama, panorama ? 1 : 0);
  // The sun's disc sits where the main light shines from, so shadows and sky agree.
  const float sunSize = skyMaterial.GetFloat("_SunSize");
  if (sun && sunSize > 0) {
    const Vector3 toSun = -glm::normalize(sun->transform().forward());
    const Color sc = skyMaterial.GetColor("_SunColor");
    glUniform3f(sk.sunDir, toSun.x, toSun.y, toSun.z);
    glUniform3f(sk.sunColor, sc.r, sc.g, sc.b);
    // The size is an angle in degrees, capped at 30, and sent as its cosine so that it can be
    // compared with a dot product: 5 degrees gives about 0.996.
    glUniform2f(sk.sun, std::cos(std::min(sunSize, 30.0f) * math::kDeg2Rad),
                std::max(skyMaterial.GetFloat("_SunGlow"), 0.0f));
  } else {
    glUniform3f(sk.sunDir, 0, 1, 0);
    glUniform3f(sk.sunColor, 0, 0, 0);
    glUniform2f(sk.sun, 2, 0);  // beyond every cosine: no disc
  }
  const Color& fog = scene.settings.fogColor;
  // Without fog the haze is 0 and the sky keeps its own colours down to the horizon.
  const float haze = scene.settings.fog ? math::Clamp01(skyMaterial.GetFloat("_HorizonFog")) : 0;
  glUniform4f(sk.haze, fog.r, fog.g, fog.b, haze);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures.Get(skyMaterial.mainTexture()).id);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
  glDepthMask(GL_TRUE);
}

// Draws one camera's picture into the framebuffer already bound, which `target` must name so that
// the shadow pass can bind it again. The order matters: lists, shadows, clear, instance records,
// uniforms, opaque, sky, then blended.
void GlRenderer::Impl::RenderCamera(const Camera& cam, int w, int h, GLint target,
                                    RenderStats& stats) {
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const Matrix4 viewProj = cam.ProjectionMatrix(aspect) * cam.worldToCameraMatrix();
  const Vector3 eye = cam.transform().position();

  Light* sun = Light::mainDirectional(scene);
  Collect(cam, viewProj);

  // A sun whose shadows have no strength skips the whole pass, since the map would change nothing.
  shadowsOn = sun && sun->shadows != LightShadows::None && sun->shadowStrength > 0;
  if (shadowsOn) {
    shadowMode = sun->shadows == LightShadows::Soft ? 2 : 1;
    shadowStrength = math::Clamp01(sun->shadowStrength);
    RenderShadows(cam, aspect, *sun, target, w, h, stats);
  }
  glActiveTexture(GL_TEXTURE1);
  // Done after the shadow pass, so the map is never bound for sampling while it is being drawn.
  // Unit 0 is made active again because the draws below bind their pictures there without choosing
  // a unit.
  glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowTexture : 0);
  glActiveTexture(GL_TEXTURE0);

  const Material* skyMaterial = scene.settings.skybox;
  const bool drawSky = cam.clearFlags == CameraClearFlags::Skybox && skyMaterial &&
                       skyMaterial->shaderKind() == ShaderKind::Skybox;
  // Under a sky the clear takes the horizon's colour.
  const Color clear = drawSky ? skyMaterial->GetColor("_HorizonColor") : cam.backgroundColor;
  glDepthMask(GL_TRUE);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  // Every mesh's instance record, the opaque ones in their sorted order, in one upload.
  instances.clear();
  const auto record = [this](DrawItem& item) {
    item.instance = static_cast<uint32_t>(instances.size());
    // Normals go through the inverse transpose so that they stay at right angles to a surface
    // under uneven scale: with scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0). The
    // shader has to bring the length back to 1.
    instances.push_back({item.model, glm::transpose(glm::inverse(glm::mat3(item.model)))});
  };
  // Numbered after sorting, which is what makes the records of a batch consecutive. Sorting either
  // list again after this would break its draws.
  for (DrawItem& item : opaque) record(item);
  for (DrawItem& item : transparent)
    if (item.mesh) record(item);
  if (!instances.empty())
    UploadInstances(instanceVbo, instanceCapacity, instances.data(),
                    instances.size() * sizeof(Instance));

  SetFrameUniforms(cam, viewProj, sun);
  for (const Batch& b : batches) DrawBatch(opaque[b.first], b.count, stats);
  if (drawSky) DrawSky(*skyMaterial, viewProj, eye, sun, stats);

  if (!worldVertices.empty()) Stream(worldVertices);
  for (size_t i = 0, end = 0; i < transparent.size(); i = end) {
    const DrawItem& item = transparent[i];
    end = i + 1;
    if (item.mesh) {
      // Back to front still: only neighbours in that order share a draw.
      while (end < transparent.size() && SameBatch(item, transparent[end])) ++end;
      // The sky or a sprite drawn just before may have left culling off.
      glEnable(GL_CULL_FACE);
      DrawBatch(item, static_cast<uint32_t>(end - i), stats);
      continue;
    }
    UseProgram(color);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that the target's coverage builds up properly: 0.5 over an
    // opaque 1 stays 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites and lines are still hidden by nearer meshes but write no depth, so their see-through
    // edges do not cut holes in what comes after.
    glDepthMask(GL_FALSE);
    glUniform1i(cu.fogToBlack, 0);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    glBindVertexArray(streamVao);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.first), static_cast<GLsizei>(item.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(item.count / 3);
  }

  if (!particleRanges.empty()) {
    UseProgram(color);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(streamVao);
    for (const ParticleRange& r : particleRanges) {
      // Additive systems leave the background whole and add their light to it.
      glBlendFunc(GL_SRC_ALPHA, r.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      // An additive particle that faded to the fog colour would add that colour over and over;
      // fading to black makes it vanish with distance.
      glUniform1i(cu.fogToBlack, r.additive ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, r.texture);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(r.count / 3);
    }
  }
  // Leaves depth writes on and blending off for the next camera or the UI.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Turns the draw list into triangles in pixel units and draws them in batches over the finished
// picture. It runs once a frame after all the cameras, so nothing in the scene can cover it.
void GlRenderer::Impl::DrawUi(int w, int h, RenderStats& stats) {
  const glm::vec2 size(static_cast<float>(w), static_cast<float>(h));
  drawList.Clear();
  drawList.screenSize = size;
  if (uiSource) uiSource(engine, size, drawList);
  ui.Clear();
  for (const ui::DrawCommand& c : drawList.commands) {
    if (c.kind == ui::DrawCommand::Kind::Image) {
      const GlTexture& t = textures.Get(c.texture);
      ui.AddImage(c, t.id, {static_cast<float>(t.width), static_cast<float>(t.height)});
      continue;
    }
    float scale = 1;
    FontAtlas* atlas = fonts.Atlas(c.bold, c.fontSize, scale);
    // A weight without a usable font drops its text, and the rest of the UI is still drawn.
    if (!atlas) continue;
    // Uploaded when text first needs it. The handle is kept in the atlas itself, so later frames
    // skip this.
    if (!atlas->texture) {
      glGenTextures(1, &atlas->texture);
      glBindTexture(GL_TEXTURE_2D, atlas->texture);
      // Coverage becomes alpha over white, so the vertex colour tints it. Spelled out once per
      // atlas: WebGL 2 has no texture swizzle.
      const std::vector<uint8_t>& coverage = atlas->pixels();
      std::vector<uint8_t> rgba(coverage.size() * 4, 255);
      // The other three bytes stay 255 from the constructor: a coverage of 128 becomes (255, 255,
      // 255, 128).
      for (size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas->width(), atlas->height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, rgba.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ui.AddText(c, *atlas, scale);
  }
  // Leaves before any GL state is touched.
  if (ui.vertices().empty()) return;

  Stream(ui.vertices());
  UseProgram(color);
  // One unit is one pixel, with the origin in the bottom-left corner and y going up, so clip
  // rectangles can go to glScissor without turning them over.
  const Matrix4 ortho = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
  glUniformMatrix4fv(cu.viewProj, 1, GL_FALSE, &ortho[0][0]);
  glUniform1i(cu.fogMode, 0);
  glUniform1i(cu.fogToBlack, 0);
  // UI is layered by its order in the list alone, and the depth left by the scene must not hide
  // it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, clampSampler);
  glBindVertexArray(streamVao);
  for (const UiBatch& b : ui.batches()) {
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      // The rectangle holds two corners, and it is rounded outwards so that part-covered pixels
      // are kept: from 10.4 to 20.2 starts at 10 and is 21 - 10 = 11 wide.
      const GLint x0 = static_cast<GLint>(std::floor(b.clipRect.x));
      const GLint y0 = static_cast<GLint>(std::floor(b.clipRect.y));
      // glScissor refuses a negative size with an error and keeps the old rectangle, so an
      // inside-out clip is made empty here.
      glScissor(x0, y0, std::max(0, static_cast<GLint>(std::ceil(b.clipRect.z)) - x0),
                std::max(0, static_cast<GLint>(std::ceil(b.clipRect.w)) - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(b.count / 3);
  }
  // A sampler stays bound to its unit, and would override the wrap and filter settings of the
  // scene's textures in the next frame.
  glBindSampler(0, 0);
  // The last batch may have left its clip on.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

GlRenderer::GlRenderer(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {
  engine.Get<SceneRenderSettings>();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetViewport(int w, int h) {
  // At least one pixel each way, as a minimised window may report 0 and the aspect and texel sizes
  // divide by these.
  width_ = std::max(w, 1);
  height_ = std::max(h, 1);
}

void GlRenderer::SetUiSource(UiSource source) { impl_->uiSource = std::move(source); }

void GlRenderer::Render() {
  const auto start = std::chrono::steady_clock::now();
  // Started from zero, since the passes only add to the counts.
  stats_ = {};
  impl_->Frame(width_, height_, stats_);
  // Measures the time spent collecting and issuing commands. The GPU may still be working on them,
  // so this is not the cost of drawing.
  stats_.cpuMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reads the framebuffer now bound for reading, so call it after Render and before another target
// is bound or the picture is swapped away. It waits for the GPU to finish.
std::vector<uint8_t> GlRenderer::ReadPixels() const {
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> bottomFirst(row * static_cast<size_t>(height_));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  std::vector<uint8_t> out(bottomFirst.size());
  // GL gives the bottom row first, while the result starts at the top: with a height of 3, row 0
  // is copied from row 2.
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomFirst.data() + static_cast<size_t>(height_ - 1 - y) * row, row,
                out.data() + static_cast<size_t>(y) * row);
  // A screenshot is of what the screen shows, never see-through.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

}  // namespace engine
