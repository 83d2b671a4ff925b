/*
 * Turns the argument list into an Options value through one table of flags. ParseOptions finds the
 * row for an argument, refuses a repeat, works out the value and hands it to the row's setter,
 * which checks it and stores it. Errors leave as exceptions, so a caller gets a complete Options
 * or none. Rules between flags are tested after the loop, because flags may come in any order.
 */
#include "apps/parkour/options.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/printable.h"

namespace parkour {

namespace {

using Setter = void (*)(Options&, std::string_view flag, std::string_view value);

struct Flag {
  const char* name;
  // Also tells ParseOptions whether to look for a value at all.
  const char* value;  // shown in the help; null for a flag without a value
  const char* help;
  // A plain function pointer, so the table's lambdas must capture nothing. For a flag without a
  // value the last argument is empty.
  Setter set;
};

// Never returns, so a setter can go on to use the parsed value right after its check, with no
// else.
[[noreturn]] void Refuse(std::string_view flag, std::string_view expected, std::string_view got) {
  throw OptionError(
      fmt::format("{}: expected {}, got '{}'", flag, expected, engine::Printable(got)));
}

// True only if the whole text is one number that fits T. "12x" stops at the x and fails, yet has
// already put 12 in `out`, so `out` must not be used after a false. An unsigned T also refuses
// "-1".
template <typename T>
bool Whole(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && ptr == end;
}

// An empty path has to stop here, since main reads an empty field as "flag not given" and would
// quietly use the default.
std::string Path(std::string_view flag, std::string_view value) {
  if (value.empty()) throw OptionError(std::string(flag) + ": expected a path, got nothing");
  return std::string(value);
}

// A table so that parsing and --help cannot disagree.
constexpr Flag kFlags[] = {
    {"--headless", nullptr, "run without a window (also chosen when there is no display)",
     [](Options& o, std::string_view, std::string_view) { o.headless = true; }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view f, std::string_view v) {
       uint64_t n = 0;
       if (!Whole(v, n) || n == 0) Refuse(f, "a whole number of frames from 1", v);
       o.frames = n;
     }},
    {"--seconds", "S",
     "stop after S seconds: of the wall clock in a window, of 1/60 s frames headless",
     [](Options& o, std::string_view f, std::string_view v) {
       double s = 0;
       const char* end = v.data() + v.size();
       const auto [ptr, ec] = std::from_chars(v.data(), end, s);
       // from_chars also accepts "inf" and "nan", hence the isfinite test. "1e3" is fine and means
       // 1000.
       if (v.empty() || ec != std::errc() || ptr != end || !std::isfinite(s) || s <= 0)
         Refuse(f, "a number of seconds above 0", v);
       o.seconds = s;
     }},
    {"--save", "PATH", "stored-settings database (default: the user's data folder)",
     [](Options& o, std::string_view f, std::string_view v) { o.save = Path(f, v); }},
    {"--content", "DIR", "content folder (default: the repository's content/)",
     [](Options& o, std::string_view f, std::string_view v) { o.content = Path(f, v); }},
    {"--log", "PATH", "write the debug log to this file",
     [](Options& o, std::string_view f, std::string_view v) { o.log = Path(f, v); }},
    {"--log-saves", nullptr, "log each change to the save before it is written and once it is",
     [](Options& o, std::string_view, std::string_view) { o.logSaves = true; }},
    {"--input-script", "FILE", "replay the timed input events of FILE by frame (see the README)",
     [](Options& o, std::string_view f, std::string_view v) { o.inputScript = Path(f, v); }},
    {"--seed", "N", "seed of the random source",
     [](Options& o, std::string_view f, std::string_view v) {
       // Parsed straight into the option: on failure the exception discards the whole Options
       // anyway.
       if (!Whole(v, o.seed)) Refuse(f, "a whole number of 0 or more", v);
     }},
    {"--stats", nullptr, "print frame-time figures at exit",
     [](Options& o, std::string_view, std::string_view) { o.stats = true; }},
    {"--screenshot", "PNG", "write the last frame to this PNG (window only)",
     [](Options& o, std::string_view f, std::string_view v) { o.screenshot = Path(f, v); }},
    {"--window", "WxH", "window size (default 1280x720; 720x1280 is a phone held upright)",
     [](Options& o, std::string_view f, std::string_view v) {
       // The first x splits the text: "1280x720" gives "1280" and "720", while "1280x720x2" leaves
       // "720x2", which is not all digits.
       const size_t x = v.find('x');
       int w = 0, h = 0;
       // Digits only: no sign, no space, nothing after the height.
       const auto digits = [](std::string_view s) {
         return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
       };
       // The npos test matters: npos + 1 wraps to 0, so a lone "720" would otherwise pass as both
       // width and height.
       if (x == std::string_view::npos || !digits(v.substr(0, x)) || !digits(v.substr(x + 1)))
         Refuse(f, "WIDTHxHEIGHT such as 720x1280", v);
       // Both parts are known to be digits by now, so Whole fails here only on a number too big
       // for int, and the message about the range fits that too.
       if (!Whole(v.substr(0, x), w) || !Whole(v.substr(x + 1), h) || w < 1 || h < 1 ||
           w > kMaxWindowSide || h > kMaxWindowSide)
         Refuse(f, fmt::format("each side from 1 to {}", kMaxWindowSide), v);
       o.width = w;
       o.height = h;
     }},
    {"--scene", "NAME",
     "play this scene (such as TestCourse) in place of the world the save resumes in",
     [](Options& o, std::string_view f, std::string_view v) {
       // Emptiness goes first because front() needs a character. With no separator and no leading
       // dot, the name stays a single entry when main appends it to "Scenes/".
       if (v.empty() || v.find_first_of("/\\") != std::string_view::npos || v.front() == '.')
         Refuse(f, "the name of a scene in the content's Scenes folder", v);
       o.scene = std::string(v);
     }},
    {"--analytics-out", "PATH", "write every analytics event sent as one JSON line to this file",
     [](Options& o, std::string_view f, std::string_view v) { o.analyticsOut = Path(f, v); }},
    {"--check-content", nullptr,
     "check the data lists and world scenes, print one line per world, and exit",
     [](Options& o, std::string_view, std::string_view) { o.checkContent = true; }},
    {"--nav-debug", nullptr, "draw the navigation mesh and its links",
     [](Options& o, std::string_view, std::string_view) { o.navDebug = true; }},
    {"--autopilot", "ROOM",
     "play ROOM (a room ID, or all: every room of every world) through the controls and report",
     [](Options& o, std::string_view f, std::string_view v) {
       // Only the form is checked here; whether such a room exists is settled by RunAutopilot once
       // the content is loaded.
       if (v.empty() || v.find_first_of("/\\ ") != std::string_view::npos)
         Refuse(f, "a room ID such as w1_room1, or all", v);
       o.autopilot = std::string(v);
     }},
    {"--record-input", "PATH",
     "write the input played as an input script: to PATH, or PATH/<ROOM>.txt with --autopilot",
     [](Options& o, std::string_view f, std::string_view v) { o.recordInput = Path(f, v); }},
    {"--help", nullptr, "list the flags and exit",
     [](Options& o, std::string_view, std::string_view) { o.help = true; }},
};

// Cuts at "=" so that "--frames=3" counts too. Only names in the table match, so in "--seed -5"
// the "-5" is taken as the value and refused by the setter with its own message.
bool IsFlag(std::string_view arg) {
  const std::string_view name = arg.substr(0, arg.find('='));
  for (const Flag& f : kFlags)
    if (name == f.name) return true;
  return false;
}

}  // namespace

