/*
 * Sends each line to a bounded in-memory list, then to the optional file and the console. The
 * queries search the in-memory list, so they miss lines that were dropped or cleared.
 */
#include "engine/core/log.h"

namespace engine {

Log& Log::Get() {
  static Log log;
  return log;
}

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
  // Indexed by the numeric LogLevel, so the order must match the enum.
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  const char* prefix = kPrefix[static_cast<int>(level)];
  if (lines_.size() >= capacity_) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  if (file_) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(file_);
  }
  if (level != LogLevel::Info || echoInfo_) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
}

bool Log::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t Log::Count(std::string_view fragment) const {
  size_t n = 0;
  // Counts matching lines; several hits within one line add 1.
  for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

bool Log::SetFile(const std::string& path) {
  if (file_) std::fclose(file_);
  // Mode "w" empties an existing file, and an empty path turns file output off.
  file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  return path.empty() || file_ != nullptr;
}

}  // namespace engine
