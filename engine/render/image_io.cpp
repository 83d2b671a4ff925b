#include "engine/render/image_io.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "engine/render/gl_renderer.h"

#define STB_IMAGE_IMPLEMENTATION
// PNG only: the game ships nothing else, and stb_image's JPEG reader writes past a Huffman
// table on a crafted file.
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {
bool Take(stbi_uc* data, int w, int h, Image& out) {
  if (!data) return false;
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}


// The chunk list of a PNG, checked before stb_image sees it. A chunk cut short, or one that
// claims more bytes than the file has, refuses the file: stb_image would first grow its buffer to the claimed length (up
// to 2 GiB for a file of a few hundred bytes). An empty data chunk is dropped: stb_image would
// copy it from a buffer it has not made yet (a copy of 0 bytes from a null pointer, undefined
// behaviour), and it carries nothing. Other chunks go through untouched, CRCs and all.
struct PngChunks {
  bool ok = true;
  std::optional<std::string> cleaned;  // the file without its empty data chunks, when it had any
};

PngChunks CheckPngChunks(std::string_view png) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  PngChunks out;
  if (!png.starts_with(kSignature)) return out;
  auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(png[at + 3]));
  };
  size_t copied = 0;
  for (size_t at = kSignature.size(); at < png.size();) {
    if (png.size() - at < 12 || be32(at) > png.size() - at - 12) {
      out.ok = false;
      return out;
    }
    const uint32_t length = be32(at);
    const size_t next = at + 12 + length;
    const std::string_view type = png.substr(at + 4, 4);
    if (length == 0 && type == "IDAT") {
      if (!out.cleaned) out.cleaned.emplace();
      out.cleaned->append(png.substr(copied, at - copied));
      copied = next;
    }
    if (type == "IEND") break;
    at = next;
  }
  if (out.cleaned) out.cleaned->append(png.substr(copied));
  return out;
}
}  // namespace

bool LoadImage(const std::string& file, Image& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !in.bad() && DecodeImage(bytes, out);
}

bool DecodeImage(std::string_view bytes, Image& out) {
  const PngChunks chunks = CheckPngChunks(bytes);
  if (!chunks.ok) return false;
  if (chunks.cleaned) bytes = *chunks.cleaned;
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  return Take(data, w, h, out);
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
    return false;
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace engine
