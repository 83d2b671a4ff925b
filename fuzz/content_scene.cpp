// A scene file (settings, objects, template instances) built as --check-content builds one.
#include "fuzz/content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WithContentFile("Scenes/Fuzz.json", data, size,
                        [](engine::Content& content) { content.CheckScene("Fuzz"); });
  return 0;
}
