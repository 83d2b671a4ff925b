/*
 * Checks JSON values and writes them into native fields, throwing ContentError at the first value
 * that does not fit. The readers share one ReadContext, whose pointer grows by a Segment as a
 * reader steps into a key or index, so an error names the exact node. Plain values are stored at
 * once, while object references are only checked here and queued in the context's scope for later
 * assignment. Asset and template paths are checked against the content folder, then passed back to
 * Content for loading. ReadFields ties this together by looking up the field for a key and calling
 * that field's read function.
 */
#include "engine/content/field_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/ref_scope.h"
#include "engine/content/type_registry.h"

namespace engine {

std::string DescribeJson(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array of length " + std::to_string(value.size());
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "a string";
    // The three number kinds of the library (signed, unsigned, float) share one wording; what
    // remains falls back to the library's own type name.
    default:
      return value.is_number() ? "a number" : std::string("a ") + value.type_name();
  }
}

// Gives nullptr both for a missing key and for a node that is not an object. A key holding JSON
// null still gives a non-null pointer, to that null value. The pointer refers into `node`, so it
// lasts only as long as that node does.
const nlohmann::json* JsonMember(const nlohmann::json& node, std::string_view key) {
  if (!node.is_object()) return nullptr;
  const auto& members = node.get_ref<const nlohmann::json::object_t&>();
  auto it = members.find(key);
  return it == members.end() ? nullptr : &it->second;
}

// Throws with the pointer as it stands now, so call it while the Segment of the faulty node is
// still alive. The readers go on after their checks as if the value were good, relying on this not
// to return.
void ReadContext::Fail(std::string_view detail) const {
  throw ContentError(file_, pointer_, std::string(detail));
}

void ReadContext::Expected(std::string_view what, const nlohmann::json& found) const {
  Fail("expected " + std::string(what) + ", found " + DescribeJson(found));
}

// Appends one escaped key; size_ keeps the length from before, the point to cut the pointer back
// to. JSON Pointer reserves "~" and "/", so the key "a/b~c" becomes "/a~1b~0c". Escaping in a
// single pass keeps the "~" of "~1" from being escaped again.
ReadContext::Segment::Segment(ReadContext& ctx, std::string_view key)
    : ctx_(ctx), size_(ctx.pointer_.size()) {
  std::string& p = ctx.pointer_;
  p += '/';
  for (char c : key) {
    if (c == '~')
      p += "~0";
    else if (c == '/')
      p += "~1";
    else
      p += c;
  }
}

ReadContext::Segment::Segment(ReadContext& ctx, size_t index)
    : ctx_(ctx), size_(ctx.pointer_.size()) {
  ctx.pointer_ += '/';
  ctx.pointer_ += std::to_string(index);
}

namespace content_detail {

void ReadBool(bool& out, const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_boolean()) ctx.Expected("a boolean", j);
  out = j.get<bool>();
}

namespace {
[[noreturn]] void OutOfRange(const nlohmann::json& j, ReadContext& ctx, const std::string& min,
                             const std::string& max) {
  ctx.Fail("expected an integer in [" + min + ", " + max + "], found " + j.dump());
}
}  // namespace

// Accepts integers only: 1.0 is stored as a float and fails. The cast of `max` below needs it to
// be non-negative.
int64_t ReadSigned(const nlohmann::json& j, ReadContext& ctx, int64_t min, int64_t max) {
  if (!j.is_number_integer()) ctx.Expected("an integer", j);
  // Test large unsigned values before the signed read, which would wrap them: 18446744073709551615
  // would turn into -1 and pass for an int8_t.
  if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(max))
    OutOfRange(j, ctx, std::to_string(min), std::to_string(max));
  const int64_t v = j.get<int64_t>();
  if (v < min || v > max) OutOfRange(j, ctx, std::to_string(min), std::to_string(max));
  return v;
}

uint64_t ReadUnsigned(const nlohmann::json& j, ReadContext& ctx, uint64_t max) {
  if (!j.is_number_integer()) ctx.Expected("an integer", j);
  // The parser stores non-negative integers as unsigned, so an integer of the signed kind is a
  // negative one, such as -1, and is out of range.
  if (!j.is_number_unsigned() || j.get<uint64_t>() > max)
    OutOfRange(j, ctx, "0", std::to_string(max));
  return j.get<uint64_t>();
}

double ReadNumber(const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.Expected("a number", j);
  return j.get<double>();
}

void ReadString(std::string& out, const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_string()) ctx.Expected("a string", j);
  out = j.get_ref<const std::string&>();
}

namespace {
// Writes j.size() floats with no bound of its own, so callers must check the array's length
// against `out` first. If an element fails, the ones before it are already written.
void ReadNumbers(float* out, const nlohmann::json& j, ReadContext& ctx) {
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Segment s(ctx, i);
    out[i] = static_cast<float>(ReadNumber(j[i], ctx));
  }
}
}  // namespace

void ReadFloats(float* out, size_t count, const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_array() || j.size() != count)
    ctx.Expected("an array of " + std::to_string(count) + " numbers", j);
  ReadNumbers(out, j, ctx);
}

void ReadQuaternion(Quaternion& out, const nlohmann::json& j, ReadContext& ctx) {
  // The length picks the meaning: three numbers are Euler angles, four are a quaternion.
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Expected("[x, y, z] Euler degrees or an [x, y, z, w] quaternion", j);
  float v[4] = {0, 0, 0, 1};
  ReadNumbers(v, j, ctx);
  if (j.size() == 3) {
    out = math::Euler(Vector3(v[0], v[1], v[2]));
  } else {
    // The file order is x, y, z, w but this constructor takes w first.
    const Quaternion q(v[3], v[0], v[1], v[2]);
    const float len = glm::length(q);
    // Normalizing divides by the length, so one near zero is refused. Other lengths are accepted:
    // [0, 0, 0, 2] has length 2 and becomes the identity [0, 0, 0, 1].
    if (len < 1e-6f) ctx.Fail("a rotation quaternion cannot be zero");
    out = q / len;
  }
}

