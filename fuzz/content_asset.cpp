// A data asset file ({"$type": ...}) through the real type registry.
#include "fuzz/content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WithContentFile("Fuzz/Input.json", data, size,
                        [](engine::Content& content) { content.LoadAsset("Fuzz/Input"); });
  return 0;
}