Options ParseOptions(int argc, const char* const* args) {
  Options o;
  // One mark per table row, at the same index as the row.
  bool seen[std::size(kFlags)] = {};
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = args[i];
    // Only arguments starting with "--" are split, so a stray "a=b" is quoted whole in the error.
    const size_t eq = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, eq);
    const Flag* flag = nullptr;
    for (const Flag& f : kFlags)
      if (name == f.name) flag = &f;
    if (!flag) {
      if (arg.starts_with("-"))
        throw OptionError(
            fmt::format("unknown flag '{}' (--help lists them)", engine::Printable(name)));
      throw OptionError(
          fmt::format("unexpected '{}': every value follows its flag", engine::Printable(arg)));
    }
    // Marks the row and yields its earlier mark in one step, so the second use of a flag throws.
    if (std::exchange(seen[flag - kFlags], true))
      throw OptionError(fmt::format("{} is given twice", flag->name));
    std::string_view value;
    if (!flag->value) {
      if (eq != std::string_view::npos)
        throw OptionError(fmt::format("{} takes no value", flag->name));
    } else if (eq != std::string_view::npos) {
      // Everything after the first "=" belongs to the value: "--save=a=b" gives "a=b", and
      // "--save=" gives an empty text for the setter to refuse.
      value = arg.substr(eq + 1);
    } else if (i + 1 < argc && !IsFlag(args[i + 1])) {
      // Moves i past the value, or the next round would read it as a flag. A value spelled like a
      // flag needs the "=" form, as in "--save=--log".
      value = args[++i];
    } else {
      throw OptionError(
          fmt::format("{} needs a value: {} {}", flag->name, flag->name, flag->value));
    }
    flag->set(o, flag->name, value);
  }
  // The autopilot plays on saves of its own, from each room's start, with its own hands.
  if (!o.autopilot.empty()) {
    // If several of these are set, the first in this order is the one named.
    for (const auto& [set, name] : {std::pair{!o.save.empty(), "--save"},
                                    std::pair{!o.inputScript.empty(), "--input-script"},
                                    std::pair{!o.scene.empty(), "--scene"}})
      if (set) throw OptionError(fmt::format("--autopilot plays on its own: drop {}", name));
  }
  return o;
}

std::string OptionsHelp() {
  std::string text =
      "Parkour: climb through worlds of rooms, each opened by a checkpoint.\n"
      "Usage: parkour [flags]\n\n";
  for (const Flag& f : kFlags) {
    const std::string left = f.value ? fmt::format("{} {}", f.name, f.value) : f.name;
    // 22 is a minimum width, not a limit. The longest left side, "--analytics-out PATH", has 20
    // characters; one of 22 or more would run into its help text.
    text += fmt::format("  {:<22}{}\n", left, f.help);
  }
  return text;
}

}  // namespace parkour
