#pragma once
// Authored content from JSON files under a root folder, named by path without extension:
// "Datas/_List/Worlds" is <root>/Datas/_List/Worlds.json. Data assets load once per path and are
// shared; templates are parsed once and built into fresh copies; scenes load through the scene
// manager ("World 1" is <root>/Scenes/World 1.json). Bad content throws ContentError.
//
//   auto& content = engine::Content::Get();
//   auto* worlds = content.Load<ListWorldDataZ>("Datas/_List/Worlds");
//   auto* checkpoint = content.Instantiate<CheckPointZ>("Prefabs/CheckPoint", parent);
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/data_asset.h"
#include "engine/content/template_ref.h"
#include "engine/content/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/system.h"

namespace engine {

class Engine;
class GameObject;
class ReadContext;
class Scene;
class Transform;

class Content : public System {
 public:
  // A parsed template or scene file, kept for the life of the content (document.h).
  struct Document;

  // Installs the scene loader into the current engine. The root is "content" until the app
  // sets its own.
  explicit Content(Engine& engine);
  ~Content() override;

  // The current engine's content.
  static Content& Get();
  Engine& engine() const { return engine_; }

  // Bounds on what a content file may hold, so that bad content is an error and not a crash.
  static constexpr uintmax_t kMaxFileBytes = uintmax_t{64} << 20;
  static constexpr size_t kMaxDepth = 256;  // nested JSON arrays and objects

  // The bytes of a content file, or ContentError when it is missing, unreadable or too large.
  static std::string ReadFile(const std::string& file);

  // Set before loading: what is already cached stays.
  void SetRoot(std::string dir) { root_ = std::move(dir); }
  const std::string& root() const { return root_; }
  // Paths are relative and stay inside the root: no "..", no leading "/".
  static bool InsideRoot(std::string_view path);
  // Throws ContentError for a path that leaves the root.
  std::string FilePath(std::string_view path) const;  // <root>/<path>.json
  // <root>/<path> as it stands: files that are not JSON (meshes, pictures, sounds).
  std::string FileOf(std::string_view path) const;

  // The shared instance at `path`, loaded on first use.
  template <class T>
  T* Load(std::string_view path) {
    static_assert(std::is_base_of_v<DataAsset, T>);
    DataAsset* asset = LoadAsset(path);
    if (T* t = dynamic_cast<T*>(asset)) return t;
    throw WrongType(*asset, typeid(T));
  }
  DataAsset* LoadAsset(std::string_view path);

  // Assets that are not JSON (sounds, pictures): a path ending in a registered extension
  // (".wav") is read by its importer from <root>/<path> as it stands. The importer builds an
  // asset of a registered data type and throws ContentError on a bad file.
  using Importer = std::unique_ptr<DataAsset> (*)(const std::string& file, std::string_view path);
  static void RegisterImporter(std::string extension, Importer importer);

  // A placed copy of a template (Awake and OnEnable ran), under `parent` or at the root of the
  // active scene.
  GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr);
  // The copy's root T; nullptr, with an error logged, when the root has none.
  template <class T>
  T* Instantiate(std::string_view path, Transform* parent = nullptr) {
    return RootComponent<T>(Instantiate(path, parent), path);
  }
  template <class T>
  T* Instantiate(const TemplateRef& ref, Transform* parent = nullptr) {
    return RootComponent<T>(Instantiate(ref, parent), ref.path);
  }

  // Builds the template at `path` or the scene "Scenes/<name>" as a load would, without waking
  // it, and takes it away: every field, reference and file it names is read, no game code runs.
  // Throws ContentError, also when `rootType` is given and the template's root has none.
  void CheckTemplate(std::string_view path, const TypeInfo* rootType = nullptr);
  void CheckScene(const std::string& name);

  // Builds "Scenes/<name>" into `scene`, dormant; the scene manager wakes it.
  void BuildScene(const std::string& name, Scene& scene);
  // The scene file's "settings", raw (an empty object when it has none).
  const nlohmann::json& SceneSettings(std::string_view sceneName);

  // A template or scene file, parsed once.
  const Document& Template(std::string_view path);

 private:
  friend DataAsset* content_detail::ReadAsset(const nlohmann::json&, ReadContext&,
                                              content_detail::AssetTest, std::type_index);

  struct AssetEntry {
    std::unique_ptr<DataAsset> asset;
    std::optional<ContentError> error;  // a load that failed fails again the same way
  };

  // An inline sub-asset ({"$type": ...}) met while reading a field.
  DataAsset* InlineAsset(const nlohmann::json& j, ReadContext& ctx, bool (*isA)(const DataAsset*),
                         std::type_index expected);

  static Importer FindImporter(std::string_view path);
  DataAsset* Import(Importer importer, const std::string& path);
  nlohmann::json ReadJson(const std::string& file) const;
  ContentError WrongType(const DataAsset& asset, std::type_index expected) const;
  std::unique_ptr<DataAsset> MakeAsset(const nlohmann::json& j, ReadContext& ctx,
                                       bool (*isA)(const DataAsset*), std::type_index expected);
  template <class T>
  T* RootComponent(GameObject* root, std::string_view path);

  Engine& engine_;
  std::string root_ = "content";
  std::map<std::string, AssetEntry, std::less<>> assets_;
  std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
  // Inline sub-assets of templates and scenes, one per JSON node: every copy shares it.
  std::unordered_map<const nlohmann::json*, std::unique_ptr<DataAsset>> inlineAssets_;
};

template <class T>
T* Content::RootComponent(GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  if (T* t = root->GetComponent<T>()) return t;
  Log::Error("template " + std::string(path) + " has no " + TypeNameOf(typeid(T)) + " on its root");
  return nullptr;
}

}  // namespace engine
