/*
 * Opens a chest's moving parts and wakes its contents when the last part reports that it is done;
 * a chest restored as opened skips the wait.
 */
#include "game/items/chest_z.h"

#include <memory>

void ChestZ::Init(bool startState) {
  for (const auto& t : toggles)
    if (TogglerZ* toggler = t.Get()) toggler->SetState(startState);
  if (!startState) return;
  // Opened in an earlier session: it takes no second touch, and what is still inside can be
  // taken.
  SetInteractable(false);
  if (engine::GameObject* off = offEffect.Get()) off->SetActive(false);
  ActivateInside();
}

void ChestZ::BeInteract(PlayerZ&) {
  SetInteractable(false);
  if (engine::GameObject* off = offEffect.Get()) off->SetActive(false);
  // Shared by the callbacks, which outlive this call. With three toggles the counter goes 1, 2, 3,
  // and the third to finish wakes the items, whichever it is.
  auto opened = std::make_shared<size_t>(0);
  const size_t parts = toggles.size();
  // With no parts no callback would ever come, so the contents wake now.
  if (parts == 0) ActivateInside();
  engine::Ref<ChestZ> self = this;
  for (const auto& t : toggles) {
    TogglerZ* toggler = t.Get();
    if (!toggler) continue;
    toggler->Open([self, opened, parts] {
      if (++*opened == parts)
        if (ChestZ* chest = self.Get()) chest->ActivateInside();
    });
  }
}

void ChestZ::ActivateInside() {
  for (const auto& i : insideItems)
    if (ChestItemZ* item = i.Get()) item->Activate();
}
