/*
 * Makes the in-memory store, a CachedStore whose write hooks do nothing.
 */
#include "engine/store/cached_store.h"

namespace engine {

std::unique_ptr<Store> MakeMemoryStore() { return std::make_unique<CachedStore>(); }

}  // namespace engine
