#include "engine/content/content_error.h"

#include <algorithm>

namespace engine {

namespace {
std::string Format(const std::string& file, const std::string& pointer, std::string detail) {
  // The host prints the message as a single line; keep it one whatever the detail holds.
  std::replace(detail.begin(), detail.end(), '\n', ' ');
  return pointer.empty() ? file + ": " + detail : file + ": " + pointer + ": " + detail;
}
}  // namespace

ContentError::ContentError(std::string file, std::string pointer, std::string detail)
    : FatalError(Format(file, pointer, detail)),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      detail_(std::move(detail)) {}

}  // namespace engine
