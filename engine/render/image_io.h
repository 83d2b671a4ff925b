#pragma once
// Picture files: PNG in, PNG out. Rows top first, RGBA8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// False, with `out` untouched, when the file is missing or not a picture.
bool LoadImage(const std::string& file, Image& out);
// The same for a picture already read; every row is decoded, so a cut or corrupt file fails.
bool DecodeImage(std::string_view bytes, Image& out);

}  // namespace engine
