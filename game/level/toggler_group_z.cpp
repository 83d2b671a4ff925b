/*
 * Passes one state change to each live toggler in the list and counts their finish reports in one
 * shared counter.
 */
#include "game/level/toggler_group_z.h"

#include <memory>

void TogglerGroupZ::SetState(bool state) {
  for (auto& ref : toggles)
    if (TogglerZ* t = ref.Get()) t->SetState(state);
}

void TogglerGroupZ::Open(std::function<void()> finish) {
  struct Count {
    size_t done = 0;
    size_t total = 0;
    std::function<void()> finish;
  };
  auto count = std::make_shared<Count>(Count{0, toggles.size(), std::move(finish)});
  for (auto& ref : toggles) {
    TogglerZ* t = ref.Get();
    if (!t) continue;
    // Each callback shares ownership of the counter, so it outlives this call; with a total of
    // three, the third report runs `finish`.
    t->Open([count] {
      if (++count->done == count->total && count->finish) count->finish();
    });
  }
}