void ReadColor(Color& out, const nlohmann::json& j, ReadContext& ctx) {
  constexpr const char* kExpected = "[r, g, b], [r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\"";
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    const std::optional<Color> c = math::ParseHexColor(s);
    if (!c) ctx.Fail(std::string("expected ") + kExpected + ", found \"" + s + "\"");
    out = *c;
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Expected(kExpected, j);
  // Alpha starts at 1, so a three-number color comes out opaque.
  float v[4] = {1, 1, 1, 1};
  ReadNumbers(v, j, ctx);
  out = Color(v[0], v[1], v[2], v[3]);
}

// Takes a registered name, matched exactly including case, or a plain integer. An integer is only
// held to the enum's min and max, so one inside that range passes even when no name has that
// value.
int64_t ReadEnum(const nlohmann::json& j, ReadContext& ctx, std::type_index type) {
  const EnumInfo* info = TypeRegistry::FindEnum(type);
  if (!info) ctx.Fail("enum " + TypeNameOf(type) + " is not registered");
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (auto& [n, v] : info->values)
      if (n == name) return v;
    ctx.Fail("unknown " + info->name + " value \"" + name + "\"");
  }
  if (!j.is_number_integer()) ctx.Expected("a " + info->name + " name or an integer", j);
  return ReadSigned(j, ctx, info->min, info->max);
}

void CheckInsideRoot(const nlohmann::json& path, ReadContext& ctx) {
  const std::string& p = path.get_ref<const std::string&>();
  if (!Content::InsideRoot(p)) ctx.Fail("\"" + p + "\" leaves the content folder");
}

void ReadTemplateRef(TemplateRef& out, const nlohmann::json& j, ReadContext& ctx) {
  if (j.is_null()) {
    out = TemplateRef();
    return;
  }
  if (!j.is_string()) ctx.Expected("a template path or null", j);
  CheckInsideRoot(j, ctx);
  out = TemplateRef(j.get<std::string>());
  // Parsed now, so a missing or broken template stops the load that names it.
  if (!out.empty()) ctx.content().Template(out.path);
}

size_t ExpectArray(const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_array()) ctx.Expected("an array", j);
  return j.size();
}

const nlohmann::json& Element(const nlohmann::json& array, size_t i) { return array[i]; }

void ReadRawJson(RawJson& out, const nlohmann::json& j) { out.Set(j); }

// Queues `slot` to be filled by `assign` once its target can be looked up. Null is accepted before
// the scope check, so it is allowed even outside scenes and templates. The slot is not touched
// here, and its address must stay valid until the reference is resolved.
bool DeferRef(const nlohmann::json& j, ReadContext& ctx, void* slot, RefAssignFn assign) {
  if (j.is_null()) return false;
  constexpr const char* kExpected =
      "{\"ref\": id}, {\"ref\": id, \"path\": \"Child/Name\"} or null";
  if (!j.is_object()) ctx.Expected(kExpected, j);
  if (!ctx.scope()) ctx.Fail("object references are only allowed in scenes and templates");
  int64_t id = 0;
  std::string path;
  bool hasId = false;
  for (auto& [key, value] : j.items()) {
    ReadContext::Segment s(ctx, key);
    if (key == "ref") {
      id = ReadSigned(value, ctx, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max());
      hasId = true;
    } else if (key == "path") {
      ReadString(path, value, ctx);
    } else {
      ctx.Fail("unknown key \"" + key + "\" in an object reference");
    }
  }
  // "path" alone is not enough, since it needs the "ref" id beside it.
  if (!hasId) ctx.Expected(kExpected, j);
  // The per-key Segments ended with the loop, so the pointer stored here names the whole
  // reference. File and pointer go along because this context has moved on by the time the
  // reference is resolved.
  ctx.scope()->Defer(slot, assign, id, std::move(path), ctx.file(), ctx.pointer());
  return true;
}

// A string names the shared asset at that path, while an object is an inline asset built by
// Content. The type test runs after loading, because the path alone does not tell the asset's
// type.
DataAsset* ReadAsset(const nlohmann::json& j, ReadContext& ctx, AssetTest isA,
                     std::type_index type) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) {
    CheckInsideRoot(j, ctx);
    DataAsset* asset = ctx.content().LoadAsset(j.get_ref<const std::string&>());
    if (!isA(asset))
      ctx.Fail("expected a " + TypeNameOf(type) + ", found \"" + asset->path() + "\" (a " +
               asset->typeName() + ")");
    return asset;
  }
  if (!j.is_object()) ctx.Expected("a data asset path, an object with \"$type\" or null", j);
  return ctx.content().InlineAsset(j, ctx, isA, type);
}

void ReadFields(void* object, const TypeInfo& type, const nlohmann::json& j, ReadContext& ctx,
                std::initializer_list<std::string_view> reserved) {
  if (!j.is_object()) ctx.Expected("an object", j);
  for (auto& [key, value] : j.items()) {
    bool skip = false;
    // Reserved keys are left to the caller and are not looked up as fields.
    for (std::string_view r : reserved) skip = skip || key == r;
    if (skip) continue;
    ReadContext::Segment s(ctx, key);
    const FieldInfo* field = type.FindField(key);
    // An unknown key is an error, so a misspelled field name stops the load and does not silently
    // leave the default in place.
    if (!field) ctx.Fail(type.name + " has no field \"" + key + "\"");
    field->read(object, value, ctx);
  }
}

}  // namespace content_detail
}  // namespace engine
