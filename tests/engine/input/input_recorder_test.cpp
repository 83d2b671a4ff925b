// What the recorder writes for a frame's input replays as the same input: each event of a script
// fed frame by frame, recorded, and parsed back.
#include "engine/input/input_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {
namespace {

// Feeds the script frame by frame as a host would, recording each frame before it "runs".
std::string Record(const std::string& script, uint64_t frames) {
  const InputScript parsed = ParseInputScript(script, "test");
  Input input;
  InputRecorder recorder;
  size_t next = 0;
  for (uint64_t f = 1; f <= frames; ++f) {
    while (next < parsed.events.size() && parsed.events[next].frame <= f)
      ApplyScriptEvent(parsed.events[next++], input);
    input.BeginFrame(1.0f / 60);
    recorder.Capture(input, f);
    input.EndFrame();
  }
  return recorder.text();
}

TEST(InputRecorderTest, WritesWhatEachFrameFedAsTheScriptLinesThatFeedIt) {
  struct Case {
    const char* name;
    const char* script;
    const char* recorded;
  };
  const Case cases[] = {
      {"a key held over frames", "2 key down Space\n5 key up Space\n",
       "2 key down Space\n5 key up Space\n"},
      {"a key down and up in one frame", "3 key down E\n3 key up E\n",
       "3 key down E\n3 key up E\n"},
      {"the stick, held until changed", "1 stick 0.5 1\n4 stick 0 0\n",
       "1 stick 0.5 1\n4 stick 0 0\n"},
      {"a finger that drags",
       "2 touch down 0 900 400\n3 touch move 0 960 410\n5 touch up 0 960 410\n",
       "2 touch down 0 900 400\n3 touch move 0 960 410\n5 touch up 0 960 410\n"},
      {"a tap within one frame", "2 touch down 3 10 20\n2 touch up 3 10 20\n",
       "2 touch down 3 10 20\n2 touch up 3 10 20\n"},
      {"the mouse", "1 mouse move 5 6\n2 mouse down right\n3 mouse up right\n",
       "1 mouse move 5 6\n2 mouse down right\n3 mouse up right\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string recorded = Record(c.script, 8);
    EXPECT_EQ(recorded, c.recorded);
    // And it is a script.
    EXPECT_NO_THROW(ParseInputScript(recorded, "recorded"));
  }
}

}  // namespace
}  // namespace engine
