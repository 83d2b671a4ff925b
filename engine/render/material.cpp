/*
 * Keeps a material as a list of named, typed properties and a list of keywords, and derives the
 * blend state and queue from them. Writes of a single property go through Slot, which finds or
 * adds the entry and advances version_; the getters use Find and return a fallback when the name
 * is missing or has another type. For a material read from a file, Reflect fills staging fields,
 * and OnLoaded checks them and rebuilds the properties: shader defaults first, then the short
 * fields, then the tables, so later values win.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/read_context.h"

namespace engine {
namespace {

struct ShaderInfo {
  std::string_view name;
  ShaderKind kind;
  int queue;
};
// In ShaderKind's order.
constexpr ShaderInfo kShaders[] = {
    {"Standard", ShaderKind::Standard, render_queue::kGeometry},
    {"Unlit", ShaderKind::Unlit, render_queue::kGeometry},
    {"Transparent", ShaderKind::Transparent, render_queue::kTransparent},
    {"Skybox", ShaderKind::Skybox, render_queue::kBackground},
};

const ShaderInfo* FindShader(std::string_view name) {
  for (const ShaderInfo& s : kShaders)
    if (s.name == name) return &s;
  return nullptr;
}

// Indexes by the enum's value, so a row out of order in kShaders would silently give a shader
// another one's name and queue.
const ShaderInfo& InfoOf(ShaderKind kind) { return kShaders[static_cast<size_t>(kind)]; }

// GetTexture returns a reference, so its empty result has to outlive the call.
const std::string kNoTexture;
constexpr int kMaxRenderQueue = 5000;

Vector4 ColorVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

Material::Material(ShaderKind shader) { SetShader(shader); }

// The base is built fresh, so nothing of the source's DataAsset part is carried over. The suffix
// adds up: a copy of a copy of "Sky" is "Sky (Instance) (Instance)".
Material::Material(const Material& source) : DataAsset() {
  CopyPropertiesFromMaterial(source);
  name_ = source.name_ + " (Instance)";
}

// Leaves the name and the file staging fields alone. A queue of -1 is copied as it is, so the copy
// still follows its shader's queue. version_ counts this material's own changes, so it is
// advanced, not copied.
void Material::CopyPropertiesFromMaterial(const Material& source) {
  kind_ = source.kind_;
  renderQueue_ = source.renderQueue_;
  properties_ = source.properties_;
  keywords_ = source.keywords_;
  ++version_;
}

std::string_view Material::shader() const { return InfoOf(kind_).name; }

void Material::SetShader(ShaderKind shader) {
  kind_ = shader;
  // The blend settings belong to the shader; a new shader brings its own.
  using namespace material_property;
  // Has to run before AddDefaults, which skips names already present. Going from Transparent to
  // Standard, the old SrcAlpha, OneMinusSrcAlpha and no depth writing would otherwise stay in
  // place of One, Zero and depth writing. Other properties, such as a colour already set, survive
  // the change.
  std::erase_if(properties_, [](const Property& p) {
    return p.name == kSrcBlend || p.name == kDstBlend || p.name == kZWrite;
  });
  // Both are switched off first, so that AddDefaults can turn AlphaBlend back on for Transparent
  // alone.
  SetKeyword(MaterialKeyword::AlphaBlend, false);
  SetKeyword(MaterialKeyword::AlphaPremultiply, false);
  AddDefaults();
  ++version_;
}

// An existing property wins even when its type differs from the default's.
void Material::AddDefault(std::string_view name, MaterialPropertyType type, const Vector4& value) {
  if (Find(name)) return;
  Property& p = Slot(name, type);
  p.value = value;
}

void Material::AddDefaults() {
  using T = MaterialPropertyType;
  using namespace material_property;
  AddDefault("_Color", T::Color, {1, 1, 1, 1});
  AddDefault("_MainTex", T::Texture, {});
  AddDefault("_MainTex_ST", T::Vector, {1, 1, 0, 0});
  const auto blend = [&](BlendFactor src, BlendFactor dst, bool zWrite) {
    AddDefault(kSrcBlend, T::Float, {static_cast<float>(src), 0, 0, 0});
    AddDefault(kDstBlend, T::Float, {static_cast<float>(dst), 0, 0, 0});
    AddDefault(kZWrite, T::Float, {zWrite ? 1 : 0, 0, 0, 0});
  };
  switch (kind_) {
    case ShaderKind::Standard:
    case ShaderKind::Unlit:
      blend(BlendFactor::One, BlendFactor::Zero, true);
      break;
    case ShaderKind::Transparent:
      blend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false);
      SetKeyword(MaterialKeyword::AlphaBlend, true);
      break;
    case ShaderKind::Skybox:
      AddDefault("_TopColor", T::Color, {0.33f, 0.55f, 0.90f, 1});
      AddDefault("_HorizonColor", T::Color, {0.80f, 0.87f, 0.95f, 1});
      AddDefault("_BottomColor", T::Color, {0.36f, 0.36f, 0.38f, 1});
      AddDefault("_Exponent", T::Float, {1, 0, 0, 0});
      // No sun disc and no haze unless the sky asks for them.
      AddDefault("_SunSize", T::Float, {0, 0, 0, 0});
      AddDefault("_SunColor", T::Color, {1, 0.96f, 0.82f, 1});
      AddDefault("_SunGlow", T::Float, {0.35f, 0, 0, 0});
      AddDefault("_HorizonFog", T::Float, {0, 0, 0, 0});
      break;
  }
  if (kind_ == ShaderKind::Standard || kind_ == ShaderKind::Transparent) {
    AddDefault("_Glossiness", T::Float, {0.5f, 0, 0, 0});
    AddDefault("_Metallic", T::Float, {0, 0, 0, 0});
  }
  AddDefault("_Cutoff", T::Float, {0.5f, 0, 0, 0});
}

// Only a negative value means "use the shader's"; 0 is a valid queue of its own.
int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return InfoOf(kind_).queue;
}

const Material::Property* Material::Find(std::string_view name) const {
  for (const Property& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

// Advances version_ even if the caller then writes the same value. An existing entry of another
// type is retyped in place, so its old type's getter falls back from then on. The reference points
// into properties_ and is good only until the next property is added or removed.
Material::Property& Material::Slot(std::string_view name, MaterialPropertyType type) {
  ++version_;
  for (Property& p : properties_)
    if (p.name == name) {
      p.type = type;
      return p;
    }
  Property& p = properties_.emplace_back();
  p.name = std::string(name);
  p.type = type;
  return p;
}

float Material::GetFloat(std::string_view name) const {
  const Property* p = Find(name);
  return p && p->type == MaterialPropertyType::Float ? p->value.x : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) {
  Slot(name, MaterialPropertyType::Float).value = {value, 0, 0, 0};
}
// Integers live in Float properties, so this rounds to the nearest: 2.9999 reads as 3, where a
// plain cast would give 2.
int Material::GetInt(std::string_view name) const {
  return static_cast<int>(std::lround(GetFloat(name)));
}

Color Material::GetColor(std::string_view name) const {
  const Property* p = Find(name);
  if (!p || p->type != MaterialPropertyType::Color) return Color::Black();
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}
void Material::SetColor(std::string_view name, const Color& value) {
  Slot(name, MaterialPropertyType::Color).value = ColorVector(value);
}

Vector4 Material::GetVector(std::string_view name) const {
  const Property* p = Find(name);
  return p && p->type == MaterialPropertyType::Vector ? p->value : Vector4(0);
}
void Material::SetVector(std::string_view name, const Vector4& value) {
  Slot(name, MaterialPropertyType::Vector).value = value;
}

const std::string& Material::GetTexture(std::string_view name) const {
  const Property* p = Find(name);
  return p && p->type == MaterialPropertyType::Texture ? p->texture : kNoTexture;
}
void Material::SetTexture(std::string_view name, std::string path) {
  Slot(name, MaterialPropertyType::Texture).texture = std::move(path);
}

Vector2 Material::mainTextureOffset() const {
  const Vector4 st = mainTextureST();
  return {st.z, st.w};
}
// Offset and scale share one vector, so the scale is read back and written again with the new
// offset.
void Material::SetMainTextureOffset(const Vector2& offset) {
  const Vector4 st = mainTextureST();
  SetVector("_MainTex_ST", {st.x, st.y, offset.x, offset.y});
}
Vector2 Material::mainTextureScale() const {
  const Vector4 st = mainTextureST();
  return {st.x, st.y};
}
void Material::SetMainTextureScale(const Vector2& scale) {
  const Vector4 st = mainTextureST();
  SetVector("_MainTex_ST", {scale.x, scale.y, st.z, st.w});
}

void Material::SetBlend(BlendFactor src, BlendFactor dst) {
  SetInt(material_property::kSrcBlend, static_cast<int>(src));
  SetInt(material_property::kDstBlend, static_cast<int>(dst));
}

void Material::SetZWrite(bool on) { SetInt(material_property::kZWrite, on ? 1 : 0); }

// Only records the mode as a number; blend factors, keywords and the queue stay as they are and
// have to be set separately.
void Material::SetRenderMode(RenderMode mode, std::string_view property) {
  SetFloat(property, static_cast<float>(mode));
}

void Material::SetKeyword(MaterialKeyword k, bool on) {
  if (on)
    EnableKeyword(KeywordName(k));
  else
    DisableKeyword(KeywordName(k));
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list once, and moves version_ only on a real change.
  if (IsKeywordEnabled(keyword)) return;
  keywords_.emplace_back(keyword);
  ++version_;
}
void Material::DisableKeyword(std::string_view keyword) {
  if (std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; })) ++version_;
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

BlendState Material::blendState() const {
  BlendState b;
  using namespace material_property;
  // A missing property, or a number that matches no factor, gives the fallback, so a bad value set
  // from code draws as One, Zero.
  const auto factor = [&](std::string_view name, BlendFactor fallback) {
    if (!HasProperty(name)) return fallback;
    return BlendFactorFrom(GetInt(name)).value_or(fallback);
  };
  b.src = factor(kSrcBlend, BlendFactor::One);
  b.dst = factor(kDstBlend, BlendFactor::Zero);
  b.zWrite = HasProperty(kZWrite) ? GetInt(kZWrite) != 0 : true;
  b.premultiply = IsKeywordEnabled(MaterialKeyword::AlphaPremultiply);
  // Decided by the queue, not by the factors: a Standard material moved to kTransparent counts as
  // transparent though it still blends One, Zero.
  b.transparent = renderQueue() >= render_queue::kTransparent;
  return b;
}

void Material::OnLoaded() {
  // The asset's path ends in its name: "Materials/Sky" is "Sky".
  const std::string& p = path();
  const size_t slash = p.find_last_of('/');
  name_ = slash == std::string::npos ? p : p.substr(slash + 1);

  // Messages name the file and the key at fault, as every content error does.
  Content& content = Content::Get();
  // Drops whatever follows a '#' so that the file can be found: "Materials/Pack#Sky" gives
  // "Materials/Pack". Without a '#', find returns npos and substr keeps the whole path.
  const size_t hash = p.find('#');
  const std::string assetPath = p.substr(0, hash);
  const std::string file = content.FilePath(assetPath);
  ReadContext ctx(content, assetPath, file, nullptr, this);
  const ShaderInfo* shader = FindShader(fileShader_);
  if (!shader) {
    // The segment adds the key to the message's location while it is in scope. The code below
    // reads shader->kind, so it relies on Fail not returning.
    ReadContext::Segment s(ctx, "shader");
    ctx.Fail("unknown shader \"" + fileShader_ + "\" (Standard, Unlit, Transparent or Skybox)");
  }
  if (renderQueue_ < -1 || renderQueue_ > kMaxRenderQueue) {
    ReadContext::Segment s(ctx, "renderQueue");
    ctx.Fail(fmt::format("render queue {} is out of range (-1 for the shader's, or 0 to {})",
                         renderQueue_, kMaxRenderQueue));
  }
  // Starting empty means that loading again leaves no entry behind that the file no longer has.
  // SetShader must come next, as the values after it overwrite its defaults.
  properties_.clear();
  keywords_.clear();
  SetShader(shader->kind);
  SetColor(fileColor_);
  SetMainTexture(fileMainTexture_);
  SetVector("_MainTex_ST", {fileScale_.x, fileScale_.y, fileOffset_.x, fileOffset_.y});

  // Runs `apply` on each entry of one table, with the table's key and the entry's name in the
  // error location. A table left out of the file is null and is skipped. The tables run in a fixed
  // order, so a name in both "floats" and "ints" ends with the value from "ints".
  const auto each = [&](const RawJson& raw, const char* key, auto&& apply) {
    const nlohmann::json& table = raw.get();
    if (table.is_null()) return;
    ReadContext::Segment s(ctx, key);
    if (!table.is_object()) ctx.Expected("an object of named values", table);
    for (const auto& [name, value] : table.items()) {
      ReadContext::Segment n(ctx, name);
      apply(name, value);
    }
  };
  // The blend properties hold enums in numbers: a number that is none is an error here, where
  // the file can be named, not a quiet fallback when drawing.
  const auto checkBlend = [&](const std::string& name, float value) {
    using namespace material_property;
    // The rounding test comes before the cast, which would otherwise cut a value such as 1.5 down
    // to a valid factor.
    if (name == kSrcBlend || name == kDstBlend) {
      if (value != std::round(value) || !BlendFactorFrom(static_cast<int>(value)))
        ctx.Fail(fmt::format("{} is no blend factor (0 to {})", value,
                             static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
    } else if (name == kZWrite && value != 0 && value != 1) {
      ctx.Fail(fmt::format("{} is neither 0 (off) nor 1 (on)", value));
    }
  };
  each(fileFloats_, "floats", [&](const std::string& name, const nlohmann::json& v) {
    float f = 0;
    ReadValue(f, v, ctx);
    checkBlend(name, f);
    SetFloat(name, f);
  });
  each(fileInts_, "ints", [&](const std::string& name, const nlohmann::json& v) {
    int i = 0;
    ReadValue(i, v, ctx);
    checkBlend(name, static_cast<float>(i));
    SetInt(name, i);
  });
  each(fileColors_, "colors", [&](const std::string& name, const nlohmann::json& v) {
    Color c;
    ReadValue(c, v, ctx);
    SetColor(name, c);
  });
  each(fileVectors_, "vectors", [&](const std::string& name, const nlohmann::json& v) {
    Vector4 vec(0);
    // A two-element array [2, 3] becomes (2, 3, 0, 0). Reading element by element lets an error
    // name the index at fault.
    if (v.is_array() && v.size() < 4) {
      // Shorter vectors leave the rest at zero.
      for (size_t i = 0; i < v.size(); ++i) {
        ReadContext::Segment e(ctx, i);
        ReadValue(vec[static_cast<int>(i)], v[i], ctx);
      }
    } else {
      ReadValue(vec, v, ctx);
    }
    SetVector(name, vec);
  });
  each(fileTextures_, "textures", [&](const std::string& name, const nlohmann::json& v) {
    std::string t;
    ReadValue(t, v, ctx);
    SetTexture(name, std::move(t));
  });
  // Comes after SetShader, which would switch the blend keywords off again. Repeated names are
  // dropped by EnableKeyword.
  for (const std::string& k : fileKeywords_) EnableKeyword(k);

  // The values now live in properties_ and keywords_, so the parsed tables can be let go.
  for (RawJson* raw : {&fileFloats_, &fileInts_, &fileColors_, &fileVectors_, &fileTextures_})
    raw->Reset();
  fileKeywords_.clear();
}

// Binds the file's keys to staging fields, because the properties can only be built once the
// shader is known. renderQueue_ is the exception: it is filled directly, so OnLoaded checks its
// range afterwards.
void Material::Reflect(Reflector<Material>& r) {
  r.Field("shader", &Material::fileShader_)
      .Field("color", &Material::fileColor_)
      .Field("mainTexture", &Material::fileMainTexture_);
  r.Field("mainTextureOffset", &Material::fileOffset_)
      .Field("mainTextureScale", &Material::fileScale_)
      .Field("renderQueue", &Material::renderQueue_);
  r.Field("floats", &Material::fileFloats_)
      .Field("ints", &Material::fileInts_)
      .Field("colors", &Material::fileColors_);
  r.Field("vectors", &Material::fileVectors_)
      .Field("textures", &Material::fileTextures_)
      .Field("keywords", &Material::fileKeywords_);
}

}  // namespace engine
