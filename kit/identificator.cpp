#include "kit/identificator.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/system.h"

namespace KeltoExtension {

namespace {
// Not the shared seeded source: identifiers must differ between runs with the same seed.
struct IdentifierSource final : engine::System {
  std::mt19937_64 gen{[] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  }()};
};
}  // namespace

void Identificator::ResetID() {
  std::mt19937_64& gen = engine::Engine::Current().Get<IdentifierSource>().gen;
  uint64_t hi = gen(), lo = gen();
  // Version 4, variant 1, as random identifiers are expected to be.
  hi = (hi & ~0xF000ull) | 0x4000ull;
  lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);
  UniqueID = fmt::format("{:016x}{:016x}", hi, lo);
}

}  // namespace KeltoExtension
