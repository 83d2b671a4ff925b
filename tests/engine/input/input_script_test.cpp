/*
 * Checks input scripts from text to gameplay: parsing lines into events, refusing bad text and
 * unsuitable files with exact messages, and replaying events into Input. Parsed events go to an
 * InputScriptPlayer, whose Feed applies those due by a given frame. The headless test feeds the
 * player before each frame and lets a component record what Update sees, so it covers the order of
 * feeding, updating and clearing as well as the values. Frames count from 1 throughout.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script_player.h"

namespace engine {
namespace {

using K = ScriptEventKind;

// Each row is parsed as a whole script of one line, so the rows cannot affect each other's frame
// numbers.
TEST(InputScriptTest, ParsesEveryKindOfLine) {
  struct Case {
    const char* line;
    uint64_t frame;
    K kind;
    Key key;
    // The finger for touch events and the button for mouse events, where right is 1 and middle is
    // 2. Fields a kind does not use must keep the defaults written in the rows.
    int id;
    glm::vec2 value;
  };
  const Case cases[] = {
      {"1 key down W", 1, K::KeyDown, Key::W, 0, {0, 0}},
      {"  7\tkey up Space  # jump ends", 7, K::KeyUp, Key::Space, 0, {0, 0}},
      {"3 key down 1", 3, K::KeyDown, Key::Alpha1, 0, {0, 0}},
      {"3 key down e", 3, K::KeyDown, Key::E, 0, {0, 0}},
      {"2 stick 0 1", 2, K::Stick, Key::None, 0, {0, 1}},
      {"2 stick -0.5 .25", 2, K::Stick, Key::None, 0, {-0.5f, 0.25f}},
      {"9 touch down 2 100 200.5", 9, K::TouchDown, Key::None, 2, {100, 200.5f}},
      {"9 touch move 0 -5 7", 9, K::TouchMove, Key::None, 0, {-5, 7}},
      {"9 touch up 1 3 4", 9, K::TouchUp, Key::None, 1, {3, 4}},
      {"4 mouse move 10 20", 4, K::MouseMove, Key::None, 0, {10, 20}},
      {"4 mouse down right", 4, K::MouseDown, Key::None, 1, {0, 0}},
      {"4 mouse up middle", 4, K::MouseUp, Key::None, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    const InputScript s = ParseInputScript(c.line, "t.txt");
    ASSERT_EQ(s.events.size(), 1u) << c.line;
    const ScriptEvent& e = s.events[0];
    EXPECT_EQ(e.frame, c.frame) << c.line;
    EXPECT_EQ(e.kind, c.kind) << c.line;
    EXPECT_EQ(e.key, c.key) << c.line;
    EXPECT_EQ(e.id, c.id) << c.line;
    EXPECT_EQ(e.value, c.value) << c.line;
    EXPECT_EQ(e.line, 1) << c.line;
  }
}

// A +N line counts from the event before it, and the first one counts from 0: +5 gives 5, +0 stays
// on 5, then 20 is absolute and +10 gives 30. Comments and blank lines leave that base alone. The
// last line has no newline and must still be read.
TEST(InputScriptTest, RelativeFramesCommentsAndBlankLines) {
  const InputScript s = ParseInputScript(
      "# header\n"
      "\n"
      "+5 key down W\r\n"
      "+0 key down D   # same frame\n"
      "   \t\n"
      "20 key up W\n"
      "+10 key up D",
      "t.txt");
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].frame, 5u);
  EXPECT_EQ(s.events[1].frame, 5u);
  EXPECT_EQ(s.events[2].frame, 20u);
  EXPECT_EQ(s.events[3].frame, 30u);
  EXPECT_EQ(s.events[3].line, 7);
  EXPECT_TRUE(ParseInputScript("# nothing\n\n", "t.txt").events.empty());
}

// Messages are compared whole, so any change of wording in the parser must be made here too.
TEST(InputScriptTest, BadLinesNameFileLineAndWhat) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The excess is all in a comment, which shows that the limit covers the raw line and not just
  // the part that holds the event.
  const std::string longLine = "1 key down W  #" + std::string(kMaxInputScriptLine, '-');
  const Case cases[] = {
      {"1 key down Spcae", "s.txt:1: unknown key 'Spcae'"},
      {"# ok\nx key down W", "s.txt:2: expected a frame number or +N, got 'x'"},
      {"-3 key down W", "s.txt:1: expected a frame number or +N, got '-3'"},
      {"+x key down W", "s.txt:1: expected a frame count after '+', got 'x'"},
      {"0 key down W", "s.txt:1: frame 0: the first frame is 1"},
      {"5 key down W\n3 key up W", "s.txt:2: frame 3 comes before frame 5 of an earlier line"},
      {"1", "s.txt:1: expected 'FRAME key|stick|touch|mouse ...'"},
      {"1 jump", "s.txt:1: unknown event 'jump' (key, stick, touch or mouse)"},
      {"1 key press W", "s.txt:1: expected 'key down' or 'key up', got 'key press'"},
      {"1 key down", "s.txt:1: expected 'key down|up KEY'"},
      {"1 key down W now", "s.txt:1: unexpected 'now' at the end"},
      {"1 stick 0", "s.txt:1: expected 'stick X Y'"},
      {"1 stick 0 1.5", "s.txt:1: stick axis 1.5 is outside -1..1"},
      {"1 stick a 0", "s.txt:1: expected a number, got 'a'"},
      {"1 stick nan 0", "s.txt:1: expected a number, got 'nan'"},
      {"1 touch tap 0 1 1",
       "s.txt:1: expected 'touch down', 'touch move' or 'touch up', got "
       "'touch tap'"},
      {"1 touch down -1 0 0", "s.txt:1: expected a finger id (0 or more), got '-1'"},
      {"1 touch down 0 5", "s.txt:1: expected 'touch down|move|up FINGER X Y'"},
      {"1 mouse down side", "s.txt:1: unknown mouse button 'side' (left, right or middle)"},
      {"1 mouse move 3",
       "s.txt:1: expected 'mouse move X Y' or 'mouse down|up "
       "left|right|middle'"},
      // What comes back of a bad token is short and cannot drive the terminal.
      {"1 key down \x1b[2J\x7f", "s.txt:1: unknown key '\\x1B[2J\\x7F'"},
      {"1 key down " + std::string(500, 'Q'),
       "s.txt:1: unknown key '" + std::string(40, 'Q') + "...'"},
      {"1 stick " + std::string(300, '9') + " 0",
       "s.txt:1: expected a number, got '" + std::string(40, '9') + "...'"},
      {"1 key down W\n" + longLine, "s.txt:2: longer than 1024 bytes"},
      {"18446744073709551615 key down W\n+1 key up W", "s.txt:2: frame +1 is past the last frame"},
  };
  // The largest 64-bit frame number is accepted in the last row, but adding 1 to it would wrap to
  // 0, so the second line must be refused.
  for (const Case& c : cases) {
    try {
      ParseInputScript(c.text, "s.txt");
      // Records the failure without leaving the test, so the remaining rows still run. An
      // exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
    } catch (const InputScriptError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text.substr(0, 80);
    }
  }
}

// Only a regular file of bounded size is read: a device would grow the text without end, a
// folder would read as an empty script and a FIFO would block the launch.
TEST(InputScriptTest, OnlyARegularFileOfBoundedSizeIsRead) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir =
      fs::temp_directory_path() / ("input_script_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string fifo = (dir / "fifo").string();
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = (dir / "big.txt").string();
  {
    // The inner scope closes the stream, so the whole file is on disk before its size is looked
    // at.
    std::ofstream out(big, std::ios::binary);
    // The first line is valid and takes 13 bytes, so the file is 13 bytes over the limit and only
    // its size can be the reason to refuse it.
    out << "1 key down W\n" << std::string(kMaxInputScriptBytes, '#');
  }
  const std::string ok = (dir / "ok.txt").string();
  std::ofstream(ok) << "1 key down W\n";

  const struct {
    std::string path, message;
  } cases[] = {
      {"/nonexistent/walk.txt", "/nonexistent/walk.txt: cannot read the input script"},
      {dir.string(), dir.string() + ": the input script is not a regular file"},
      {"/dev/zero", "/dev/zero: the input script is not a regular file"},
      {fifo, fifo + ": the input script is not a regular file"},
      {big, big + ": the input script is larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    try {
      LoadInputScript(c.path);
      ADD_FAILURE() << "accepted: " << c.path;
    } catch (const InputScriptError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The control case: a small regular file in the same folder loads, so the refusals above are not
  // caused by the folder.
  EXPECT_EQ(LoadInputScript(ok).events.size(), 1u);
  fs::remove_all(dir);
}

// What the game sees of the input in each frame's Update.
class InputProbe : public Component {
 public:
  // A copy taken during Update, because the down and up edges and ended touches are gone once the
  // frame ends.
  struct Seen {
    uint64_t frame;
    bool wDown, wHeld, wUp;
    glm::vec2 stick;
    int touches;
    TouchPhase phase;
    glm::vec2 touchAt;
    bool rightHeld;
  };
  std::vector<Seen> seen;
  void Update() override {
    const Input& in = gameObject().world().engine().input();
    // Finger 4 is the one the replay script uses. While it is absent, Canceled and (-1, -1) are
    // recorded, values the script never produces.
    const Touch* t = in.FindTouch(4);
    seen.push_back({Time::frameCount(), in.GetKeyDown(Key::W), in.GetKey(Key::W),
                    in.GetKeyUp(Key::W), in.virtualStick(), in.touchCount(),
                    t ? t->phase : TouchPhase::Canceled, t ? t->position : glm::vec2{-1, -1},
                    in.GetMouseButton(1)});
  }
};

// The +1 line follows frame 3 and so lands on 4. The script ends on frame 8 and the run goes on to
// 9, which shows what stays held after the last event.
TEST(InputScriptTest, HeadlessReplayFeedsEachEventBeforeItsFrame) {
  InputScriptPlayer player(
      ParseInputScript("2 key down W\n"
                       "3 stick 0.5 -1\n"
                       "+1 key up W\n"
                       "5 touch down 4 10 20\n"
                       "6 touch move 4 30 20\n"
                       "7 touch up 4 30 25\n"
                       "7 mouse down right\n"
                       "8 stick 0 0\n",
                       "replay.txt"));
  Engine engine;
  InputProbe* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
  // The callback runs before the frame is counted, so frameCount + 1 is the number of the frame
  // about to run. Passing frameCount itself would make every event one frame late.
  HeadlessHost().Run(engine, RunLimits{.frames = 9, .seconds = {}}, nullptr,
                     [&](Engine& e) { player.Feed(e.input(), e.clocks().frameCount + 1); });
  EXPECT_TRUE(player.finished());
  ASSERT_EQ(probe->seen.size(), 9u);
  const auto& s = probe->seen;
  // Entry i holds frame i + 1, so s[1] below is what Update saw on frame 2.
  for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].frame, i + 1);
  // Key: down on 2, held through 3, up on 4.
  EXPECT_FALSE(s[0].wHeld);
  EXPECT_TRUE(s[1].wDown && s[1].wHeld);
  EXPECT_TRUE(!s[2].wDown && s[2].wHeld);
  // On the frame of the release the up edge is set and the key already reads as not held.
  EXPECT_TRUE(s[3].wUp && !s[3].wHeld);
  // Stick: holds from 3 until 8.
  EXPECT_EQ(s[1].stick, glm::vec2(0, 0));
  for (size_t f = 3; f < 8; ++f) EXPECT_EQ(s[f - 1].stick, glm::vec2(0.5f, -1)) << f;
  EXPECT_EQ(s[7].stick, glm::vec2(0, 0));
  // Touch: begins on 5, moves on 6, ends on 7, gone on 8.
  EXPECT_EQ(s[3].touches, 0);
  EXPECT_EQ(s[4].phase, TouchPhase::Began);
  EXPECT_EQ(s[5].phase, TouchPhase::Moved);
  EXPECT_EQ(s[5].touchAt, glm::vec2(30, 20));
  EXPECT_EQ(s[6].phase, TouchPhase::Ended);
  EXPECT_EQ(s[6].touchAt, glm::vec2(30, 25));
  EXPECT_EQ(s[7].touches, 0);
  EXPECT_FALSE(s[5].rightHeld);
  // No line releases the right button, so it is still held on frame 9.
  EXPECT_TRUE(s[6].rightHeld && s[8].rightHeld);
}

TEST(InputScriptTest, FeedCatchesUpOnFramesItMissed) {
  InputScriptPlayer player(ParseInputScript("1 key down A\n3 key down B\n9 key down C", "t"));
  Input in;
  // Feed is first called with frame 5, so the events of frames 1 and 3 are both overdue and must
  // be applied together rather than dropped. The one for frame 9 waits.
  player.Feed(in, 5);
  EXPECT_TRUE(in.GetKey(Key::A) && in.GetKey(Key::B));
  EXPECT_FALSE(in.GetKey(Key::C));
  EXPECT_FALSE(player.finished());
  // An event is due when its frame equals the one passed in, and the player is finished once the
  // last event has been applied.
  player.Feed(in, 9);
  EXPECT_TRUE(in.GetKey(Key::C) && player.finished());
}

TEST(InputScriptTest, VirtualStickIsClampedAndClearedByReset) {
  Input in;
  in.SetVirtualStick({2, -3});
  // Each axis is clamped by itself: 2 becomes 1 and -3 becomes -1. Scaling the vector to unit
  // length would give about (0.55, -0.83) instead.
  EXPECT_EQ(in.virtualStick(), glm::vec2(1, -1));
  in.EndFrame();
  EXPECT_EQ(in.virtualStick(), glm::vec2(1, -1)) << "held across frames";
  in.Reset();
  EXPECT_EQ(in.virtualStick(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace engine
