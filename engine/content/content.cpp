#include "engine/content/content.h"

#include <filesystem>
#include <fstream>

#include "engine/content/object_builder.h"
#include "engine/content/read_context.h"
#include "engine/core/engine.h"

namespace engine {

Content::Content(Engine& engine) : engine_(engine) {
  engine_.scenes().SetLoader(
      [this](const std::string& name, Scene& scene) { BuildScene(name, scene); });
}

// The engine tears down its scene manager before its systems, so there is no loader to remove.
Content::~Content() = default;

Content& Content::Get() { return Engine::Current().Get<Content>(); }

namespace {
std::map<std::string, Content::Importer, std::less<>>& Importers() {
  static std::map<std::string, Content::Importer, std::less<>> importers;
  return importers;
}
}  // namespace

void Content::RegisterImporter(std::string extension, Importer importer) {
  Importers()[std::move(extension)] = importer;
}

Content::Importer Content::FindImporter(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return nullptr;
  auto it = Importers().find(path.substr(dot));
  return it == Importers().end() ? nullptr : it->second;
}

DataAsset* Content::Import(Importer importer, const std::string& path) {
  const std::string file = FileOf(path);
  AssetEntry& entry = assets_[path];
  try {
    std::unique_ptr<DataAsset> asset = importer(file, path);
    const DataAsset& built = *asset;
    const TypeInfo* info = TypeRegistry::Find(typeid(built));
    if (!info) throw ContentError(file, "", "the importer built an unregistered type");
    asset->path_ = path;
    asset->type_ = info;
    asset->OnLoaded();
    entry.asset = std::move(asset);
  } catch (const ContentError& e) {
    entry.error = e;
    throw;
  }
  return entry.asset.get();
}

std::string Content::FileOf(std::string_view path) const {
  std::string file = root_;
  if (!file.empty() && file.back() != '/') file += '/';
  file += path;
  return file;
}

std::string Content::FilePath(std::string_view path) const { return FileOf(path) + ".json"; }

nlohmann::json Content::ReadJson(const std::string& file) const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file, "", "file not found");
  std::string text(static_cast<size_t>(std::filesystem::file_size(file, ec)), '\0');
  std::ifstream in(file, std::ios::binary);
  if (ec || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw ContentError(file, "", "cannot be read");
  try {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true,
                                 /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep its line, column and reason.
    std::string what = e.what();
    const size_t tag = what.find("] ");
    throw ContentError(file, "", tag == std::string::npos ? what : what.substr(tag + 2));
  }
}

DataAsset* Content::LoadAsset(std::string_view path) {
  if (auto it = assets_.find(path); it != assets_.end()) {
    if (it->second.error) throw *it->second.error;
    return it->second.asset.get();
  }
  const std::string key(path);
  if (Importer importer = FindImporter(path)) return Import(importer, key);
  const std::string file = FilePath(path);
  const nlohmann::json j = ReadJson(file);
  ReadContext ctx(*this, key, file, nullptr, nullptr);
  if (!j.is_object()) ctx.Expected("a data asset {\"$type\": ...}", j);
  const nlohmann::json* type = JsonMember(j, "$type");
  if (!type) ctx.Fail("missing \"$type\"");
  const TypeInfo* info = nullptr;
  {
    ReadContext::Segment s(ctx, "$type");
    if (!type->is_string()) ctx.Expected("a data type name", *type);
    info = TypeRegistry::FindData(type->get_ref<const std::string&>());
    if (!info) ctx.Fail("unknown data type \"" + type->get<std::string>() + "\"");
  }
  std::unique_ptr<DataAsset> owned = info->createData();
  DataAsset* asset = owned.get();
  asset->path_ = key;
  asset->type_ = info;
  // Cached before its fields are read, so that files naming each other share one instance.
  AssetEntry& entry = assets_[key];
  entry.asset = std::move(owned);
  try {
    ReadContext::Nested nested(ctx, nullptr, asset);
    content_detail::ReadFields(info->dataObject(asset), *info, j, ctx, {"$type"});
    asset->OnLoaded();
  } catch (const ContentError& e) {
    entry.error = e;
    throw;
  }
  return asset;
}

