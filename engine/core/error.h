#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// An error the program cannot play on from (bad content, an unwritable save). It passes through
// the engine's per-hook guards; the host logs it and exits with a non-zero code.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
