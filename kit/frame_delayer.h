#pragma once
// Lets an action through once every delayNumber + 1 checks, the first pass on check
// delayNumber + 1.
#include <cstdint>

namespace KeltoExtension {

class FrameDelayer {
 public:
  FrameDelayer() = default;
  explicit FrameDelayer(int32_t delay) : delayNumber(delay) {}

  bool Check() {
    const bool pass = count >= delayNumber;
    count = count < delayNumber ? count + 1 : 0;
    return pass;
  }

  int32_t delayNumber = 0;
  int32_t count = 0;
};

}  // namespace KeltoExtension
