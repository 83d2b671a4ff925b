#pragma once
// A surface description: a shader by name and the named properties it reads. Authored as a data
// asset ({"$type": "Material", ...}) and shared by every renderer that names it; a renderer's
// material() is its own copy (see MeshRenderer).
//
//   {"$type": "Material", "shader": "Standard", "color": "#FF8800", "mainTexture":
//   "Textures/a.png",
//    "floats": {"_Glossiness": 0.2}, "ints": {"_ZWrite": 1}, "colors": {"_EmissionColor": [1, 0,
//    0]}, "vectors": {"_Wind": [1, 0, 0, 0]}, "textures": {"_DetailTex": "Textures/d.png"},
//    "keywords": ["_EMISSION"], "renderQueue": 2000}
//
// Shaders: "Standard" (lit), "Unlit", "Transparent" (lit, alpha blended), "Skybox" (colours
// "_TopColor", "_HorizonColor", "_BottomColor" and "_Exponent", or a panorama in mainTexture;
// a sun disc of "_SunSize" degrees in "_SunColor" with "_SunGlow" round it, where the main
// directional light shines from; "_HorizonFog" 0..1, how high the fog's colour climbs).
// Surfaces: "_TileSize" > 0 maps mainTexture along the object's axes, one repeat per that many
// metres of the object's scaled size, in place of the mesh's UVs.
// In a file, "_SrcBlend" and "_DstBlend" hold a BlendFactor's number, "_ZWrite" 0 or 1 and
// "renderQueue" -1 (the shader's) or 0..5000; anything else stops the load.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/raw_json.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"
#include "engine/render/blend_state.h"

namespace engine {

enum class ShaderKind : uint8_t { Standard, Unlit, Transparent, Skybox };

enum class MaterialPropertyType : uint8_t { Float, Color, Vector, Texture };

class Material : public DataAsset {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Standard);
  // A runtime copy of `source`: the same properties, keywords and queue, named "<name> (Instance)".
  Material(const Material& source);
  Material& operator=(const Material&) = delete;
  void CopyPropertiesFromMaterial(const Material& source);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  // The shader's name as files spell it.
  std::string_view shader() const;
  ShaderKind shaderKind() const { return kind_; }
  // Keeps colours, textures and other values already set; the blend settings become the new
  // shader's, and its defaults fill what is missing.
  void SetShader(ShaderKind shader);

  // The shader's queue unless one was set; SetRenderQueue(-1) goes back to the shader's.
  int renderQueue() const;
  void SetRenderQueue(int queue) {
    renderQueue_ = queue;
    ++version_;
  }

  // "_Color" and "_MainTex", with its offset and scale.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  const std::string& mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string path) { SetTexture("_MainTex", std::move(path)); }
  Vector2 mainTextureOffset() const;
  void SetMainTextureOffset(const Vector2& offset);
  Vector2 mainTextureScale() const;
  void SetMainTextureScale(const Vector2& scale);
  // Scale in xy, offset in zw, as the shader applies them.
  Vector4 mainTextureST() const { return GetVector("_MainTex_ST"); }

  // Properties are one namespace: setting a name with another type replaces it. Reading a name
  // that is absent, or of another type, gives 0, black, a zero vector or no texture.
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  const std::string& GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::string path);

  // The blend properties the renderer reads (see BlendState).
  void SetBlend(BlendFactor src, BlendFactor dst);
  void SetZWrite(bool on);
  // Keeps `mode` in the property `property`, as the mode switches of game code do.
  void SetRenderMode(RenderMode mode, std::string_view property = material_property::kMode);
  void SetKeyword(MaterialKeyword k, bool on);
  bool IsKeywordEnabled(MaterialKeyword k) const { return IsKeywordEnabled(KeywordName(k)); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  BlendState blendState() const;
  // Bumped by every change, so caches of derived state know when to refresh.
  uint32_t version() const { return version_; }

  void OnLoaded() override;
  static void Reflect(Reflector<Material>& r);

 private:
  struct Property {
    std::string name;
    MaterialPropertyType type = MaterialPropertyType::Float;
    Vector4 value{0, 0, 0, 0};
    std::string texture;
  };
  const Property* Find(std::string_view name) const;
  Property& Slot(std::string_view name, MaterialPropertyType type);
  void AddDefaults();
  void AddDefault(std::string_view name, MaterialPropertyType type, const Vector4& value);

  std::string name_;
  ShaderKind kind_ = ShaderKind::Standard;
  int renderQueue_ = -1;
  std::vector<Property> properties_;
  std::vector<std::string> keywords_;
  uint32_t version_ = 0;

  // As read from a file; OnLoaded folds them into the properties.
  std::string fileShader_ = "Standard";
  Color fileColor_ = Color::White();
  std::string fileMainTexture_;
  Vector2 fileOffset_{0, 0};
  Vector2 fileScale_{1, 1};
  RawJson fileFloats_, fileInts_, fileColors_, fileVectors_, fileTextures_;
  std::vector<std::string> fileKeywords_;
};

}  // namespace engine
