/*
 * Reads OBJ text line by line into position, texture and normal lists, then builds the mesh from
 * the face lines. OBJ indexes those three lists separately, whereas Mesh wants one index per
 * vertex, so each distinct combination becomes one output vertex. Faces can only refer to data
 * read above them. Missing normals and the bounds are worked out at the end.
 */
#include <charconv>
#include <string>
#include <unordered_map>

#include "engine/content/content_error.h"
#include "engine/mesh/mesh.h"

namespace engine {
namespace {

struct Cursor {
  std::string_view rest;
  void SkipSpace() {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  }
  // Returns an empty view at the end of the line, which is what ends the face loop and marks a
  // blank line.
  std::string_view Word() {
    SkipSpace();
    size_t n = 0;
    while (n < rest.size() && rest[n] != ' ' && rest[n] != '\t') ++n;
    std::string_view w = rest.substr(0, n);
    rest.remove_prefix(n);
    return w;
  }
};

bool ParseFloat(std::string_view s, float& out) {
  // from_chars takes no leading '+', so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseIndex(std::string_view s, long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // OBJ counts from 1, so 0 is never a valid index; ParseObj uses it to mean "not given".
  return ec == std::errc() && p == s.data() + s.size() && out != 0;
}

}  // namespace

Mesh ParseObj(std::string_view text, const std::string& file) {
  std::vector<Vector3> v, vn;
  std::vector<glm::vec2> vt;
  Mesh mesh;
  // Turns false at the first corner without a normal. All normals are then recomputed, including
  // those the file gave.
  bool anyNormals = true;
  // One output vertex per distinct v/vt/vn triple.
  std::unordered_map<std::string, uint32_t> vertexOf;
  std::vector<uint32_t> face;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    auto fail = [&](const std::string& what) -> ContentError {
      return ContentError(file, "line " + std::to_string(lineNo), what);
    };
    Cursor c{line};
    const std::string_view tag = c.Word();
    if (tag.empty()) continue;
    if (tag == "v" || tag == "vn" || tag == "vt") {
      // Anything after the needed numbers is ignored, such as a third texture coordinate.
      const int count = tag == "vt" ? 2 : 3;
      float xyz[3] = {0, 0, 0};
      for (int i = 0; i < count; ++i)
        if (!ParseFloat(c.Word(), xyz[i]))
          throw fail("expected " + std::to_string(count) + " numbers");
      if (tag == "v") v.emplace_back(xyz[0], xyz[1], xyz[2]);
      if (tag == "vn") vn.emplace_back(xyz[0], xyz[1], xyz[2]);
      if (tag == "vt") vt.emplace_back(xyz[0], xyz[1]);
    } else if (tag == "f") {
      face.clear();
      for (std::string_view w = c.Word(); !w.empty(); w = c.Word()) {
        long idx[3] = {0, 0, 0};
        std::string_view part = w;
        // Splits v/vt/vn at the slashes. "7//3" gives 7, an empty item that leaves 0, and 3; a
        // plain "7" stops after the first pass.
        for (int k = 0; k < 3; ++k) {
          const size_t slash = part.find('/');
          const std::string_view item = part.substr(0, slash);
          if (!item.empty() && !ParseIndex(item, idx[k]))
            throw fail("bad face index \"" + std::string(w) + "\"");
          if (k == 0 && item.empty()) throw fail("face corner without a position");
          if (slash == std::string_view::npos) break;
          part.remove_prefix(slash + 1);
        }
        auto resolve = [&](long i, size_t n) -> long {
          // Negative indices count back from the newest entry: with 8 entries, -1 gives 7 and 1
          // gives 0, while 9 gives 8 and is out of range.
          const long r = i < 0 ? static_cast<long>(n) + i : i - 1;
          if (r < 0 || r >= static_cast<long>(n))
            throw fail("face index out of range in \"" + std::string(w) + "\"");
          return r;
        };
        const long pi = resolve(idx[0], v.size());
        const long ti = idx[1] ? resolve(idx[1], vt.size()) : -1;
        const long ni = idx[2] ? resolve(idx[2], vn.size()) : -1;
        if (ni < 0) anyNormals = false;
        // Built from resolved indices, so "-1" and "8" share a vertex when there are 8 positions.
        const std::string key =
            std::to_string(pi) + '/' + std::to_string(ti) + '/' + std::to_string(ni);
        auto [it, fresh] = vertexOf.emplace(key, static_cast<uint32_t>(mesh.positions.size()));
        if (fresh) {
          mesh.positions.push_back(v[static_cast<size_t>(pi)]);
          mesh.uvs.push_back(ti >= 0 ? vt[static_cast<size_t>(ti)] : glm::vec2(0));
          mesh.normals.push_back(ni >= 0 ? vn[static_cast<size_t>(ni)] : Vector3(0));
        }
        face.push_back(it->second);
      }
      if (face.size() < 3) throw fail("a face needs at least 3 corners");
      // Fans from the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4). This fits
      // convex polygons.
      for (size_t i = 1; i + 1 < face.size(); ++i)
        for (uint32_t k : {face[0], face[i], face[i + 1]}) mesh.indices.push_back(k);
    }
    // Groups, objects, materials and smoothing are not needed.
  }
  if (mesh.indices.empty()) throw ContentError(file, "", "no faces");
  if (!anyNormals) mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace engine
