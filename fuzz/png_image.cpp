// Pictures: any bytes decode to a whole RGBA image or to false.
#include "engine/render/image_io.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  if (!engine::DecodeImage(fuzz::Text(data, size), image)) {
    if (image.width != 0 || !image.rgba.empty()) __builtin_trap();  // untouched on failure
    return 0;
  }
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  return 0;
}
