#pragma once
// The content loader on one file of any bytes, inside a copy of the shipped content folder (its
// other files linked, not copied), so that references to real templates and assets resolve.
// Every type the game registers is known. A fault in the file is one ContentError; anything
// else escaping is a fault of the loader.
#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/core/engine.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"
#include "game/register_types.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/memory_analytics_service.h"

namespace fuzz {

// <scratch>/content: every shipped entry linked but Scenes/, whose files are linked one by one
// so that the fuzzed scene can sit beside them, and Fuzz/ for a fuzzed asset or template.
inline const std::filesystem::path& ContentRoot() {
  static const std::filesystem::path root = [] {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::absolute(ShippedContent());
    const fs::path r = ScratchDir() / "content";
    fs::create_directories(r / "Fuzz");
    fs::create_directories(r / "Scenes");
    for (const fs::directory_entry& e : fs::directory_iterator(shipped)) {
      if (e.path().filename() == "Scenes") continue;
      fs::create_symlink(e.path(), r / e.path().filename());
    }
    for (const fs::directory_entry& e : fs::directory_iterator(shipped / "Scenes"))
      fs::create_symlink(e.path(), r / "Scenes" / e.path().filename());
    return r;
  }();
  return root;
}

// Runs `check` on a fresh engine whose content root is ContentRoot(), once `file` (relative to
// it) holds the input.
template <class Check>
void WithContentFile(const char* file, const uint8_t* data, size_t size, Check check) {
  WriteFile(ContentRoot() / file, data, size);
  auto store = engine::MakeMemoryStore();
  {
    engine::Engine engine;
    engine.SetStore(store.get());
    engine::Engine::CurrentScope scope(engine);
    static const bool registered = [] {
      RegisterAllTypes();
      API::LogEvent::AnalyticsService::Install(
          std::make_unique<API::LogEvent::MemoryAnalyticsService>());
      return true;
    }();
    (void)registered;
    engine.Get<engine::SceneRenderSettings>();
    engine::Content& content = engine.Get<engine::Content>();
    content.SetRoot(ContentRoot().string());
    try {
      check(content);
    } catch (const engine::ContentError&) {
    }
  }
  engine::Log::Get().Clear();
}

}  // namespace fuzz
