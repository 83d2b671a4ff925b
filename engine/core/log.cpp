/*
 * Keeps recent log lines in memory and copies them to an optional file and the console. Write does
 * all three: the buffer and the file get the text as given, while the console gets it without
 * rich-text tags. A failed file write is remembered in fileError_ and ends file output until
 * SetFile opens a file again.
 */
#include "engine/core/log.h"

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The length of the tag `text` starts with, or 0 when it starts with none.
size_t TagLength(std::string_view text) {
  static constexpr std::string_view kNames[] = {"b", "i", "color", "size", "material", "quad"};
  const size_t close = text.find('>');
  if (text.empty() || text[0] != '<' || close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(1, close - 1);
  const bool closing = inner.starts_with('/');
  if (closing) inner.remove_prefix(1);
  // Another '<' before the '>' makes this bracket plain text: in "a < <b>" the scan moves on and
  // still removes "<b>".
  if (inner.find('<') != std::string_view::npos) return 0;
  for (const std::string_view name : kNames) {
    if (!inner.starts_with(name)) continue;
    // For "<color=red>" the rest is "=red" and the result is 11; "<bold>" leaves "old" and matches
    // nothing.
    const std::string_view rest = inner.substr(name.size());
    // A closing tag is the bare name; an opening one may carry "=value" or " attributes".
    if (rest.empty() || (!closing && (rest[0] == '=' || rest[0] == ' '))) return close + 1;
  }
  return 0;
}

}  // namespace

std::string WithoutMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t tag = text[i] == '<' ? TagLength(text.substr(i)) : 0;
    if (tag) {
      i += tag;
    } else {
      out += text[i++];
    }
  }
  return out;
}

Log& Log::Get() {
  static Log log;
  return log;
}

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  const char* prefix = kPrefix[static_cast<int>(level)];
  if (lines_.size() >= capacity_) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  if (file_ &&
      (std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data()) < 0 ||
       std::fflush(file_) != 0)) {
    fileError_ = "cannot write the log file " + filePath_ + ": " + std::strerror(errno);
    // Closing waits until strerror has read errno, which fclose may change; the null pointer then
    // makes later calls skip the file.
    std::fclose(file_);
    file_ = nullptr;
    std::fprintf(stderr, "error: %s\n", fileError_.c_str());
  }
  if (level != LogLevel::Info || echoInfo_) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    const std::string shown = WithoutMarkup(text);
    std::fprintf(out, "%s%s\n", prefix, shown.c_str());
  }
}

bool Log::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t Log::Count(std::string_view fragment) const {
  size_t n = 0;
  for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

bool Log::SetFile(const std::string& path) {
  if (file_) std::fclose(file_);
  // An empty path turns file output off and counts as success; "w" discards what an existing file
  // held.
  file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  filePath_ = path;
  fileError_.clear();
  if (!path.empty() && !file_)
    fileError_ = "cannot write the log file " + path + ": " + std::strerror(errno);
  return fileError_.empty();
}

}  // namespace engine
