/*
 * Loads data assets, object templates and scenes from the content folder and keeps them for reuse.
 * Assets are cached by path together with their failure, templates and scenes as parsed JSON
 * documents that each build reads again. Every file path goes through FileOf, and JSON text
 * through ReadJson, whose reader adds the position to nesting and number faults. Objects are built
 * by an ObjectBuilder and stay dormant until they are placed in the world.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/object_builder.h"
#include "engine/content/read_context.h"
#include "engine/core/engine.h"

namespace engine {

// The loader captures `this`, so scenes can be loaded by name only while this object lives.
Content::Content(Engine& engine) : engine_(engine) {
  engine_.scenes().SetLoader(
      [this](const std::string& name, Scene& scene) { BuildScene(name, scene); });
}

// The engine tears down its scene manager before its systems, so there is no loader to remove.
Content::~Content() = default;

Content& Content::Get() { return Engine::Current().Get<Content>(); }

namespace {
// A function-local static exists from its first use, so importers can be registered at any point
// of start-up. All Content instances share it.
std::map<std::string, Content::Importer, std::less<>>& Importers() {
  static std::map<std::string, Content::Importer, std::less<>> importers;
  return importers;
}
}  // namespace

// The extension includes its dot, as FindImporter looks it up that way. Registering one again
// replaces the importer.
void Content::RegisterImporter(std::string extension, Importer importer) {
  Importers()[std::move(extension)] = importer;
}

// Takes the last dot of the file name only: "a/b.c.ogg" gives ".ogg", while in "a.b/c" the dot
// belongs to a folder and the result is null. The match is case-sensitive.
Content::Importer Content::FindImporter(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return nullptr;
  auto it = Importers().find(path.substr(dot));
  return it == Importers().end() ? nullptr : it->second;
}

// A ContentError from the importer, the type check or OnLoaded is stored in the entry, so later
// loads of this path fail the same way without running the importer again. The importer must
// return an asset, not null.
DataAsset* Content::Import(Importer importer, const std::string& path) {
  const std::string file = FileOf(path);
  AssetEntry& entry = assets_[path];
  try {
    std::unique_ptr<DataAsset> asset = importer(file, path);
    const DataAsset& built = *asset;
    const TypeInfo* info = TypeRegistry::Find(typeid(built));
    if (!info) throw ContentError(file, "", "the importer built an unregistered type");
    // Path and type are set before OnLoaded, which may therefore use them.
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

// Joins root and path with exactly one slash if the root lacks it; an empty root leaves the path
// relative as it is.
std::string Content::FileOf(std::string_view path) const {
  if (!InsideRoot(path))
    throw ContentError(std::string(path), "", "a content path cannot leave the content folder");
  std::string file = root_;
  if (!file.empty() && file.back() != '/') file += '/';
  file += path;
  return file;
}

std::string Content::FilePath(std::string_view path) const { return FileOf(path) + ".json"; }

namespace {

// Builds the document while keeping where it is, so that a fault names its JSON pointer, and
// refuses nesting deep enough to exhaust the stack of whatever walks the tree afterwards.
class DocumentReader {
 public:
  using json = nlohmann::json;
  DocumentReader(json& out, const std::string& file) : dom_(out), file_(file) {}

  bool null() { return Value(dom_.null()); }
  bool boolean(bool v) { return Value(dom_.boolean(v)); }
  bool number_integer(json::number_integer_t v) { return Value(dom_.number_integer(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Value(dom_.number_unsigned(v)); }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return Value(dom_.number_float(v, s));
  }
  bool string(json::string_t& v) { return Value(dom_.string(v)); }
  bool binary(json::binary_t& v) { return Value(dom_.binary(v)); }
  // Open comes first, so a level too many throws before the tree grows by it.
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool key(json::string_t& k) {
    // The key arrives before its value, so a fault inside that value is reported under this name.
    open_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return Close(dom_.end_object()); }
  bool end_array() { return Close(dom_.end_array()); }

  template <class Exception>
  bool parse_error(std::size_t, const std::string& token, const Exception& e) {
    // A number fault is located by pointer; other parse errors carry the library's line and column
    // instead.
    if constexpr (std::is_same_v<Exception, json::out_of_range>)
      throw ContentError(file_, Pointer(), "number out of range: " + token);
    // Drop the library's "[json.exception.parse_error.101] " tag; keep its line, column and
    // reason.
    const std::string what = e.what();
    const size_t tag = what.find("] ");
    throw ContentError(file_, "", tag == std::string::npos ? what : what.substr(tag + 2));
  }

 private:
  struct Level {
    bool array;
    size_t index = 0;  // of the element being read
    std::string key;   // of the member being read
  };

  // Called after each finished value, scalar or container. Only an array level counts; in an
  // object the next key replaces the old one.
  bool Value(bool ok) {
    if (!open_.empty() && open_.back().array) ++open_.back().index;
    return ok;
  }
  bool Open(bool array) {
    if (open_.size() >= Content::kMaxDepth)
      throw ContentError(file_, Pointer(),
                         "nested deeper than " + std::to_string(Content::kMaxDepth) + " levels");
    open_.push_back({array, 0, {}});
    return true;
  }
  // Pops before counting, so that the closed container advances its parent's index and not its
  // own.
  bool Close(bool ok) {
    open_.pop_back();
    return Value(ok);
  }
  // For {"a": [1, {"b": ...}]} the levels hold "a", index 1 and "b", giving "/a/1/b". A key "x/y"
  // is written "x~1y" and "~" becomes "~0", as JSON Pointer requires.
  std::string Pointer() const {
    std::string p;
    for (const Level& l : open_) {
      p += '/';
      if (l.array) {
        p += std::to_string(l.index);
        continue;
      }
      for (char c : l.key) p += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return p;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  // Held by reference: the file name must outlive the reader.
  const std::string& file_;
  std::vector<Level> open_;
};

}  // namespace

// Compares whole segments, split at either kind of slash: "a/../b" is refused, "a..b" is accepted.
// An empty path counts as inside.
bool Content::InsideRoot(std::string_view path) {
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
  for (size_t at = 0; at <= path.size();) {
    const size_t end = std::min(path.find_first_of("/\\", at), path.size());
    if (path.substr(at, end - at) == "..") return false;
    at = end + 1;
  }
  return true;
}

std::string Content::ReadFile(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file, "", "file not found");
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentError(file, "", "cannot be read");
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxFileBytes)
    throw ContentError(file, "",
                       "the file is " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(kMaxFileBytes) + " a content file may have");
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  // A file that shrank since its size was taken reads short and fails here.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw ContentError(file, "", "cannot be read");
  return bytes;
}

// The result of sax_parse is not needed, since the reader throws on a parse error.
nlohmann::json Content::ReadJson(const std::string& file) const {
  const std::string text = ReadFile(file);
  nlohmann::json out;
  DocumentReader reader(out, file);
  // Strict: bytes after the value are an error.
  nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return out;
}

// A cached failure is thrown again. For JSON assets the entry is made only once the type is known,
// so a missing file or unknown type is not remembered and the next call reads the file again.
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
  // A file that refers back to this one gets the pointer while fields are still being read and
  // before OnLoaded has run.
  entry.asset = std::move(owned);
  try {
    ReadContext::Nested nested(ctx, nullptr, asset);
    content_detail::ReadFields(info->dataObject(asset), *info, j, ctx, {"$type"});
    asset->OnLoaded();
  } catch (const ContentError& e) {
    // The asset stays in the entry beside the error, so pointers already handed out during the
    // read do not dangle. Lookups test the error first.
    entry.error = e;
    throw;
  }
  return asset;
}

ContentError Content::WrongType(const DataAsset& asset, std::type_index expected) const {
  return ContentError(FilePath(asset.path()), "/$type",
                      "expected a " + TypeNameOf(expected) + ", found " + asset.typeName());
}

// With an owner the new asset is embedded in it and lives as long as it does. Without one it is
// cached by the address of its JSON node, so repeated builds from one document share a single
// instance; that node must therefore stay in place.
DataAsset* Content::InlineAsset(const nlohmann::json& j, ReadContext& ctx,
                                bool (*isA)(const DataAsset*), std::type_index expected) {
  DataAsset* owner = ctx.owner();
  if (!owner) {
    if (auto it = inlineAssets_.find(&j); it != inlineAssets_.end()) {
      // A cached asset is checked again, because this caller may expect another type than the
      // first.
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
    // Checked before any field is read, and within the segment so that the fault points at
    // "$type".
    if (!isA(asset.get())) ctx.Fail("expected a " + TypeNameOf(expected) + ", found " + name);
  }
  // With path "Items/sword" and pointer "/effects/0" the asset is named "Items/sword#/effects/0".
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

// Documents sit behind unique_ptr, so the returned reference and the node addresses used by
// inlineAssets_ stay valid as the map grows. A failed read stores nothing and is tried again next
// time.
const Content::Document& Content::Template(std::string_view path) {
  if (auto it = documents_.find(path); it != documents_.end()) return *it->second;
  auto doc = std::make_unique<Document>();
  doc->path = std::string(path);
  doc->file = FilePath(path);
  doc->root = ReadJson(doc->file);
  return *documents_.emplace(doc->path, std::move(doc)).first->second;
}

namespace {
// A root that is already gone gives null through its Ref and is skipped.
void DestroyDormant(World& world, const ObjectBuilder& builder) {
  for (const Ref<GameObject>& r : builder.roots())
    if (GameObject* g = r.Get()) world.DestroyImmediate(g);
}
}  // namespace

// The copy joins the parent's scene, or the active scene when there is no parent.
GameObject* Content::Instantiate(std::string_view path, Transform* parent) {
  const Document& doc = Template(path);
  Scene* scene = parent ? parent->gameObject().scene() : engine_.scenes().activeScene();
  ObjectBuilder builder(*this, scene);
  GameObject* root = nullptr;
  try {
    root = builder.BuildTemplate(doc, parent);
  } catch (...) {
    // Nothing of a failed copy woke up; take the dormant remains away.
    DestroyDormant(engine_.world(), builder);
    throw;
  }
  // Reached only with a complete copy, so a fault halfway never leaves part of one placed.
  engine_.world().Place(root);
  return root;
}

// An empty reference is logged and gives null, whereas a faulty template throws.
GameObject* Content::Instantiate(const TemplateRef& ref, Transform* parent) {
  if (ref.empty()) {
    Log::Error("Instantiate: the template reference is empty");
    return nullptr;
  }
  return Instantiate(ref.path, parent);
}

// Finds faults by really building the template, then destroys the result on success and failure
// alike without placing it. The active scene serves as host.
void Content::CheckTemplate(std::string_view path, const TypeInfo* rootType) {
  const Document& doc = Template(path);
  ObjectBuilder builder(*this, engine_.scenes().activeScene());
  try {
    GameObject* root = builder.BuildTemplate(doc, nullptr);
    // With no required type any root passes. Otherwise one component must be of exactly that type;
    // a derived class does not match.
    bool found = !rootType;
    for (auto& c : root->components())
      found = found || std::type_index(typeid(*c)) == rootType->type;
    if (!found) throw ContentError(doc.file, "", "the root has no " + rootType->name);
  } catch (...) {
    DestroyDormant(engine_.world(), builder);
    throw;
  }
  DestroyDormant(engine_.world(), builder);
}

void Content::CheckScene(const std::string& name) {
  const Document& doc = Template("Scenes/" + name);
  ObjectBuilder builder(*this, engine_.scenes().activeScene());
  try {
    builder.BuildScene(doc);
  } catch (...) {
    DestroyDormant(engine_.world(), builder);
    throw;
  }
  DestroyDormant(engine_.world(), builder);
}

void Content::BuildScene(const std::string& name, Scene& scene) {
  const Document& doc = Template("Scenes/" + name);
  ObjectBuilder builder(*this, &scene);
  builder.BuildScene(doc);
}

// Returns a reference into the cached document, or to a shared empty object when the scene has no
// settings, so callers need no null check.
const nlohmann::json& Content::SceneSettings(std::string_view sceneName) {
  static const nlohmann::json kNone = nlohmann::json::object();
  const Document& doc = Template("Scenes/" + std::string(sceneName));
  const nlohmann::json* settings = JsonMember(doc.root, "settings");
  return settings ? *settings : kNone;
}

}  // namespace engine
