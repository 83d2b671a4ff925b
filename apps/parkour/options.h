#pragma once
// The executable's flags. A bad command line is an OptionError with one short line to print
// after "error: "; nothing runs.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace parkour {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  std::string save;
  std::string content;
  std::string log;
  bool logSaves = false;
  uint64_t seed = 1;
  bool stats = false;
  std::string screenshot;
  std::string analyticsOut;
  std::string inputScript;
  std::string scene;
  bool checkContent = false;
  bool navDebug = false;
  std::string autopilot;    // a room ID, or "all"
  std::string recordInput;  // a folder with --autopilot, else a file
  int width = 1280, height = 720;  // of the window; portrait when taller than wide
};

class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sides a --window may ask for; larger ones no display gives.
inline constexpr int kMaxWindowSide = 16384;

// `args` without the program's name. Accepts "--flag value" and "--flag=value"; each flag once.
Options ParseOptions(int argc, const char* const* args);
// The --help text: a usage line and one line per flag.
std::string OptionsHelp();

}  // namespace parkour
