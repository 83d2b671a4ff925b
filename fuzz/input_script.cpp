// The input-script parser: any bytes give a script or one InputScriptError, and every parsed
// event can be fed to the input state.
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::InputScript script;
  try {
    script = engine::ParseInputScript(fuzz::Text(data, size), "fuzz.txt");
  } catch (const engine::InputScriptError&) {
    return 0;
  }
  engine::Input input;
  uint64_t frame = 0;
  for (const engine::ScriptEvent& e : script.events) {
    if (e.frame < frame) __builtin_trap();  // frames never go backwards
    if (e.frame != frame) {
      input.EndFrame();
      input.BeginFrame(1.0f / 60);
      frame = e.frame;
    }
    engine::ApplyScriptEvent(e, input);
  }
  input.BeginFrame(1.0f / 60);
  (void)input.GetAxis("Horizontal");
  return 0;
}