ContentError Content::WrongType(const DataAsset& asset, std::type_index expected) const {
  return ContentError(FilePath(asset.path()), "/$type",
                      "expected a " + TypeNameOf(expected) + ", found " + asset.typeName());
}

DataAsset* Content::InlineAsset(const nlohmann::json& j, ReadContext& ctx,
                                bool (*isA)(const DataAsset*), std::type_index expected) {
  DataAsset* owner = ctx.owner();
  if (!owner) {
    if (auto it = inlineAssets_.find(&j); it != inlineAssets_.end()) {
      if (!isA(it->second.get()))
        ctx.Fail("expected a " + TypeNameOf(expected) + ", found " + it->second->typeName());
      return it->second.get();
    }
  }
  std::unique_ptr<DataAsset> asset = MakeAsset(j, ctx, isA, expected);
  DataAsset* raw = asset.get();
  if (owner)
    owner->embedded_.push_back(std::move(asset));
  else
    inlineAssets_.emplace(&j, std::move(asset));
  return raw;
}

std::unique_ptr<DataAsset> Content::MakeAsset(const nlohmann::json& j, ReadContext& ctx,
                                              bool (*isA)(const DataAsset*),
                                              std::type_index expected) {
  const nlohmann::json* type = JsonMember(j, "$type");
  if (!type) ctx.Fail("missing \"$type\"");
  std::unique_ptr<DataAsset> asset;
  const TypeInfo* info = nullptr;
  {
    ReadContext::Segment s(ctx, "$type");
    if (!type->is_string()) ctx.Expected("a data type name", *type);
    const std::string& name = type->get_ref<const std::string&>();
    info = TypeRegistry::FindData(name);
    if (!info) ctx.Fail("unknown data type \"" + name + "\"");
    asset = info->createData();
    if (!isA(asset.get())) ctx.Fail("expected a " + TypeNameOf(expected) + ", found " + name);
  }
  asset->path_ = ctx.path() + "#" + ctx.pointer();
  asset->type_ = info;
  {
    // Sub-assets are shared data: no object references inside, and their own inline parts are
    // theirs.
    ReadContext::Nested nested(ctx, nullptr, asset.get());
    content_detail::ReadFields(info->dataObject(asset.get()), *info, j, ctx, {"$type"});
  }
  asset->OnLoaded();
  return asset;
}

const Content::Document& Content::Template(std::string_view path) {
  if (auto it = documents_.find(path); it != documents_.end()) return *it->second;
  auto doc = std::make_unique<Document>();
  doc->path = std::string(path);
  doc->file = FilePath(path);
  doc->root = ReadJson(doc->file);
  return *documents_.emplace(doc->path, std::move(doc)).first->second;
}

GameObject* Content::Instantiate(std::string_view path, Transform* parent) {
  const Document& doc = Template(path);
  Scene* scene = parent ? parent->gameObject().scene() : engine_.scenes().activeScene();
  ObjectBuilder builder(*this, scene);
  GameObject* root = nullptr;
  try {
    root = builder.BuildTemplate(doc, parent);
  } catch (...) {
    // Nothing of a failed copy woke up; take the dormant remains away.
    for (const Ref<GameObject>& r : builder.roots())
      if (GameObject* g = r.Get()) engine_.world().DestroyImmediate(g);
    throw;
  }
  engine_.world().Place(root);
  return root;
}

GameObject* Content::Instantiate(const TemplateRef& ref, Transform* parent) {
  if (ref.empty()) {
    Log::Error("Instantiate: the template reference is empty");
    return nullptr;
  }
  return Instantiate(ref.path, parent);
}

void Content::BuildScene(const std::string& name, Scene& scene) {
  const Document& doc = Template("Scenes/" + name);
  ObjectBuilder builder(*this, &scene);
  builder.BuildScene(doc);
}

const nlohmann::json& Content::SceneSettings(std::string_view sceneName) {
  static const nlohmann::json kNone = nlohmann::json::object();
  const Document& doc = Template("Scenes/" + std::string(sceneName));
  const nlohmann::json* settings = JsonMember(doc.root, "settings");
  return settings ? *settings : kNone;
}

}  // namespace engine
