#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/read_context.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct ShaderInfo {
  std::string_view name;
  ShaderKind kind;
  int queue;
};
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

const std::string kNoTexture;

Vector4 ColorVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

Material::Material(std::string_view shaderName) { SetShader(shaderName); }

Material::Material(const Material& source) : DataAsset() {
  CopyPropertiesFromMaterial(source);
  name_ = source.name_ + " (Instance)";
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  shader_ = source.shader_;
  kind_ = source.kind_;
  renderQueue_ = source.renderQueue_;
  properties_ = source.properties_;
  keywords_ = source.keywords_;
  ++version_;
}

bool Material::IsShaderName(std::string_view shaderName) { return FindShader(shaderName); }

void Material::SetShader(std::string_view shaderName) {
  const ShaderInfo* info = FindShader(shaderName);
  if (!info) {
    Log::Error("material " + name_ + ": unknown shader \"" + std::string(shaderName) +
               "\", drawing it as Standard");
    info = &kShaders[0];
  }
  shader_ = std::string(info->name);
  kind_ = info->kind;
  // The blend settings belong to the shader; a new shader brings its own.
  std::erase_if(properties_, [](const Property& p) {
    return p.name == "_SrcBlend" || p.name == "_DstBlend" || p.name == "_ZWrite";
  });
  DisableKeyword("_ALPHABLEND_ON");
  DisableKeyword("_ALPHAPREMULTIPLY_ON");
  AddDefaults();
  ++version_;
}

void Material::AddDefault(std::string_view name, MaterialPropertyType type, const Vector4& value) {
  if (Find(name)) return;
  Property& p = Slot(name, type);
  p.value = value;
}

void Material::AddDefaults() {
  using T = MaterialPropertyType;
  AddDefault("_Color", T::Color, {1, 1, 1, 1});
  AddDefault("_MainTex", T::Texture, {});
  AddDefault("_MainTex_ST", T::Vector, {1, 1, 0, 0});
  switch (kind_) {
    case ShaderKind::Standard:
    case ShaderKind::Unlit:
      AddDefault("_SrcBlend", T::Float, {1, 0, 0, 0});
      AddDefault("_DstBlend", T::Float, {0, 0, 0, 0});
      AddDefault("_ZWrite", T::Float, {1, 0, 0, 0});
      break;
    case ShaderKind::Transparent:
      AddDefault("_SrcBlend", T::Float, {5, 0, 0, 0});
      AddDefault("_DstBlend", T::Float, {10, 0, 0, 0});
      AddDefault("_ZWrite", T::Float, {0, 0, 0, 0});
      EnableKeyword("_ALPHABLEND_ON");
      break;
    case ShaderKind::Skybox:
      AddDefault("_TopColor", T::Color, {0.33f, 0.55f, 0.90f, 1});
      AddDefault("_HorizonColor", T::Color, {0.80f, 0.87f, 0.95f, 1});
      AddDefault("_BottomColor", T::Color, {0.36f, 0.36f, 0.38f, 1});
      AddDefault("_Exponent", T::Float, {1, 0, 0, 0});
      break;
  }
  if (kind_ == ShaderKind::Standard || kind_ == ShaderKind::Transparent) {
    AddDefault("_Glossiness", T::Float, {0.5f, 0, 0, 0});
    AddDefault("_Metallic", T::Float, {0, 0, 0, 0});
  }
  AddDefault("_Cutoff", T::Float, {0.5f, 0, 0, 0});
}

int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return FindShader(shader_)->queue;
}

const Material::Property* Material::Find(std::string_view name) const {
  for (const Property& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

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

void Material::EnableKeyword(std::string_view keyword) {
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
  const auto factor = [&](std::string_view name, BlendFactor fallback) {
    if (!HasProperty(name)) return fallback;
    const int v = GetInt(name);
    return v >= 0 && v <= 10 ? static_cast<BlendFactor>(v) : fallback;
  };
  b.src = factor("_SrcBlend", BlendFactor::One);
  b.dst = factor("_DstBlend", BlendFactor::Zero);
  b.zWrite = HasProperty("_ZWrite") ? GetInt("_ZWrite") != 0 : true;
  b.premultiply = IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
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
  const size_t hash = p.find('#');
  const std::string assetPath = p.substr(0, hash);
  const std::string file = content.FilePath(assetPath);
  ReadContext ctx(content, assetPath, file, nullptr, this);
  if (!FindShader(fileShader_)) {
    ReadContext::Segment s(ctx, "shader");
    ctx.Fail("unknown shader \"" + fileShader_ + "\" (Standard, Unlit, Transparent or Skybox)");
  }
  properties_.clear();
  keywords_.clear();
  SetShader(fileShader_);
  SetColor(fileColor_);
  SetMainTexture(fileMainTexture_);
  SetVector("_MainTex_ST", {fileScale_.x, fileScale_.y, fileOffset_.x, fileOffset_.y});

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
  each(fileFloats_, "floats", [&](const std::string& name, const nlohmann::json& v) {
    float f = 0;
    ReadValue(f, v, ctx);
    SetFloat(name, f);
  });
  each(fileInts_, "ints", [&](const std::string& name, const nlohmann::json& v) {
    int i = 0;
    ReadValue(i, v, ctx);
    SetInt(name, i);
  });
  each(fileColors_, "colors", [&](const std::string& name, const nlohmann::json& v) {
    Color c;
    ReadValue(c, v, ctx);
    SetColor(name, c);
  });
  each(fileVectors_, "vectors", [&](const std::string& name, const nlohmann::json& v) {
    Vector4 vec(0);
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
  for (const std::string& k : fileKeywords_) EnableKeyword(k);

  for (RawJson* raw : {&fileFloats_, &fileInts_, &fileColors_, &fileVectors_, &fileTextures_})
    raw->Reset();
  fileKeywords_.clear();
}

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
