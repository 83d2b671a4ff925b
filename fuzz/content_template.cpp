// A template file (an object tree with components) built as --check-content builds one.
#include "fuzz/content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WithContentFile("Fuzz/Input.json", data, size,
                        [](engine::Content& content) { content.CheckTemplate("Fuzz/Input"); });
  return 0;
}
