/*
 * Keeps on-screen counters in step with stored counts. The plain bar redraws on change events and
 * when its flying icons land. The capped bar recalculates on its own record's changes, on regained
 * focus and when its countdown ends, and each recalculation also collects the units earned
 * meanwhile.
 */
#include "game/items/inventory_bar.h"

#include <fmt/format.h>

#include "audio/audio_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/items/inventory_data.h"
#include "kit/timer.h"

void InventoryBar::Start() {
  UpdateQuantities();
  Listen(InventoryData::OnChangeQuantity, [this](InventoryData*, bool) { UpdateQuantities(); });
}

void InventoryBar::UpdateQuantities() {
  engine::ui::Text* text = quantityText.Get();
  if (!text || !data) return;
  const int count = data->Quantity();
  // Formatting allocates: only on a change.
  if (count == shown_) return;
  shown_ = count;
  text->SetText(fmt::format("{0}", count));
}

void InventoryBar::Get(const engine::Vector3& position, int, std::function<void()> complete) {
  KeltoExtension::GUI::GetPointBar* flight = getPointBar.Get();
  if (!flight) {
    Landed(std::move(complete));
    return;
  }
  // The flight may outlive the bar, so the callback holds a handle and does nothing once the bar
  // is gone; complete is not called then.
  engine::Ref<InventoryBar> self = this;
  flight->Get(5, position, {}, [self, complete = std::move(complete)]() mutable {
    if (InventoryBar* bar = self.Get()) bar->Landed(std::move(complete));
  });
}

void InventoryBar::Landed(std::function<void()> complete) {
  if (getSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(getSound);
  // Runs before the redraw, so units added by the callback are in the count that is shown.
  if (complete) complete();
  UpdateQuantities();
}

void LimitedInventoryBar::Start() {
  CalculateHeart();
  Listen(InventoryData::OnChangeQuantity, [this](InventoryData* changed, bool) {
    // The event is shared by all inventory records, so changes to others are filtered out.
    if (changed != inventoryData) return;
    engine::Log::Info("Calculate heart");
    CalculateHeart();
  });
  Listen(engine::Application::Current().focusChanged, [this](bool focused) {
    if (focused) CalculateHeart();
  });
}

void LimitedInventoryBar::CalculateHeart() {
  if (!inventoryData) return;
  // Must come first: it stores the earned units, and IsFull and Quantity below read the new count.
  // It raises no change event, so the listener in Start is not re-entered.
  const int seconds = inventoryData->Refill();
  const bool belowCap = !inventoryData->IsFull();
  if (engine::GameObject* plus = plusIcon.Get()) plus->SetActive(belowCap);
  KeltoExtension::GUI::Timer* timer = HeartTimer.Get();
  if (timer) timer->gameObject().SetActive(belowCap);
  if (engine::ui::Button* button = getButton.Get()) button->interactable = belowCap;
  if (engine::ui::Text* text = quantityText.Get())
    text->SetText(fmt::format("{0}/{1}", inventoryData->Quantity(), inventoryData->MaxQuantity));
  if (!timer) return;
  if (!belowCap) {
    timer->StopCountDown(true);
    return;
  }
  engine::Ref<LimitedInventoryBar> self = this;
  // At zero the bar recalculates, which collects the unit and starts the next countdown until the
  // cap is reached.
  timer->CountDown(seconds, [self] {
    if (LimitedInventoryBar* bar = self.Get()) bar->CalculateHeart();
  });
}
