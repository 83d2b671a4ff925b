/*
 * Reads a text script into a list of timed input events and applies single events to Input.
 * LoadInputScript checks and reads the file, then hands its text to ParseInputScript, which splits
 * each line into tokens and lets one parser per device fill in the event. The first fault throws
 * InputScriptError, so a caller gets a whole script or none. Tokens are views into the script text
 * and live only while a line is parsed; the finished events hold plain values.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/printable.h"

namespace engine {

namespace {

// A token as a message shows it: quoted, cut short, control bytes escaped.
std::string Quote(std::string_view t) { return "'" + Printable(t) + "'"; }

// One line's tokens with the checks the device parsers share. Token 0 is the frame, 1 the device,
// and the device's own arguments start at 2. It owns neither the name nor the characters, so both
// must outlive it.
struct LineReader {
  const std::string& name;
  int line;
  std::vector<std::string_view> tokens;

  [[noreturn]] void Fail(const std::string& what) const {
    throw InputScriptError(name + ":" + std::to_string(line) + ": " + what);
  }

  // Gives token i, or fails with the usage text in quotes when the line is too short, so parsers
  // can ask for tokens without checking the count first.
  std::string_view At(size_t i, const char* usage) const {
    if (i >= tokens.size()) Fail(std::string("expected '") + usage + "'");
    return tokens[i];
  }

  void End(size_t count) const {
    if (tokens.size() > count) Fail("unexpected " + Quote(tokens[count]) + " at the end");
  }

  float Number(size_t i, const char* usage) const {
    const std::string_view t = At(i, usage);
    float v = 0;
    const char* end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, v);
    // The whole token must be used up, so "1.5x" fails. from_chars also accepts "inf" and "nan",
    // which the isfinite test turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
      Fail("expected a number, got " + Quote(t));
    return v;
  }

  uint64_t Count(std::string_view t, const char* what) const {
    uint64_t v = 0;
    const char* end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, v);
    // Parsing as unsigned refuses a minus sign, and a number too big for 64 bits sets ec. A lone
    // "+" as the frame arrives here as an empty view and fails too.
    if (ec != std::errc() || ptr != end || t.empty())
      Fail(std::string("expected ") + what + ", got " + Quote(t));
    return v;
  }
};

// Splits at spaces and tabs. A carriage return counts as a blank as well, so files with Windows
// line ends parse the same.
std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    if (i >= s.size()) break;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
    out.push_back(s.substr(start, i - start));
  }
  return out;
}

void ParseKey(const LineReader& r, ScriptEvent& e) {
  constexpr const char* kUsage = "key down|up KEY";
  const std::string_view action = r.At(2, kUsage);
  if (action == "down")
    e.kind = ScriptEventKind::KeyDown;
  else if (action == "up")
    e.kind = ScriptEventKind::KeyUp;
  else
    r.Fail("expected 'key down' or 'key up', got 'key " + Printable(action) + "'");
  const std::string_view name = r.At(3, kUsage);
  e.key = KeyFromName(name);
  if (e.key == Key::None) r.Fail("unknown key " + Quote(name));
  r.End(4);
}

void ParseStick(const LineReader& r, ScriptEvent& e) {
  constexpr const char* kUsage = "stick X Y";
  e.kind = ScriptEventKind::Stick;
  for (size_t i = 2; i < 4; ++i) {
    const float v = r.Number(i, kUsage);
    if (v < -1 || v > 1) r.Fail("stick axis " + Printable(r.tokens[i]) + " is outside -1..1");
    // Tokens 2 and 3 become components 0 and 1, x and y.
    e.value[static_cast<int>(i - 2)] = v;
  }
  r.End(4);
}

void ParseTouch(const LineReader& r, ScriptEvent& e) {
  constexpr const char* kUsage = "touch down|move|up FINGER X Y";
  const std::string_view action = r.At(2, kUsage);
  if (action == "down")
    e.kind = ScriptEventKind::TouchDown;
  else if (action == "move")
    e.kind = ScriptEventKind::TouchMove;
  else if (action == "up")
    e.kind = ScriptEventKind::TouchUp;
  else
    r.Fail("expected 'touch down', 'touch move' or 'touch up', got 'touch " + Printable(action) +
           "'");
  const uint64_t finger = r.Count(r.At(3, kUsage), "a finger id (0 or more)");
  // Checked while still 64 bits wide, before the cast to int could change the value.
  if (finger > 1000) r.Fail("finger id " + std::to_string(finger) + " is above 1000");
  e.id = static_cast<int>(finger);
  e.value = {r.Number(4, kUsage), r.Number(5, kUsage)};
  r.End(6);
}

void ParseMouse(const LineReader& r, ScriptEvent& e) {
  // The quotes look unbalanced because At adds the outer pair around the whole text.
  constexpr const char* kUsage = "mouse move X Y' or 'mouse down|up left|right|middle";
  const std::string_view action = r.At(2, kUsage);
  if (action == "move") {
    e.kind = ScriptEventKind::MouseMove;
    e.value = {r.Number(3, kUsage), r.Number(4, kUsage)};
    r.End(5);
    return;
  }
  if (action == "down")
    e.kind = ScriptEventKind::MouseDown;
  else if (action == "up")
    e.kind = ScriptEventKind::MouseUp;
  else
    r.Fail("expected 'mouse move', 'mouse down' or 'mouse up', got 'mouse " + Printable(action) +
           "'");
  const std::string_view button = r.At(3, kUsage);
  if (button == "left")
    e.id = 0;
  else if (button == "right")
    e.id = 1;
  else if (button == "middle")
    e.id = 2;
  else
    r.Fail("unknown mouse button " + Quote(button) + " (left, right or middle)");
  r.End(4);
}

}  // namespace

InputScript ParseInputScript(std::string_view text, std::string name) {
  InputScript script;
  script.name = std::move(name);
  uint64_t previous = 0;
  int lineNo = 0;
  size_t pos = 0;
  // The test is <= so that empty text still makes one pass. Without a final newline eol becomes
  // text.size(), and pos then steps one past it, which ends the loop.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNo;
    // Measured before the comment is cut off, so a long comment counts towards the limit too.
    if (line.size() > kMaxInputScriptLine)
      throw InputScriptError(script.name + ":" + std::to_string(lineNo) + ": longer than " +
                             std::to_string(kMaxInputScriptLine) + " bytes");
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    LineReader r{script.name, lineNo, Tokens(line)};
    if (r.tokens.empty()) continue;

    ScriptEvent e;
    e.line = lineNo;
    const std::string_view frame = r.tokens[0];
    if (frame.starts_with('+')) {
      const uint64_t after = r.Count(frame.substr(1), "a frame count after '+'");
      // Compares against the room left, because adding first could wrap around to a small frame.
      // After frame 10, "+5" gives 15 and "+0" stays on 10; on the first event line "+1" gives 1.
      if (after > UINT64_MAX - previous)
        r.Fail("frame " + Printable(frame) + " is past the last frame");
      e.frame = previous + after;
    } else
      e.frame = r.Count(frame, "a frame number or +N");
    if (e.frame == 0) r.Fail("frame 0: the first frame is 1");
    // Equal frames are allowed, so several events can share one and keep their file order.
    if (e.frame < previous)
      r.Fail("frame " + std::to_string(e.frame) + " comes before frame " +
             std::to_string(previous) + " of an earlier line");
    previous = e.frame;

    const std::string_view device = r.At(1, "FRAME key|stick|touch|mouse ...");
    if (device == "key")
      ParseKey(r, e);
    else if (device == "stick")
      ParseStick(r, e);
    else if (device == "touch")
      ParseTouch(r, e);
    else if (device == "mouse")
      ParseMouse(r, e);
    else
      r.Fail("unknown event " + Quote(device) + " (key, stick, touch or mouse)");
    script.events.push_back(e);
  }
  return script;
}

InputScript LoadInputScript(const std::string& path) {
  // A device or a folder would read forever or as nothing: only a file of bounded size.
  std::error_code ec;
  // With an error code this call reports failure instead of throwing a filesystem error, so
  // callers see only InputScriptError. It follows symbolic links, so a link to a regular file is
  // accepted.
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status))
    throw InputScriptError(path + ": cannot read the input script");
  if (!std::filesystem::is_regular_file(status))
    throw InputScriptError(path + ": the input script is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputScriptError(path + ": cannot read the input script");
  // In chunks, so a file that grows while it is read still stops at the limit.
  std::string text;
  char chunk[1 << 16];
  // The last, short read sets the stream's fail state yet still delivers bytes, so the loop goes
  // by gcount and not by the stream. A file of 100000 bytes arrives as 65536, then 34464, then 0,
  // which stops it.
  while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxInputScriptBytes)
      throw InputScriptError(path + ": the input script is larger than " +
                             std::to_string(kMaxInputScriptBytes >> 20) + " MiB");
  }
  // Reaching the end of the file does not set bad, but a read error does; without this test a
  // partly read script would be parsed as if complete.
  if (in.bad()) throw InputScriptError(path + ": cannot read the input script");
  return ParseInputScript(text, path);
}

// Relies on the parser having set the fields each kind uses: key for keys, value for the stick and
// mouse moves, id for mouse buttons, and both id and value for touches.
void ApplyScriptEvent(const ScriptEvent& e, Input& input) {
  switch (e.kind) {
    case ScriptEventKind::KeyDown:
      input.KeyDown(e.key);
      break;
    case ScriptEventKind::KeyUp:
      input.KeyUp(e.key);
      break;
    case ScriptEventKind::Stick:
      input.SetVirtualStick(e.value);
      break;
    case ScriptEventKind::TouchDown:
      input.TouchDown(e.id, e.value);
      break;
    case ScriptEventKind::TouchMove:
      input.TouchMove(e.id, e.value);
      break;
    case ScriptEventKind::TouchUp:
      input.TouchUp(e.id, e.value);
      break;
    case ScriptEventKind::MouseMove:
      input.MouseMove(e.value);
      break;
    case ScriptEventKind::MouseDown:
      input.MouseButton(e.id, true);
      break;
    case ScriptEventKind::MouseUp:
      input.MouseButton(e.id, false);
      break;
  }
}

}  // namespace engine
