#pragma once
// The debug log: every line is kept (the most recent ones) so tests can read it, and written to
// a file when one is set. Warnings and errors also go to stderr. Lines keep their rich-text tags
// (<color=#RRGGBB>, <b> ...); the console shows them without.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// `text` without the rich-text tags a console cannot show: <b>, <i>, <color=...>, <size=...>,
// <material=...>, <quad ...> and their closing tags. Other angle brackets stay.
std::string WithoutMarkup(std::string_view text);

class Log {
 public:
  static Log& Get();

  void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Get().Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Get().Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Get().Write(LogLevel::Error, text); }

  const std::deque<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

  // Returns false when the file cannot be opened; fileError() says why. A write that fails
  // later closes the file and prints fileError() once on stderr.
  bool SetFile(const std::string& path);
  // Empty while every line since SetFile reached the file.
  const std::string& fileError() const { return fileError_; }
  void SetEchoInfo(bool on) { echoInfo_ = on; }
  void SetCapacity(size_t n) { capacity_ = n; }

  ~Log();

 private:
  Log() = default;
  std::deque<LogLine> lines_;
  size_t capacity_ = 20000;
  std::FILE* file_ = nullptr;
  std::string filePath_;
  std::string fileError_;
  bool echoInfo_ = false;
};

}  // namespace engine
