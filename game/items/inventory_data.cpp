/*
 * Reads and writes counts straight through the stored settings, so no copy is held in memory.
 * Adding, setting and consuming each store the count and then raise the change event. The capped
 * kind also stores the start of its refill interval: consuming from a full count resets it, and
 * Refill turns the time passed since into units. Bundles apply the same operations line by line.
 */
#include "game/items/inventory_data.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/store.h"

using KeltoExtension::DateTime;

int InventoryData::Quantity() const { return engine::Prefs::GetInt(QUANTITY_KEY(), defaultQuantity); }
void InventoryData::StoreQuantity(int n) const { engine::Prefs::SetInt(QUANTITY_KEY(), n); }

void InventoryData::AddQuantity(int n) {
  StoreQuantity(Quantity() + n);
  OnChangeQuantity(this, true);
}

void InventoryData::SetQuantity(int n) {
  StoreQuantity(n);
  OnChangeQuantity(this, true);
}

bool InventoryData::TryConsume(int n) {
  const int have = Quantity();
  if (have < n) return false;
  StoreQuantity(have - n);
  // The count is already lowered when OnComsume runs; this lets an override work out what it was
  // before. It is zero again outside the call.
  lastConsumed_ = n;
  OnComsume();
  lastConsumed_ = 0;
  OnChangeQuantity(this, false);
  return true;
}

DateTime LimitedInventory::TimeStartCountDownHeart() const {
  const std::string key = TIME_START_KEY();
  if (!engine::Prefs::HasKey(key)) return DateTime::Now();
  DateTime start;
  if (DateTime::TryParse(engine::Prefs::GetString(key, ""), start)) return start;
  engine::Prefs::WarnUnreadable(key, "is not a date");
  return DateTime::Now();
}

void LimitedInventory::SetTimeStartCountDownHeart(const DateTime& start) const {
  engine::Prefs::SetString(TIME_START_KEY(), start.ToString());
}

void LimitedInventory::OnComsume() {
  // The interval starts with the first unit missing: a start left from an older refill would
  // hand the unit straight back.
  if (Quantity() + lastConsumed_ >= MaxQuantity) SetTimeStartCountDownHeart(DateTime::Now());
}

int LimitedInventory::Refill() {
  const int count = Quantity();
  if (count >= MaxQuantity) return 0;
  // An interval of zero or less would break the division and the remainder below.
  const int interval = std::max(TimeRefill, 1);
  const DateTime now = DateTime::Now();
  DateTime start = TimeStartCountDownHeart();
  // A clock set back would otherwise hold the next unit until it caught up again.
  if (start > now) start = now;
  const int64_t elapsed = (now.Ticks() - start.Ticks()) / DateTime::TicksPerSecond;
  // With 300 seconds per unit, 700 elapsed seconds give 2 units; the start moves on by 600 and 200
  // seconds remain.
  const int64_t gained = elapsed / interval;
  // No change event: the bars ask for the refill themselves.
  if (gained > 0) StoreQuantity(static_cast<int>(std::min<int64_t>(count + gained, MaxQuantity)));
  // Stored even when nothing was gained: with no start saved, each call would begin at now and no
  // time would ever add up.
  SetTimeStartCountDownHeart(start.AddTicks(gained * interval * DateTime::TicksPerSecond));
  return std::max(interval - static_cast<int>(elapsed % interval), 0);
}

void TemporaryInventory::AddQuantity() const {
  if (Data) Data->AddQuantity(Quantity);
}

void TemporaryInventory::SubtractQuantity() const {
  // The check also covers a null Data, so the pointer can be used here.
  if (HasEnoughQuantity()) Data->TryConsume(Quantity);
}

bool ListTemporaryInventory::HasEnoughQuantities() const {
  return std::all_of(Temporaries.begin(), Temporaries.end(),
                     [](const TemporaryInventory& t) { return t.HasEnoughQuantity(); });
}

void ListTemporaryInventory::SubtractQuantity() const {
  for (const TemporaryInventory& t : Temporaries) t.SubtractQuantity();
}

void ListTemporaryInventory::AddQuantity() const {
  for (const TemporaryInventory& t : Temporaries) t.AddQuantity();
}

// A null result means that no line is short, or that the first short line has no Data;
// HasEnoughQuantities tells the two apart.
InventoryData* ListTemporaryInventory::GetNotEnoughInventory() const {
  for (const TemporaryInventory& t : Temporaries)
    if (!t.HasEnoughQuantity()) return t.Data;
  return nullptr;
}
